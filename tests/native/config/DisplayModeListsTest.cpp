/*
 * Checks how the screen page's three lists are filled from the modes a display offers and how a
 * choice gets back into the saver's modeWidth, modeHeight, modeDepth and modeRefresh. The saver is
 * the shared state: the depth and refresh lists are filled for the resolution it holds, so a newly
 * chosen resolution must be stored before they are filled again. Their own selections are stored
 * after that, because the new lists may lack the earlier depth or rate.
 */
#include "config/DisplayModeLists.h"

#include <gtest/gtest.h>

#include <vector>

#include "MemoryChoiceList.h"
#include "TestServices.h"
#include "shell/SaverFramework.h"

namespace {

// A display whose offered modes and current mode each test sets by hand. Leaving current unset
// stands for a display whose current mode cannot be read.
class FixedModes : public DisplayModeSource {
 public:
  std::vector<DisplayMode> modes;
  std::optional<DisplayMode> current;

  std::optional<DisplayMode> offeredMode(int number) override {
    // Modes are numbered from 0, and any number outside the vector gives nullopt, so a caller
    // counting upwards learns where the modes end.
    if (number < 0 || number >= static_cast<int>(modes.size())) return std::nullopt;
    return modes[number];
  }
  std::optional<DisplayMode> currentMode() override { return current; }
};

struct ScreenLists {
  MemoryChoiceList resolutions, depths, refreshRates;

