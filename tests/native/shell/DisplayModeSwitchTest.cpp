/*
 * Checks which requests switchDisplayMode sends to a display driver, in what order, and what it
 * restores or reports when they are refused. FakeDriver stands in for the display: a test fills
 * its mode list and its script of answers, makes one call and then reads back what the driver
 * recorded. The records show the whole path, from the search through the listed modes, over the
 * exact request and its fallbacks, to the failure message. The last test checks the failure text
 * by itself, without a driver.
 */
#include "shell/DisplayModeSwitch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace display_mode_fields;

namespace {
constexpr std::uint32_t kEnumeratedMask = 0x005C0000;  // what a driver leaves: depth, size, refresh

// Gives a record the mask of an enumerated mode, so a test can tell from a request's mask whether
// the listed record was passed on as it was or with fewer fields selected.
DisplayModeRecord mode(int width, int height, int depth, int refresh) {
  return {width, height, depth, refresh, kEnumeratedMask};
}

// A display driver that lists `modes` and answers change requests from `answers` in turn.
class FakeDriver : public DisplayModeDriver {
 public:
  std::vector<DisplayModeRecord> modes;
  // Matched to requests by position: the first request gets answers[0], the second answers[1].
  std::vector<int> answers;
  std::vector<DisplayModeRecord> requests;
  int restores = 0;
  std::vector<std::string> messages;
  std::vector<std::string> captions;
  // Holds the index of each read, also one past the end of the list, so a test can see where the
  // search stopped.
  std::vector<int> readIndexes;

  bool readMode(int index, DisplayModeRecord& out) override {
    readIndexes.push_back(index);
    // An index past the last mode leaves `out` untouched and returns false, which is how the list
    // ends.
    if (index < 0 || index >= static_cast<int>(modes.size())) return false;
    out = modes[index];
    return true;
  }
  int requestMode(const DisplayModeRecord& requested) override {
    requests.push_back(requested);
    // The request is already stored, so its own index is size - 1. Once the script runs out the
    // answer is kFailed, so a request that a test did not plan for cannot succeed by accident.
    const std::size_t n = requests.size() - 1;
    return n < answers.size() ? answers[n] : display_change::kFailed;
  }
  void restoreDefaultMode() override { ++restores; }
  void showFailure(const std::string& text, const std::string& caption) override {
    messages.push_back(text);
    captions.push_back(caption);
  }
  void writeDebugLine(const std::string& line) override { debugLines.push_back(line); }
  std::vector<std::string> debugLines;
};

constexpr ModeSwitchResult kInMode = ModeSwitchResult::InRequestedMode;

// Leaves out fieldMask, because the fallbacks send a listed mode with a different mask; the tests
// compare the mask separately.
bool sameMode(const DisplayModeRecord& a, const DisplayModeRecord& b) {
  return a.width == b.width && a.height == b.height && a.depth == b.depth && a.refresh == b.refresh;
}

// The order matters to the tests, since a retry takes the mode after the match: 800x600 is at
// index 1, 1024x768 at 2 and 1280x1024 at 3.
FakeDriver driverWithModes() {
  FakeDriver driver;
  driver.modes = {mode(640, 480, 16, 60), mode(800, 600, 32, 60), mode(1024, 768, 32, 85), mode(1280, 1024, 32, 60)};
  return driver;
}
}  // namespace

TEST(DisplayModeSwitch, AZeroWidthHeightOrDepthRestoresTheDefaultMode) {
  // The first three rows zero one value each while the rest would match a listed mode, so the zero
  // alone decides. The driver must not even be asked for its list.
  const int requests[][4] = {{0, 768, 32, 85}, {1024, 0, 32, 85}, {1024, 768, 0, 85}, {0, 0, 0, 0}};
  for (const auto& r : requests) {
    FakeDriver driver = driverWithModes();
    EXPECT_EQ(switchDisplayMode(driver, r[0], r[1], r[2], r[3]), kInMode);
    EXPECT_EQ(driver.restores, 1);
    EXPECT_TRUE(driver.requests.empty());
    EXPECT_TRUE(driver.readIndexes.empty());
    EXPECT_TRUE(driver.messages.empty());
  }
}

