// The screen options page: overlays, fade-in, target frame rate, the monitors
// a run covers, exit rule, power-down support and the display mode to switch
// to for a run.
#include <windows.h>

#include "config/DialogControls.h"
#include "shell/DialogIds.h"
#include "config/DisplayModeLists.h"
#include "config/FrameworkPages.h"
#include "config/SettingControls.h"
#include "shell/FrameworkSettings.h"

namespace {

class PlatformDisplayModes : public DisplayModeSource {
 public:
  std::optional<DisplayMode> offeredMode(int number) override { return read(static_cast<DWORD>(number)); }
  std::optional<DisplayMode> currentMode() override { return read(ENUM_CURRENT_SETTINGS); }

 private:
  static std::optional<DisplayMode> read(DWORD number) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, number, &mode)) return std::nullopt;
    return DisplayMode{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight),
                       static_cast<int>(mode.dmBitsPerPel), static_cast<int>(mode.dmDisplayFrequency)};
  }
};

void fillModeList(SaverFramework& saver, HWND page) {
  ComboBoxList resolutions(page, IDC_RESOLUTION);
  for (int id : {IDC_RESOLUTION, IDC_COLOR_DEPTH, IDC_REFRESH_RATE}) enableWithLabel(page, id, saver.useOtherMode == 1);
  PlatformDisplayModes modes;
  fillResolutionList(saver, modes, resolutions);
}

void fillDepthAndRefresh(SaverFramework& saver, HWND page) {
  ComboBoxList depths(page, IDC_COLOR_DEPTH);
  ComboBoxList refreshRates(page, IDC_REFRESH_RATE);
  PlatformDisplayModes modes;
  fillDepthAndRefreshLists(saver, modes, depths, refreshRates);
  // Store the selections as for a user's choice.
  SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_COLOR_DEPTH, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_COLOR_DEPTH)));
  SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_REFRESH_RATE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_REFRESH_RATE)));
}

}  // namespace

void addScreenOptionsTooltips(WindowHandle page) {
  for (const FrameworkSetting& setting : frameworkSettings()) addSettingTooltip(page, setting.control);
}

void describeScreenOptions(SaverFramework& saver, WindowHandle page) {
  for (const FrameworkSetting& setting : frameworkSettings())
    describeSettingControl(page, setting.control, setting.target(saver));
}

void showScreenOptions(SaverFramework& saver, WindowHandle page) {
  // A stored list value outside its list shows no selection and is kept until the user picks one.
  for (const FrameworkSetting& setting : frameworkSettings()) showSetting(page, setting.control, setting.target(saver));
  // The closing fade is kept as stored but not offered.
  ShowWindow(GetDlgItem(page, IDC_BLEND_ON_CLOSE), SW_HIDE);
  fillModeList(saver, page);
  fillDepthAndRefresh(saver, page);
}

void onScreenOptionsCommand(SaverFramework& saver, WindowHandle page, int id, int code) {
  // Check boxes and lists of the settings' rows take every notification.
  for (const FrameworkSetting& setting : frameworkSettings())
    if (setting.control.id == id) takeSetting(page, setting.control, setting.target(saver));
  switch (id) {
    case IDC_USE_OTHER_MODE:
      fillModeList(saver, page);
      fillDepthAndRefresh(saver, page);
      return;
    case IDC_RESOLUTION:
      if (code != CBN_SELCHANGE) return;
      storeResolutionSelection(saver, ComboBoxList(page, id));
      fillDepthAndRefresh(saver, page);
      return;
    case IDC_REFRESH_RATE:
      if (code == CBN_SELCHANGE) storeRefreshSelection(saver, ComboBoxList(page, id));
      return;
    case IDC_COLOR_DEPTH:
      if (code == CBN_SELCHANGE) storeDepthSelection(saver, ComboBoxList(page, id));
      return;
    default:
      return;
  }
}
