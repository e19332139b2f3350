/*
 * Fills the resolution, depth and refresh lists from the display modes on offer and turns the
 * selected entries back into the saver's mode fields. The entry texts are the only link between
 * the two directions, so the entry and parse formats must agree. The depth and refresh lists
 * depend on the saver's width and height: after a new resolution is chosen,
 * storeResolutionSelection has to run before fillDepthAndRefreshLists.
 */
#include "config/DisplayModeLists.h"

#include <cstdio>

#include "base/ProductTexts.h"
#include "shell/SaverFramework.h"

namespace {

constexpr int kMinimumBitsPerPixel = 16;
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;

// One-number formats simply leave the second argument unused.
std::string formatted(const std::string& format, int first, int second = 0) {
  char text[64] = {};
  std::snprintf(text, sizeof text, format.c_str(), first, second);
  return text;
}

template <typename Visit>
void forEachListedMode(DisplayModeSource& modes, Visit visit) {
  for (int number = 0;; ++number) {
    const std::optional<DisplayMode> mode = modes.offeredMode(number);
    // The first number without a mode ends the walk; a mode below the minimums is skipped and the
    // walk goes on.
    if (!mode) return;
    if (isListedMode(*mode)) visit(*mode);
  }
}

}  // namespace

bool isListedMode(const DisplayMode& mode) {
  return mode.bitsPerPixel >= kMinimumBitsPerPixel && mode.width >= kMinimumWidth && mode.height >= kMinimumHeight;
}

std::string resolutionText(int width, int height) {
  return formatted(plainText(texts::kResolutionEntryFormat), width, height);
}
std::string depthText(int bitsPerPixel) { return formatted(plainText(texts::kDepthEntryFormat), bitsPerPixel); }
std::string refreshText(int refreshHz) {
  if (refreshHz == 0) return plainText(texts::kRefreshDefaultEntry);
  return formatted(plainText(texts::kRefreshEntryFormat), refreshHz);
}

bool parseResolution(const std::string& text, int& width, int& height) {
  int parsedWidth = 0, parsedHeight = 0;
  // Both numbers must be read before either output changes, so a half-read text cannot mix a new
  // width with an old height.
  if (std::sscanf(text.c_str(), plainText(texts::kResolutionParseFormat).c_str(), &parsedWidth, &parsedHeight) != 2)
    return false;
  width = parsedWidth;
  height = parsedHeight;
  return true;
}

bool parseModeNumber(const std::string& text, int& number) {
  int parsed = 0;
  if (std::sscanf(text.c_str(), plainText(texts::kModeNumberParseFormat).c_str(), &parsed) != 1) return false;
  number = parsed;
  return true;
}

void fillResolutionList(SaverFramework& saver, DisplayModeSource& modes, ChoiceList& resolutions) {
  resolutions.clear();
  // Without a complete mode of the saver's own, the current one supplies all four fields. If it
  // cannot be read either, they stay as they are.
  if (!saver.useOtherMode || saver.modeWidth == 0 || saver.modeHeight == 0) {
    if (const std::optional<DisplayMode> current = modes.currentMode()) {
      saver.modeWidth = current->width;
      saver.modeHeight = current->height;
      saver.modeDepth = current->bitsPerPixel;
      saver.modeRefresh = current->refreshHz;
    }
  }
  forEachListedMode(modes, [&](const DisplayMode& mode) {
    const bool requested = mode.width == saver.modeWidth && mode.height == saver.modeHeight;
    // A resolution comes up once per depth and refresh rate, and the repeats are dropped: 800 by
    // 600 at 16 and 32 bits gives one entry.
    addListEntry(resolutions, resolutionText(mode.width, mode.height), requested, false);
  });
  selectFirstIfNone(resolutions);
}

void fillDepthAndRefreshLists(const SaverFramework& saver, DisplayModeSource& modes, ChoiceList& depths,
                              ChoiceList& refreshRates) {
  depths.clear();
  refreshRates.clear();
  forEachListedMode(modes, [&](const DisplayMode& mode) {
    if (mode.width != saver.modeWidth || mode.height != saver.modeHeight) return;
    addListEntry(depths, depthText(mode.bitsPerPixel), mode.bitsPerPixel == saver.modeDepth, false);
    addListEntry(refreshRates, refreshText(mode.refreshHz), mode.refreshHz == saver.modeRefresh, false);
  });
  // The wanted value is not offered at this resolution, so the last one listed is selected. This
  // changes the list, not the saver's field.
  if (depths.selection() == -1) selectLast(depths);
  if (refreshRates.selection() == -1) selectLast(refreshRates);
}

void storeResolutionSelection(SaverFramework& saver, const ChoiceList& resolutions) {
  // With nothing selected the text is empty, parsing fails and the stored size is kept.
  parseResolution(selectedText(resolutions), saver.modeWidth, saver.modeHeight);
}
void storeDepthSelection(SaverFramework& saver, const ChoiceList& depths) {
  parseModeNumber(selectedText(depths), saver.modeDepth);
}
bool parseRefreshRate(const std::string& text, int& refreshHz) {
  // The default entry is a text of its own, which refreshText writes for 0, so it is compared
  // before any number is parsed.
  if (text == plainText(texts::kRefreshDefaultEntry)) {
    refreshHz = 0;
    return true;
  }
  return parseModeNumber(text, refreshHz);
}

void storeRefreshSelection(SaverFramework& saver, const ChoiceList& refreshRates) {
  parseRefreshRate(selectedText(refreshRates), saver.modeRefresh);
}
