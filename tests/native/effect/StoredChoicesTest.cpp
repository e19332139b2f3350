// What every stored number of every list means, written out once: users'
// settings hold these numbers, so an entry may move in the dialog or get a new
// label only by an edit here that says so, and a new entry adds a line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../shell/SettingRowChecks.h"
#include "TestServices.h"
#include "effect/GlyphRainSettings.h"
#include "shell/FrameworkSettings.h"

namespace {

using Meanings = std::map<int, std::string>;  // stored number -> the entry's label

// By the setting's value number (000_NNN).
const std::map<int, Meanings> kStoredMeanings = {
    {18, {{0, "10 fps"}, {1, "20 fps"}, {2, "30 fps"}, {3, "60 fps"}, {4, "100 fps"}, {5, "Infinite"}}},
    {19, {{0, "Primary monitor only"}, {1, "Every monitor"}}},
    {20, {{0, "Stretch to the screen"}, {1, "Keep proportions"}}},
    {21, {{0, "Off"}, {1, "On"}, {2, "Automatic"}}},
    {22, {{0, "Same frame rate"}, {1, "30 frames a second at most"}, {2, "10 frames a second at most"}}},
    {23,
     {{0, "Classic"}, {1, "Amber"}, {2, "Ice blue"}, {3, "Crimson"}, {4, "Violet"}, {5, "White on black"}, {6, "Custom"}}},
    {30, {{0, "Off"}, {1, "Soft"}, {2, "Strong"}, {3, "Automatic"}}},
    {31, {{0, "Custom"}, {1, "Classic"}, {2, "Drizzle"}, {3, "Storm"}, {4, "Terminal"}, {5, "Arcade"}}},
    {100, {{0, "Disable"}, {1, "Enabled"}, {2, "Mirrory"}}},
    {111,
     {{0, "Rain1"},
      {1, "Rain2"},
      {2, "Binary"},
      {3, "All chars"},
      {4, "Numeric"},
      {5, "Symbols"},
      {6, "Alphabet"},
      {7, "Alpha-numeric"},
      {8, "Invaders"},
      {9, "Picture..."},
      {10, "Font..."}}},
};

Meanings meaningsOf(const ChoiceTable& table) {
  Meanings meanings;
  for (int index = 0; index < table.count; ++index) {
    const Choice choice = table.entry(index);
    meanings[choice.number] = setting_rows::decoded(choice.label);
  }
  return meanings;
}

// Every drop-down of both tables of rows, by value number.
std::map<int, const ChoiceTable*> listsOfTheRows() {
  std::map<int, const ChoiceTable*> lists;
  for (const FrameworkSetting& row : frameworkSettings())
    if (row.control.kind == ControlKind::DropDown) lists[row.number] = row.control.choices;
  for (const GlyphRainSetting& row : glyphRainSettingsTable())
    if (row.control.kind == ControlKind::DropDown) lists[row.number] = row.control.choices;
  return lists;
}

}  // namespace

TEST(StoredChoices, EveryListsNumbersKeepTheirMeanings) {
  const std::map<int, const ChoiceTable*> lists = listsOfTheRows();
  for (const auto& [number, table] : lists) {
    SCOPED_TRACE(valueName(kSettingsGroup, number));
    ASSERT_NE(table, nullptr);
    const auto meanings = kStoredMeanings.find(number);
    ASSERT_NE(meanings, kStoredMeanings.end()) << "a list whose meanings are not written down here";
    EXPECT_EQ(meaningsOf(*table), meanings->second);
  }
  for (const auto& [number, meanings] : kStoredMeanings)
    EXPECT_EQ(lists.count(number), 1u) << valueName(kSettingsGroup, number) << " is no longer a list";
}

// The dialog shows each entry once, in its place, and hands back its number.
TEST(StoredChoices, EveryListShowsEachEntryOnceAndHandsBackItsNumber) {
  for (const auto& [number, table] : listsOfTheRows()) {
    SCOPED_TRACE(valueName(kSettingsGroup, number));
    const std::vector<std::string> labels = labelsInPlaceOrder(*table);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(table->count));
    for (int index = 0; index < table->count; ++index) {
      const Choice choice = table->entry(index);
      EXPECT_EQ(labels[static_cast<std::size_t>(choice.place)], setting_rows::decoded(choice.label));
      EXPECT_EQ(placeOfNumber(*table, choice.number), choice.place);
      int handedBack = -1;
      ASSERT_TRUE(numberAtPlace(*table, choice.place, handedBack));
      EXPECT_EQ(handedBack, choice.number);
    }
  }
}
