/*
 * Checks that the number stored for a list entry and its place in the dialog stay independent of
 * each other. Small lists are judged at compile time by isWellFormedList, and the well-formed one
 * is then used to turn numbers into places and back and to look up entries with a fallback.
 */
#include "shell/ChoiceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EncodedText.h"

namespace {

constexpr auto kFirst = packText("First");
constexpr auto kSecond = packText("Second");
constexpr auto kAddedLater = packText("Added later");

// A list whose newest entry, number 7, is shown between the other two.
constexpr ListEntry<int> kReordered[] = {
    {0, kFirst.c_str(), 0, 100},
    {1, kSecond.c_str(), 2, 101},
    {7, kAddedLater.c_str(), 1, 107},
};
// Numbers may have gaps, as between 1 and 7, but the places 0, 2 and 1 must fill the list without
// one.
static_assert(isWellFormedList(kReordered));

// Each of these lists breaks one rule: number 0 used twice, place 1 used twice, and place 2 in a
// list whose places end at 1.
constexpr ListEntry<int> kNumberTwice[] = {{0, kFirst.c_str(), 0, 0}, {0, kSecond.c_str(), 1, 0}};
constexpr ListEntry<int> kPlaceTwice[] = {{0, kFirst.c_str(), 1, 0}, {1, kSecond.c_str(), 1, 0}};
constexpr ListEntry<int> kPlaceBeyond[] = {{0, kFirst.c_str(), 0, 0}, {1, kSecond.c_str(), 2, 0}};
static_assert(!isWellFormedList(kNumberTwice));
static_assert(!isWellFormedList(kPlaceTwice));
static_assert(!isWellFormedList(kPlaceBeyond));

constexpr ChoiceTable kReorderedChoices = choiceTableOf<kReordered>();

}  // namespace

TEST(ChoiceTable, TheDialogShowsEntriesInTheirPlacesAndStoresTheirNumbers) {
  EXPECT_EQ(labelsInPlaceOrder(kReorderedChoices), (std::vector<std::string>{"First", "Added later", "Second"}));
  const struct {
    int number;
    int place;
  } cases[] = {{0, 0}, {7, 1}, {1, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(placeOfNumber(kReorderedChoices, c.number), c.place) << c.number;
    int number = -1;
    ASSERT_TRUE(numberAtPlace(kReorderedChoices, c.place, number)) << c.place;
    EXPECT_EQ(number, c.number);
  }
}

TEST(ChoiceTable, ANumberOrPlaceOutsideTheListFindsNothing) {
  // 2 and 6 lie in the gap between the numbers 1 and 7.
  for (int number : {-1, 2, 6, 8}) EXPECT_EQ(placeOfNumber(kReorderedChoices, number), -1) << number;
  for (int place : {-1, 3, 100}) {
    int number = 42;
    EXPECT_FALSE(numberAtPlace(kReorderedChoices, place, number)) << place;
    EXPECT_EQ(number, 42) << "left as it was";
  }
}

TEST(ChoiceTable, AnUnknownNumberTakesTheFallbacksEntry) {
  const std::span<const ListEntry<int>> list = kReordered;
  EXPECT_EQ(findEntry(list, 7)->data, 107);
  EXPECT_EQ(findEntry(list, 3), nullptr);
  EXPECT_EQ(entryOr(list, 7, 0).data, 107);
  // The fallback is a number and not a place: number 1 has the data 101, while the entry at place
  // 1 has 107.
  for (int unknown : {-5, 2, 1000}) EXPECT_EQ(entryOr(list, unknown, 1).data, 101) << unknown;
}
