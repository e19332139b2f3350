/*
 * Fills the resolution, depth and refresh lists from the display's modes and writes selections
 * back into the saver's requested mode. The saver's fields link the steps: the depth and refresh
 * lists are built for the width and height held there, so a new resolution has to be stored before
 * they are refilled. Numbers attached to the entries carry the values, leaving the texts free to
 * be translated.
 */
#include "config/DisplayModeLists.h"

#include <cstdio>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "shell/SaverFramework.h"

namespace {

constexpr int kMinimumBitsPerPixel = 16;
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;

template <typename Visit>
void forEachListedMode(DisplayModeSource& modes, Visit visit) {
  for (int number = 0;; ++number) {
    const std::optional<DisplayMode> mode = modes.offeredMode(number);
    // The first number without a mode ends the walk; a mode that is merely too small is skipped.
    if (!mode) return;
    if (isListedMode(*mode)) visit(*mode);
  }
}

}  // namespace

bool isListedMode(const DisplayMode& mode) {
  return mode.bitsPerPixel >= kMinimumBitsPerPixel && mode.width >= kMinimumWidth && mode.height >= kMinimumHeight;
}

std::string resolutionText(int width, int height) {
  return fillPlaces(plainText(texts::kResolutionEntryFormat), {std::to_string(width), std::to_string(height)});
}
std::string depthText(int bitsPerPixel) {
  return fillPlaces(plainText(texts::kDepthEntryFormat), {std::to_string(bitsPerPixel)});
}
std::string refreshText(int refreshHz) {
  if (refreshHz == 0) return plainText(texts::kRefreshDefaultEntry);
  return fillPlaces(plainText(texts::kRefreshEntryFormat), {std::to_string(refreshHz)});
}

std::int64_t resolutionNumber(int width, int height) {
  // The width goes into the upper 32 bits and the height into the lower: 1920 x 1080 gives 1920 *
  // 2^32 + 1080. The unsigned casts keep a sign from spreading into the other half.
  return static_cast<std::int64_t>(static_cast<std::uint32_t>(width)) << 32 | static_cast<std::uint32_t>(height);
}

void fillResolutionList(SaverFramework& saver, DisplayModeSource& modes, ChoiceList& resolutions) {
  resolutions.clear();
  // This comes before the loop, which compares each mode with these fields. If the current mode
  // cannot be read, they stay as they were.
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
    // The same size comes up again for other depths and rates, so repeats are normal here.
    addNumberedEntry(resolutions, resolutionText(mode.width, mode.height), resolutionNumber(mode.width, mode.height),
                     requested);
  });
  selectFirstIfNone(resolutions);
}

void fillDepthAndRefreshLists(const SaverFramework& saver, DisplayModeSource& modes, ChoiceList& depths,
                              ChoiceList& refreshRates) {
  depths.clear();
  refreshRates.clear();
  forEachListedMode(modes, [&](const DisplayMode& mode) {
    if (mode.width != saver.modeWidth || mode.height != saver.modeHeight) return;
    addNumberedEntry(depths, depthText(mode.bitsPerPixel), mode.bitsPerPixel, mode.bitsPerPixel == saver.modeDepth);
    addNumberedEntry(refreshRates, refreshText(mode.refreshHz), mode.refreshHz, mode.refreshHz == saver.modeRefresh);
  });
  // No entry matched the requested depth. The saver is not changed here, so it differs from the
  // list until the selection is stored.
  if (depths.selection() == -1) selectLast(depths);
  if (refreshRates.selection() == -1) selectLast(refreshRates);
}

void storeResolutionSelection(SaverFramework& saver, const ChoiceList& resolutions) {
  const std::optional<std::int64_t> number = selectedNumber(resolutions);
  if (!number) return;
  // Undoes resolutionNumber(): the shift brings the width down, and the cast on the next line cuts
  // it off to leave the height.
  saver.modeWidth = static_cast<int>(static_cast<std::uint32_t>(*number >> 32));
  saver.modeHeight = static_cast<int>(static_cast<std::uint32_t>(*number));
}
void storeDepthSelection(SaverFramework& saver, const ChoiceList& depths) {
  if (const std::optional<std::int64_t> number = selectedNumber(depths)) saver.modeDepth = static_cast<int>(*number);
}
void storeRefreshSelection(SaverFramework& saver, const ChoiceList& refreshRates) {
  if (const std::optional<std::int64_t> number = selectedNumber(refreshRates)) saver.modeRefresh = static_cast<int>(*number);
}
