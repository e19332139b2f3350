// The screen options page: overlays, fade-in, target frame rate, the monitors
// a run covers, exit rule, power-down support and the display mode to switch
// to for a run.
#include <windows.h>

#include <string>

#include "config/DialogControls.h"
#include "config/DialogIds.h"
#include "config/DisplayModeLists.h"
#include "config/FrameworkPages.h"
#include "base/ProductTexts.h"
#include "shell/SaverFramework.h"

namespace {

using namespace dialog_ids;

class PlatformDisplayModes : public DisplayModeSource {
 public:
  std::optional<DisplayMode> offeredMode(int number) override { return read(static_cast<DWORD>(number)); }
  std::optional<DisplayMode> currentMode() override { return read(ENUM_CURRENT_SETTINGS); }

 private:
  static std::optional<DisplayMode> read(DWORD number) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, number, &mode)) return std::nullopt;
    return DisplayMode{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight),
                       static_cast<int>(mode.dmBitsPerPel), static_cast<int>(mode.dmDisplayFrequency)};
  }
};

void fillModeList(SaverFramework& saver, HWND page) {
  ComboBoxList resolutions(page, kResolution);
  for (int id : {kResolution, kColorDepth, kRefreshRate}) EnableWindow(GetDlgItem(page, id), saver.useOtherMode == 1);
  PlatformDisplayModes modes;
  fillResolutionList(saver, modes, resolutions);
}

void fillDepthAndRefresh(SaverFramework& saver, HWND page) {
  ComboBoxList depths(page, kColorDepth);
  ComboBoxList refreshRates(page, kRefreshRate);
  PlatformDisplayModes modes;
  fillDepthAndRefreshLists(saver, modes, depths, refreshRates);
  // Store the selections as for a user's choice.
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(kColorDepth, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page, kColorDepth)));
  SendMessageA(page, WM_COMMAND, MAKEWPARAM(kRefreshRate, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page, kRefreshRate)));
}

// The check boxes and the settings they edit.
struct CheckBoxSetting {
  int id;
  int SaverFramework::*field;
};
constexpr CheckBoxSetting kCheckBoxes[] = {
    {kSupportPowerDown, &SaverFramework::supportPowerDown}, {kShowFrameRate, &SaverFramework::showFrameRate},
    {kUseOtherMode, &SaverFramework::useOtherMode},         {kShowDateTime, &SaverFramework::showDateTime},
    {kBlendOnOpen, &SaverFramework::blendOnOpen},           {kBlendOnClose, &SaverFramework::blendOnClose},
    {kExitOnEscapeOnly, &SaverFramework::exitOnEscapeOnly},
};

}  // namespace

void addScreenOptionsTooltips(WindowHandle page) {
  const struct {
    int id;
    std::string text;
  } tips[] = {
      {kShowFrameRate, plainText(texts::kTipShowFrameRate)},  {kSupportPowerDown, plainText(texts::kTipPowerDown)},
      {kUseOtherMode, plainText(texts::kTipUseOtherMode)},    {kResolution, plainText(texts::kTipResolution)},
      {kRefreshRate, plainText(texts::kTipRefreshRate)},      {kColorDepth, plainText(texts::kTipColorDepth)},
      {kShowDateTime, plainText(texts::kTipShowDateTime)},    {kBlendOnOpen, plainText(texts::kTipBlendOnOpen)},
      {kBlendOnClose, plainText(texts::kTipBlendOnClose)},    {kExitOnEscapeOnly, plainText(texts::kTipEscapeOnly)},
      {kTargetFrameRate, plainText(texts::kTipTargetFrameRate)}, {kMonitors, plainText(texts::kTipMonitors)},
  };
  for (const auto& tip : tips) addItemTooltip(page, tip.id, tip.text.c_str());
}

void fillFrameRateList(const SaverFramework& saver, WindowHandle page) {
  fillList(page, kTargetFrameRate, entriesFromLines(plainText(texts::kFrameRateEntries)), saver.targetFrameRate);
}

void showScreenOptions(SaverFramework& saver, WindowHandle page) {
  for (const CheckBoxSetting& box : kCheckBoxes) setCheck(page, box.id, saver.*box.field);
  // A stored value outside the list shows no selection and is kept until the user picks one.
  fillList(page, kMonitors, entriesFromLines(plainText(texts::kMonitorEntries)), saver.monitors);
  // The closing fade is kept as stored but not offered.
  ShowWindow(GetDlgItem(page, kBlendOnClose), SW_HIDE);
  fillModeList(saver, page);
  fillDepthAndRefresh(saver, page);
}

void onScreenOptionsCommand(SaverFramework& saver, WindowHandle page, int id, int code) {
  switch (id) {
    case kTargetFrameRate:
    case kMonitors: {
      // A stored value outside the list shows no selection and is kept until the user picks one.
      const int selection = ComboBoxList(page, id).selection();
      if (selection >= 0) (id == kTargetFrameRate ? saver.targetFrameRate : saver.monitors) = selection;
      return;
    }
    case kUseOtherMode:
      saver.useOtherMode = isChecked(page, id);
      fillModeList(saver, page);
      fillDepthAndRefresh(saver, page);
      return;
    case kResolution:
      if (code != CBN_SELCHANGE) return;
      storeResolutionSelection(saver, ComboBoxList(page, id));
      fillDepthAndRefresh(saver, page);
      return;
    case kRefreshRate:
      if (code == CBN_SELCHANGE) storeRefreshSelection(saver, ComboBoxList(page, id));
      return;
    case kColorDepth:
      if (code == CBN_SELCHANGE) storeDepthSelection(saver, ComboBoxList(page, id));
      return;
    default:
      break;
  }
  for (const CheckBoxSetting& box : kCheckBoxes)
    if (box.id == id) saver.*box.field = isChecked(page, id);
}
