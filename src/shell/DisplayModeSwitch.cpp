/*
 * Switches the display mode through a driver interface, trying ever looser requests until one
 * succeeds. The search picks a listed mode, and its index also decides which mode the next attempt
 * uses. After that, depth and size are requested separately. Only when this last attempt fails is
 * the user shown a message; an unlisted mode just leaves a debug line.
 */
#include "shell/DisplayModeSwitch.h"

#include <cstdio>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

using namespace display_mode_fields;

std::string displayModeFailureText(int lastResult, const DisplayModeRecord& mode) {
  std::string format;
  switch (lastResult) {
    case display_change::kRestart: format = plainText(texts::kModeNeedsRestartFormat); break;
    case display_change::kBadMode: format = plainText(texts::kModeNotSupportedFormat); break;
    case display_change::kFailed: format = plainText(texts::kModeHardwareFailedFormat); break;
    default: format = plainText(texts::kModeUnknownFailureFormat); break;
  }
  return fillPlaces(format, {std::to_string(mode.width), std::to_string(mode.height), std::to_string(mode.depth),
                             std::to_string(mode.refresh)});
}

std::string modeNotListedLine(int width, int height, int depth, int refresh) {
  // Four numbers of at most 11 characters each and about 60 characters of fixed text stay well
  // inside the buffer.
  char line[160];
  std::snprintf(line, sizeof line, "Display mode %dx%dx%d %dHz is not listed; the current mode is kept\n", width,
                height, depth, refresh);
  return line;
}

ModeSwitchResult switchDisplayMode(DisplayModeDriver& driver, int width, int height, int depth, int refresh) {
  // A zero refresh rate does not count here: it goes on to the search like any other rate.
  if (width == 0 || height == 0 || depth == 0) {
    driver.restoreDefaultMode();
    return ModeSwitchResult::InRequestedMode;
  }

  // The exact mode; else the first listed one of that size and depth, asked
  // for without its refresh rate as the fallbacks below do.
  DisplayModeRecord mode;
  int index = 0;
  int sizeAndDepthIndex = -1;
  DisplayModeRecord sizeAndDepth;
  bool exact = false;
  for (DisplayModeRecord listed; driver.readMode(index, listed); ++index) {
    if (listed.width != width || listed.height != height || listed.depth != depth) continue;
    if (listed.refresh == refresh) {
      mode = listed;
      exact = true;
      break;
    }
    // Keeps the first match only: asked for 144 Hz with 60 and 75 listed in that order, the 60 Hz
    // entry is taken.
    if (sizeAndDepthIndex < 0) {
      sizeAndDepthIndex = index;
      sizeAndDepth = listed;
    }
  }
  if (!exact) {
    if (sizeAndDepthIndex < 0) {
      driver.writeDebugLine(modeNotListedLine(width, height, depth, refresh));
      return ModeSwitchResult::NotListed;
    }
    // The loop ran to the end of the list, so index is set back to the chosen entry: with the
    // match at 3, the next attempt reads entry 4.
    index = sizeAndDepthIndex;
    mode = sizeAndDepth;
    mode.fieldMask = kDepth | kWidth | kHeight;
  }
  if (driver.requestMode(mode) == display_change::kSuccessful) return ModeSwitchResult::InRequestedMode;

  // The next listed mode's size and depth, leaving the refresh rate to the driver.
  driver.readMode(index + 1, mode);
  mode.fieldMask = kDepth | kWidth | kHeight;
  if (driver.requestMode(mode) == display_change::kSuccessful) return ModeSwitchResult::InRequestedMode;

  // Depth first, then size.
  mode.fieldMask = kDepth;
  int result = driver.requestMode(mode);
  if (result == display_change::kSuccessful) {
    mode.fieldMask = kWidth | kHeight;
    result = driver.requestMode(mode);
    if (result == display_change::kSuccessful) return ModeSwitchResult::InRequestedMode;
    // The depth change had already succeeded, so it is undone when the size is refused.
    driver.restoreDefaultMode();
  }
  driver.showFailure(displayModeFailureText(result, mode), plainText(texts::kModeSwitchErrorCaption));
  return ModeSwitchResult::Failed;
}
