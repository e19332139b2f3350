#include "shell/DisplayModeSwitch.h"

#include <cstdio>

#include "base/ProductTexts.h"

using namespace display_mode_fields;

std::string displayModeFailureText(int lastResult, const DisplayModeRecord& mode) {
  std::string format;
  switch (lastResult) {
    case display_change::kRestart: format = plainText(texts::kModeNeedsRestartFormat); break;
    case display_change::kBadMode: format = plainText(texts::kModeNotSupportedFormat); break;
    case display_change::kFailed: format = plainText(texts::kModeHardwareFailedFormat); break;
    default: format = plainText(texts::kModeUnknownFailureFormat); break;
  }
  char text[256];
  std::snprintf(text, sizeof text, format.c_str(), mode.width, mode.height, mode.depth, mode.refresh);
  return text;
}

bool switchDisplayMode(DisplayModeDriver& driver, int width, int height, int depth, int refresh) {
  if (width == 0 || height == 0 || depth == 0) {
    driver.restoreDefaultMode();
    return true;
  }

  // Find the exact mode; when none matches the record keeps the last one listed.
  DisplayModeRecord mode;
  int index = 0;
  while (driver.readMode(index, mode)) {
    if (mode.width == width && mode.height == height && mode.depth == depth && mode.refresh == refresh) break;
    ++index;
  }
  if (driver.requestMode(mode) == display_change::kSuccessful) return true;

  // The next listed mode's size and depth, leaving the refresh rate to the driver.
  driver.readMode(index + 1, mode);
  mode.fieldMask = kDepth | kWidth | kHeight;
  if (driver.requestMode(mode) == display_change::kSuccessful) return true;

  // Depth first, then size.
  mode.fieldMask = kDepth;
  int result = driver.requestMode(mode);
  if (result == display_change::kSuccessful) {
    mode.fieldMask = kWidth | kHeight;
    result = driver.requestMode(mode);
    if (result == display_change::kSuccessful) return true;
    driver.restoreDefaultMode();
  }
  driver.showFailure(displayModeFailureText(result, mode), plainText(texts::kModeSwitchErrorCaption));
  return false;
}