TEST(DisplayModeSwitch, AnExactListedModeIsAskedForFirstWithItsOwnFieldMask) {
  FakeDriver driver = driverWithModes();
  driver.answers = {display_change::kSuccessful};
  EXPECT_EQ(switchDisplayMode(driver, 1024, 768, 32, 85), kInMode);
  ASSERT_EQ(driver.requests.size(), 1u);
  EXPECT_TRUE(sameMode(driver.requests[0], driver.modes[2]));
  EXPECT_EQ(driver.requests[0].fieldMask, kEnumeratedMask);
  // The search ends at the match: index 3 is never read.
  EXPECT_EQ(driver.readIndexes, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(driver.messages.empty());
}

TEST(DisplayModeSwitch, AModeTheDriverDoesNotListIsNeverAskedForAndTheCurrentModeStays) {
  // Each row misses in its own way: a size that is not listed, a listed size at the wrong depth, a
  // width and a height from different modes, and a negative width, which does not count as the
  // zero that restores the default.
  const int requests[][4] = {{1600, 1200, 32, 60}, {800, 600, 16, 60}, {1024, 600, 32, 85}, {-1, 768, 32, 85}};
  for (const auto& r : requests) {
    SCOPED_TRACE(r[0]);
    FakeDriver driver = driverWithModes();
    // A success is ready, so a request sent by mistake would be accepted and change the result.
    driver.answers = {display_change::kSuccessful};
    EXPECT_EQ(switchDisplayMode(driver, r[0], r[1], r[2], r[3]), ModeSwitchResult::NotListed);
    EXPECT_TRUE(driver.requests.empty());
    EXPECT_EQ(driver.restores, 0);
    EXPECT_TRUE(driver.messages.empty());
    EXPECT_EQ(driver.debugLines, std::vector<std::string>{modeNotListedLine(r[0], r[1], r[2], r[3])});
  }
  EXPECT_EQ(modeNotListedLine(800, 600, 16, 60), "Display mode 800x600x16 60Hz is not listed; the current mode is kept\n");
}

TEST(DisplayModeSwitch, AnUnlistedRefreshRateAsksForTheListedSizeAndDepthWithoutIt) {
  FakeDriver driver = driverWithModes();
  driver.modes.insert(driver.modes.begin() + 2, mode(1024, 768, 32, 60));  // 60 Hz at index 2, 85 Hz at 3
  driver.answers = {display_change::kSuccessful};
  EXPECT_EQ(switchDisplayMode(driver, 1024, 768, 32, 75), kInMode);
  ASSERT_EQ(driver.requests.size(), 1u);
  // Both modes at indexes 2 and 3 have the wanted size and depth; the first one listed is taken,
  // although neither has 75 Hz.
  EXPECT_TRUE(sameMode(driver.requests[0], driver.modes[2]));
  // The record still carries 60 Hz, but without the refresh bit in the mask that rate is not part
  // of the request.
  EXPECT_EQ(driver.requests[0].fieldMask, kDepth | kWidth | kHeight);
  EXPECT_TRUE(driver.debugLines.empty());

  FakeDriver refusing = driverWithModes();  // refused: the fallbacks go on from that mode
  refusing.answers = {display_change::kBadMode, display_change::kSuccessful};
  EXPECT_EQ(switchDisplayMode(refusing, 800, 600, 32, 75), kInMode);
  ASSERT_EQ(refusing.requests.size(), 2u);
  // The match without refresh was index 1, so the retry moves on to index 2, just as after a
  // refused exact match.
  EXPECT_TRUE(sameMode(refusing.requests[1], refusing.modes[2]));
}

TEST(DisplayModeSwitch, ARefusedExactModeRetriesTheNextListedSizeAndDepthWithoutRefresh) {
  FakeDriver driver = driverWithModes();
  driver.answers = {display_change::kBadMode, display_change::kSuccessful};
  EXPECT_EQ(kInMode, switchDisplayMode(driver, 800, 600, 32, 60));
  ASSERT_EQ(driver.requests.size(), 2u);
  EXPECT_TRUE(sameMode(driver.requests[1], driver.modes[2]));  // the mode after the match
  EXPECT_EQ(driver.requests[1].fieldMask, kDepth | kWidth | kHeight);
  EXPECT_TRUE(driver.messages.empty());
}

TEST(DisplayModeSwitch, DepthAloneThenSizeAloneIsTheLastFallback) {
  FakeDriver driver = driverWithModes();
  // The answers go, in order, to the exact mode, the next listed mode, depth alone and size alone.
  driver.answers = {display_change::kBadMode, display_change::kBadMode, display_change::kSuccessful,
                    display_change::kSuccessful};
  EXPECT_EQ(kInMode, switchDisplayMode(driver, 800, 600, 32, 60));
  ASSERT_EQ(driver.requests.size(), 4u);
  EXPECT_EQ(driver.requests[2].fieldMask, kDepth);
  EXPECT_EQ(driver.requests[3].fieldMask, kWidth | kHeight);
  EXPECT_EQ(driver.restores, 0);
  EXPECT_TRUE(driver.messages.empty());
}

TEST(DisplayModeSwitch, ARefusedDepthChangeReportsWithoutRestoring) {
  FakeDriver driver = driverWithModes();
  // The third answer belongs to the request for depth alone. Anything but success there ends the
  // attempt, so no size request follows, and with no change accepted there is nothing to restore.
  driver.answers = {display_change::kBadMode, display_change::kBadMode, display_change::kRestart};
  EXPECT_EQ(ModeSwitchResult::Failed, switchDisplayMode(driver, 800, 600, 32, 60));
  EXPECT_EQ(driver.requests.size(), 3u);
  EXPECT_EQ(driver.restores, 0);
  ASSERT_EQ(driver.messages.size(), 1u);
  // The record then holds the mode after the match, 1024x768x32 at 85 Hz.
  EXPECT_EQ(driver.messages[0], "You must change your video mode to 1024x768x32 85Hz and then restart\n");
  EXPECT_EQ(driver.captions[0], "Resolution Switching Error");
}

TEST(DisplayModeSwitch, ARefusedSizeChangeRestoresThenReports) {
  FakeDriver driver = driverWithModes();
  // Here the depth change is accepted and the size change after it refused, so the default mode is
  // restored to undo the half-made switch.
  driver.answers = {display_change::kFailed, display_change::kFailed, display_change::kSuccessful,
                    display_change::kBadMode};
  EXPECT_EQ(ModeSwitchResult::Failed, switchDisplayMode(driver, 1024, 768, 32, 85));
  EXPECT_EQ(driver.requests.size(), 4u);
  EXPECT_EQ(driver.restores, 1);
  ASSERT_EQ(driver.messages.size(), 1u);
  // The match was index 2, so the text names index 3, the mode tried last, and not the 1024x768
  // that was asked for. Its wording follows the last answer, kBadMode, not the earlier kFailed.
  EXPECT_EQ(driver.messages[0], "The video mode 1280x1024x32 60Hz is not supported\n");
}

TEST(DisplayModeSwitch, FailureTextFollowsTheLastResult) {
  const DisplayModeRecord record = mode(1024, 768, 32, 85);
  struct Case {
    int result;
    const char* text;
  } cases[] = {
      {display_change::kRestart, "You must change your video mode to 1024x768x32 85Hz and then restart\n"},
      {display_change::kBadMode, "The video mode 1024x768x32 85Hz is not supported\n"},
      {display_change::kFailed, "Hardware failed to change to 1024x768x32 85Hz\n"},
      {-3, "Failed to change to 1024x768x32 85Hz - unknown reason\n"},  // DISP_CHANGE_BADFLAGS
      {-5, "Failed to change to 1024x768x32 85Hz - unknown reason\n"},  // DISP_CHANGE_BADPARAM
  };
  // Results without a wording of their own share the "unknown reason" text.
  for (const Case& c : cases) EXPECT_EQ(displayModeFailureText(c.result, record), c.text) << c.result;
}