  // What the page does when it opens: both fills, then storing the selections.
  void fill(SaverFramework& saver, DisplayModeSource& modes) {
    fillResolutionList(saver, modes, resolutions);
    fillDepthAndRefreshLists(saver, modes, depths, refreshRates);
    // Storing at once matters when the saved depth or rate is not offered: the saver then takes
    // over what the lists really show. The resolution has no such call here, yet modeWidth and
    // modeHeight can differ after fill, as the tests with a current mode show.
    storeDepthSelection(saver, depths);
    storeRefreshSelection(saver, refreshRates);
  }
};

// Six modes, all 16-bit ones first and the rates rising within each depth. Tests below rely on
// this order, both for the expected lists and for which rate comes last.
std::vector<DisplayMode> modesOf1024At16And32Bits() {
  std::vector<DisplayMode> modes;
  for (int bits : {16, 32})
    for (int hz : {60, 75, 85}) modes.push_back({1024, 768, bits, hz});
  return modes;
}

// Each entry keeps the numbers it stands for, and a choice is read from them:
// an entry whose text reads otherwise (another language's "1024 × 768 Pixel",
// "Standard") still stores its mode.
TEST(DisplayModeLists, AChoiceStoresTheEntrysNumbersWhateverItsTextSays) {
  FixedModes modes;
  modes.modes = {{1024, 768, 32, 0}, {1024, 768, 16, 0}, {1920, 1080, 32, 144}, {1920, 1080, 16, 144}};
  modes.current = DisplayMode{1024, 768, 32, 0};
  TestServices services;
  SaverFramework saver(services.saver());
  saver.useOtherMode = 1;
  ScreenLists lists;
  lists.fill(saver, modes);
  ASSERT_EQ(lists.resolutions.count(), 2);
  for (std::string& entry : lists.resolutions.entries) entry = "\u2014";  // texts that hold no number at all
  lists.resolutions.select(1);
  storeResolutionSelection(saver, lists.resolutions);
  EXPECT_EQ(saver.modeWidth, 1920);
  EXPECT_EQ(saver.modeHeight, 1080);

  // The lists still belong to 1024 x 768, so they are filled again for the resolution just stored.
  // For 1920 x 1080 that gives the depths 32 and 16 and the single rate 144, which is why index 1
  // below means 16 bits.
  fillDepthAndRefreshLists(saver, modes, lists.depths, lists.refreshRates);
  for (MemoryChoiceList* list : {&lists.depths, &lists.refreshRates})
    for (std::string& entry : list->entries) entry = "?";
  lists.depths.select(1);
  storeDepthSelection(saver, lists.depths);
  storeRefreshSelection(saver, lists.refreshRates);
  EXPECT_EQ(saver.modeDepth, 16);
  EXPECT_EQ(saver.modeRefresh, 144);

  // A rate of 0 is the display's default, and reads so.
  lists.refreshRates.numbers[0] = 0;
  // Only the kept number was changed to 0 and the text is still "?", so the 0 stored here can come
  // only from the number.
  storeRefreshSelection(saver, lists.refreshRates);
  EXPECT_EQ(saver.modeRefresh, 0);
  EXPECT_EQ(refreshText(0), "Default");
}

TEST(DisplayModeLists, ADisplayThatReportsNoRefreshRateListsDefaultAndStoresZero) {
  FixedModes modes;
  modes.modes = {{1024, 768, 32, 0}, {1024, 768, 16, 0}};
  modes.current = DisplayMode{1024, 768, 32, 0};
  TestServices services;
  SaverFramework saver(services.saver());
  saver.useOtherMode = 1;
  saver.modeWidth = 1024;
  saver.modeHeight = 768;
  saver.modeRefresh = 75;  // stored for another display
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(lists.refreshRates.entries, std::vector<std::string>{"Default"});
  EXPECT_EQ(saver.modeRefresh, 0);
}

// Covers both ways of having no selection: a list with no entries, and one with an entry that was
// added without selecting it. The four values differ so that a mix-up between fields would show.
TEST(DisplayModeLists, AListWithoutSelectionChangesNothing) {
  TestServices services;
  SaverFramework saver(services.saver());
  saver.modeWidth = 7;
  saver.modeHeight = 8;
  saver.modeDepth = 9;
  saver.modeRefresh = 10;
  MemoryChoiceList empty, unselected;
  addNumberedEntry(unselected, depthText(32), 32, false);
  for (const MemoryChoiceList* list : {&empty, &unselected}) {
    storeResolutionSelection(saver, *list);
    storeDepthSelection(saver, *list);
    storeRefreshSelection(saver, *list);
  }
  EXPECT_EQ(saver.modeWidth, 7);
  EXPECT_EQ(saver.modeHeight, 8);
  EXPECT_EQ(saver.modeDepth, 9);
  EXPECT_EQ(saver.modeRefresh, 10);
}

// The longer numbers are offered first, so a comparison by leading digits would drop 480 after
// 4800, or take 60 Hz for 6 Hz.
TEST(DisplayModeLists, AShorterNumberIsNeverTakenForALongerOne) {
  FixedModes modes;
  modes.modes = {{640, 4800, 32, 6}, {640, 480, 32, 60}, {640, 480, 16, 60}};
  modes.current = DisplayMode{640, 4800, 32, 6};
  TestServices services;
  SaverFramework saver(services.saver());
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(lists.resolutions.entries, (std::vector<std::string>{resolutionText(640, 4800), resolutionText(640, 480)}));
  lists.resolutions.select(1);
  storeResolutionSelection(saver, lists.resolutions);
  fillDepthAndRefreshLists(saver, modes, lists.depths, lists.refreshRates);
  EXPECT_EQ(lists.depths.entries, (std::vector<std::string>{depthText(32), depthText(16)}));
  EXPECT_EQ(lists.refreshRates.entries, std::vector<std::string>{refreshText(60)});
  // Written one after the other, both pairs give the digits 6404800; the numbers must still
  // differ, or one resolution would be refused as a duplicate of the other.
  EXPECT_NE(resolutionNumber(640, 4800), resolutionNumber(6404, 800));
}

// The first three modes each miss one limit: 8 bits, a width of 639, a height of 479. The fourth,
// 640 x 480 at 16 bits, is just large enough to be listed.
TEST(DisplayModeLists, SmallAndEightBitModesAreNeverListed) {
  FixedModes modes;
  modes.modes = {{800, 600, 8, 60}, {639, 480, 32, 60}, {640, 479, 32, 60}, {640, 480, 16, 60}};
  modes.current = DisplayMode{640, 480, 16, 60};
  TestServices services;
  SaverFramework saver(services.saver());
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(lists.resolutions.entries, std::vector<std::string>{resolutionText(640, 480)});
  EXPECT_EQ(lists.depths.entries, std::vector<std::string>{depthText(16)});
}

// 1024 x 768 is offered six times and each of its rates twice, once per depth, yet each appears
// once. The current mode differs from the request, which shows that the request decides the
// selection.
TEST(DisplayModeLists, EachResolutionDepthAndRateIsListedOnceInFirstOfferedOrder) {
  FixedModes modes;
  modes.modes = modesOf1024At16And32Bits();
  modes.modes.push_back({1280, 1024, 32, 60});
  modes.current = DisplayMode{1280, 1024, 32, 60};
  TestServices services;
  SaverFramework saver(services.saver());
  saver.useOtherMode = 1;
  saver.modeWidth = 1024;
  saver.modeHeight = 768;
  saver.modeDepth = 32;
  saver.modeRefresh = 60;
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(lists.resolutions.entries, (std::vector<std::string>{resolutionText(1024, 768), resolutionText(1280, 1024)}));
  EXPECT_EQ(lists.depths.entries, (std::vector<std::string>{depthText(16), depthText(32)}));
  EXPECT_EQ(lists.refreshRates.entries, (std::vector<std::string>{refreshText(60), refreshText(75), refreshText(85)}));
  // The stored request is offered, so exactly it is selected and kept.
  EXPECT_EQ(selectedText(lists.resolutions), resolutionText(1024, 768));
  EXPECT_EQ(selectedText(lists.depths), depthText(32));
  EXPECT_EQ(selectedText(lists.refreshRates), refreshText(60));
  EXPECT_EQ(saver.modeWidth, 1024);
  EXPECT_EQ(saver.modeDepth, 32);
  EXPECT_EQ(saver.modeRefresh, 60);
}

// With useOtherMode at 0 the stored 1024 x 768 gives way to the current mode, although the display
// offers it.
TEST(DisplayModeLists, WhileTheCurrentModeIsKeptTheRequestFollowsIt) {
  FixedModes modes;
  modes.modes = modesOf1024At16And32Bits();
  modes.modes.push_back({1280, 1024, 32, 60});
  modes.current = DisplayMode{1280, 1024, 32, 60};
  TestServices services;
  SaverFramework saver(services.saver());
  saver.useOtherMode = 0;
  saver.modeWidth = 1024;
  saver.modeHeight = 768;
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(selectedText(lists.resolutions), resolutionText(1280, 1024));
  EXPECT_EQ(saver.modeWidth, 1280);
  EXPECT_EQ(saver.modeHeight, 1024);
  EXPECT_EQ(saver.modeDepth, 32);
  EXPECT_EQ(saver.modeRefresh, 60);
}

TEST(DisplayModeLists, AnOtherModeNotChosenYetStartsFromTheCurrentOne) {
  FixedModes modes;
  modes.modes = modesOf1024At16And32Bits();
  modes.current = DisplayMode{1024, 768, 16, 75};
  TestServices services;
  SaverFramework saver(services.saver());
  saver.useOtherMode = 1;  // but width and height still 0
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(saver.modeWidth, 1024);
  EXPECT_EQ(saver.modeDepth, 16);
  EXPECT_EQ(saver.modeRefresh, 75);
}

// The rate 85 is not offered at 1280 x 1024, so the last one listed, 72, is selected rather than
// the first, 60. The depth goes from 16 to 32, the only one offered there.
TEST(DisplayModeLists, AResolutionWithoutTheStoredRateSelectsAndStoresTheLastRate) {
  FixedModes modes;
  modes.modes = modesOf1024At16And32Bits();
  modes.modes.push_back({1280, 1024, 32, 60});
  modes.modes.push_back({1280, 1024, 32, 72});
  TestServices services;
  SaverFramework saver(services.saver());
  saver.useOtherMode = 1;
  saver.modeWidth = 1024;
  saver.modeHeight = 768;
  saver.modeDepth = 16;
  saver.modeRefresh = 85;
  ScreenLists lists;
  lists.fill(saver, modes);

  lists.resolutions.select(1);  // the user picks 1280 x 1024, which has no 85 Hz and no 16 bits
  storeResolutionSelection(saver, lists.resolutions);
  fillDepthAndRefreshLists(saver, modes, lists.depths, lists.refreshRates);
  storeDepthSelection(saver, lists.depths);
  storeRefreshSelection(saver, lists.refreshRates);
  EXPECT_EQ(saver.modeWidth, 1280);
  EXPECT_EQ(saver.modeHeight, 1024);
  EXPECT_EQ(selectedText(lists.refreshRates), refreshText(72));
  EXPECT_EQ(saver.modeRefresh, 72);
  EXPECT_EQ(saver.modeDepth, 32);
}

// The stores find no selection and change nothing, so the current mode's 800 and 60 remain in the
// saver.
TEST(DisplayModeLists, WithoutOfferedModesTheListsStayEmptyAndTheRequestKeepsTheCurrentMode) {
  FixedModes modes;
  modes.current = DisplayMode{800, 600, 32, 60};
  TestServices services;
  SaverFramework saver(services.saver());
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(lists.resolutions.count(), 0);
  EXPECT_EQ(lists.depths.count(), 0);
  EXPECT_EQ(saver.modeWidth, 800);
  EXPECT_EQ(saver.modeRefresh, 60);
}

// With no current mode to follow, the stored 75 Hz stays and is selected, although 85 is the last
// rate offered.
TEST(DisplayModeLists, AnUnreadableCurrentModeKeepsTheStoredRequest) {
  FixedModes modes;
  modes.modes = modesOf1024At16And32Bits();
  TestServices services;
  SaverFramework saver(services.saver());
  saver.modeWidth = 1024;
  saver.modeHeight = 768;
  saver.modeDepth = 32;
  saver.modeRefresh = 75;
  ScreenLists lists;
  lists.fill(saver, modes);
  EXPECT_EQ(saver.modeRefresh, 75);
  EXPECT_EQ(selectedText(lists.refreshRates), refreshText(75));
}

}  // namespace
