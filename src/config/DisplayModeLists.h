// The display-mode lists of the screen options page: which of the platform's
// modes are offered, how their entries read, how a selection is read back, and
// which entries start selected. Each entry keeps its numbers beside its text,
// and a selection is read back from them, never from the text. The platform's modes come through
// DisplayModeSource (EnumDisplaySettingsW on Windows).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/ChoiceList.h"

class SaverFramework;

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int refreshHz = 0;
};

class DisplayModeSource {
 public:
  virtual ~DisplayModeSource() = default;
  // The offered mode with that number (0, 1, 2, ...); none past the last.
  virtual std::optional<DisplayMode> offeredMode(int number) = 0;
  // The primary display's current mode; none when it cannot be read.
  virtual std::optional<DisplayMode> currentMode() = 0;
};

// At least 16 bits per pixel and at least 640 x 480.
bool isListedMode(const DisplayMode& mode);

std::string resolutionText(int width, int height);
std::string depthText(int bitsPerPixel);
// A rate of 0 (the display's default) reads "Default".
std::string refreshText(int refreshHz);
// The number a resolution entry keeps: both sides in one.
std::int64_t resolutionNumber(int width, int height);

// Refills the resolution list. While the saver keeps the current mode (or none
// is chosen yet) the requested mode follows the display's current one. Each
// listed resolution appears once, selected when it is the requested one; with
// no match the first entry is selected.
void fillResolutionList(SaverFramework& saver, DisplayModeSource& modes, ChoiceList& resolutions);

// Refills the depth and refresh lists with what the requested resolution offers,
// each value once, selecting the requested ones or else the last entry. The
// caller then stores both selections (storeDepthSelection, storeRefreshSelection).
void fillDepthAndRefreshLists(const SaverFramework& saver, DisplayModeSource& modes, ChoiceList& depths,
                              ChoiceList& refreshRates);

// A selection change: the selected entry's numbers into the requested mode;
// a list without selection changes nothing.
void storeResolutionSelection(SaverFramework& saver, const ChoiceList& resolutions);
void storeDepthSelection(SaverFramework& saver, const ChoiceList& depths);
void storeRefreshSelection(SaverFramework& saver, const ChoiceList& refreshRates);
