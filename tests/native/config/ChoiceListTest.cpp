/*
 * Checks the helpers that fill a choice list, add to it and read or move its selection, run on a
 * MemoryChoiceList whose entries and numbers the tests can read directly. The index -1 means that
 * nothing is selected or that an entry was refused. Duplicates are judged in two ways:
 * addListEntry goes by the text, addNumberedEntry by the number kept with the entry.
 */
#include "config/ChoiceList.h"

#include <gtest/gtest.h>

#include "MemoryChoiceList.h"

namespace {

const std::string kSixRates[] = {"10 fps", "20 fps", "30 fps", "60 fps", "100 fps", "Infinite"};

TEST(ChoiceList, FillListSelectsTheGivenEntry) {
  MemoryChoiceList list;
  // An entry from before, to show that filling replaces the contents rather than adding to them.
  list.append("old");
  EXPECT_EQ(fillList(list, kSixRates, 2), 2);
  EXPECT_EQ(list.entries, std::vector<std::string>(std::begin(kSixRates), std::end(kSixRates)));
  EXPECT_EQ(list.selection(), 2);
}

// The six entries have the indexes 0 to 5, so 7 fits none; the list is filled all the same.
TEST(ChoiceList, FillListWithSelectionOutOfRangeSelectsNothing) {
  MemoryChoiceList list;
  EXPECT_EQ(fillList(list, kSixRates, 7), -1);
  EXPECT_EQ(list.count(), 6);
  EXPECT_EQ(list.selection(), -1);
}

TEST(ChoiceList, FillListStopsAtTheFirstEmptyText) {
  const std::string texts[] = {"a", "b", "", "c"};
  MemoryChoiceList list;
  fillList(list, texts, 0);
  EXPECT_EQ(list.entries, (std::vector<std::string>{"a", "b"}));
}

struct DuplicateCase {
  const char* existing;
  const char* added;
  bool allowDuplicate;
  // The list starts with one entry, so an accepted text lands at index 1.
  int expectedIndex;  // -1: refused
};

class AddListEntry : public ::testing::TestWithParam<DuplicateCase> {};

// The check runs one way only: "1024 x 76" is refused beside "1024 x 768", but the longer text is
// accepted beside the shorter one.
TEST_P(AddListEntry, RefusesTextsThatAnEntryBeginsWith) {
  const DuplicateCase& c = GetParam();
  MemoryChoiceList list;
  list.append(c.existing);
  list.select(0);
  EXPECT_EQ(addListEntry(list, c.added, true, c.allowDuplicate), c.expectedIndex);
  EXPECT_EQ(list.count(), c.expectedIndex < 0 ? 1 : 2);
  EXPECT_EQ(list.selection(), c.expectedIndex < 0 ? 0 : 1);  // a refused entry keeps the selection
}

INSTANTIATE_TEST_SUITE_P(Cases, AddListEntry,
                         ::testing::Values(DuplicateCase{"32 bits", "32 bits", false, -1},
                                           DuplicateCase{"32 bits", "32 BITS", false, -1},   // case-insensitive
                                           DuplicateCase{"1024 x 768", "1024 x 76", false, -1},  // a prefix
                                           DuplicateCase{"1024 x 76", "1024 x 768", false, 1},
                                           DuplicateCase{"32 bits", "16 bits", false, 1},
                                           DuplicateCase{"32 bits", "32 bits", true, 1}));

TEST(ChoiceList, AddListEntryWithoutSelectKeepsTheSelection) {
  MemoryChoiceList list;
  addListEntry(list, "a", true, false);
  EXPECT_EQ(addListEntry(list, "b", false, false), 1);
  EXPECT_EQ(list.selection(), 0);
}

TEST(ChoiceList, SelectFirstIfNoneAndSelectLast) {
  MemoryChoiceList list;
  selectLast(list);
  EXPECT_EQ(list.selection(), -1);  // empty: nothing to select
  list.append("a");
  list.append("b");
  list.append("c");
  // The result is the selection found on entry, hence -1 although the first entry is selected
  // afterwards.
  EXPECT_EQ(selectFirstIfNone(list), -1);
  EXPECT_EQ(list.selection(), 0);
  list.select(1);
  EXPECT_EQ(selectFirstIfNone(list), 1);
  EXPECT_EQ(list.selection(), 1);
  selectLast(list);
  EXPECT_EQ(selectedText(list), "c");
}

}  // namespace

namespace {

TEST(ChoiceList, EntriesFromLinesKeepsEveryLineInOrder) {
  EXPECT_EQ(entriesFromLines("10 fps\n20 fps\nInfinite"), (std::vector<std::string>{"10 fps", "20 fps", "Infinite"}));
  EXPECT_EQ(entriesFromLines("one"), std::vector<std::string>{"one"});
  EXPECT_EQ(entriesFromLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));  // fillList stops at the empty one
}

TEST(ChoiceList, AddNumberedEntryKeepsTheNumberAndRefusesASecondEntryWithIt) {
  MemoryChoiceList list;
  EXPECT_EQ(addNumberedEntry(list, "60 Hz", 60, false), 0);
  EXPECT_EQ(addNumberedEntry(list, "6 Hz", 6, true), 1);
  // The text is new but the number 60 is taken, so the entry is refused, and the selection stays
  // on "6 Hz" despite the request to select.
  EXPECT_EQ(addNumberedEntry(list, "sixty", 60, true), -1);
  EXPECT_EQ(list.entries, (std::vector<std::string>{"60 Hz", "6 Hz"}));
  EXPECT_EQ(list.selection(), 1);
  EXPECT_EQ(selectedNumber(list), 6);
  EXPECT_EQ(list.number(0), 60);
  EXPECT_EQ(list.number(2), std::nullopt);
  list.select(-1);
  EXPECT_EQ(selectedNumber(list), std::nullopt);
}

}  // namespace
