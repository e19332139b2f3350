/*
 * One table describes the framework's stored settings: each row ties a number to a field of the
 * framework object, a default and, where the user can change it, a dialog control. Loading and
 * saving walk the same rows, and the save flag alone sets the direction, so a row added here takes
 * part in both. The effect's own values follow under the same key and group.
 */
#include "shell/FrameworkSettings.h"

#include "base/ProductTexts.h"
#include "shell/DialogIds.h"
#include "shell/FramePacing.h"
#include "shell/MonitorChoice.h"
#include "shell/PictureShape.h"
#include "shell/PowerPacing.h"
#include "shell/SmoothEdges.h"

namespace {

using S = SaverFramework;

// A new setting is one more row at the end (the bulk order), with its number and control.
constexpr FrameworkSetting kFrameworkSettings[] = {
    {0, [](S& s) { return ValueTarget::integer(s.reserved000); }, {.integer = 1}},
    {1, [](S& s) { return ValueTarget::integer(s.showFrameRate); }, {.integer = 0},
     checkBox(IDC_SHOW_FRAME_RATE, texts::kTipShowFrameRate.c_str())},
    {2, [](S& s) { return ValueTarget::integer(s.supportPowerDown); }, {.integer = 1},
     checkBox(IDC_SUPPORT_POWER_DOWN, texts::kTipPowerDown.c_str())},
    {3, [](S& s) { return ValueTarget::integer(s.reserved003); }, {.integer = 1}},
    {4, [](S& s) { return ValueTarget::integer(s.noVersionNotice); }, {.integer = 0}},
    {5, [](S& s) { return ValueTarget::real(s.reserved005); }, {.real = 1.0f}},
    {7, [](S& s) { return ValueTarget::integer(s.useOtherMode); }, {.integer = 0},
     checkBox(IDC_USE_OTHER_MODE, texts::kTipUseOtherMode.c_str())},
    // Width and height share the resolution list, which carries one tooltip.
    {8, [](S& s) { return ValueTarget::integer(s.modeWidth); }, {.integer = 0},
     displayModeList(IDC_RESOLUTION, texts::kTipResolution.c_str())},
    {9, [](S& s) { return ValueTarget::integer(s.modeHeight); }, {.integer = 0}, displayModeList(IDC_RESOLUTION, nullptr)},
    {10, [](S& s) { return ValueTarget::integer(s.modeDepth); }, {.integer = 0},
     displayModeList(IDC_COLOR_DEPTH, texts::kTipColorDepth.c_str())},
    {11, [](S& s) { return ValueTarget::integer(s.modeRefresh); }, {.integer = 0},
     displayModeList(IDC_REFRESH_RATE, texts::kTipRefreshRate.c_str())},
    {12, [](S& s) { return ValueTarget::integer(s.reserved012); }, {.integer = 0}},
    {13, [](S& s) { return ValueTarget::integer(s.showDateTime); }, {.integer = 0},
     checkBox(IDC_SHOW_DATE_TIME, texts::kTipShowDateTime.c_str())},
    {14, [](S& s) { return ValueTarget::integer(s.blendOnOpen); }, {.integer = 0},
     checkBox(IDC_BLEND_ON_OPEN, texts::kTipBlendOnOpen.c_str())},
    {15, [](S& s) { return ValueTarget::integer(s.exitOnEscapeOnly); }, {.integer = 0},
     checkBox(IDC_EXIT_ON_ESCAPE_ONLY, texts::kTipEscapeOnly.c_str())},
    // Kept as stored; its check box stays hidden.
    {16, [](S& s) { return ValueTarget::integer(s.blendOnClose); }, {.integer = 0},
     checkBox(IDC_BLEND_ON_CLOSE, texts::kTipBlendOnClose.c_str())},
    {17, [](S& s) { return ValueTarget::text(s.musicPath); }, {}},  // the music page's own controls
    {kLatestVersionNumber, [](S& s) { return ValueTarget::text(s.latestVersion); }, {}},
    {kNotifiedVersionNumber, [](S& s) { return ValueTarget::text(s.notifiedVersion); }, {}},
    {18, [](S& s) { return ValueTarget::integer(s.targetFrameRate); }, {.integer = kFrameRate30},
     dropDown(IDC_TARGET_FRAME_RATE, texts::kTipTargetFrameRate.c_str(), kFrameRateChoices)},
    {19, [](S& s) { return ValueTarget::integer(s.monitors); }, {.integer = kEveryMonitor},
     dropDown(IDC_MONITORS, texts::kTipMonitors.c_str(), kMonitorChoices)},
    {20, [](S& s) { return ValueTarget::integer(s.pictureShape); }, {.integer = kKeepProportions},
     dropDown(IDC_PICTURE_SHAPE, texts::kTipPictureShape.c_str(), kPictureShapeChoices)},
    {21, [](S& s) { return ValueTarget::integer(s.smoothEdges); }, {.integer = kSmoothEdgesAutomatic},
     dropDown(IDC_SMOOTH_EDGES, texts::kTipSmoothEdges.c_str(), kSmoothEdgesChoices)},
    {22, [](S& s) { return ValueTarget::integer(s.onBattery); }, {.integer = kAtMost30OnBattery},
     dropDown(IDC_ON_BATTERY, texts::kTipOnBattery.c_str(), kOnBatteryChoices)},
};

}  // namespace

// The rows are static, so the span stays valid for the whole run. Their order is not numeric: the
// two version texts stand between 17 and 18, so look a row up by its number, not by its position.
std::span<const FrameworkSetting> frameworkSettings() { return kFrameworkSettings; }

// Moves all settings between this object and the user's key, in the direction `save` gives. A load
// resets the effect's values before the key is opened, so they hold defaults even when opening
// fails. True means that the key was obtained; the outcome of single values does not enter the
// result.
bool SaverFramework::loadOrSaveSettings(WindowHandle owner, int save, int group) {
  const bool saving = isSaveFlag(save);
  // Only the effect's values are reset: the framework's keep what they hold.
  if (!saving) setDefaults(owner, 0);
  // Both create the key, so the first load leaves an empty key behind.
  std::unique_ptr<SettingsKey> key =
      saving ? openKeyForSaving(services.settings, SettingsRoot::CurrentUser, settingsKeyPath())
             : services.settings.createKey(SettingsRoot::CurrentUser, settingsKeyPath(), key_access::kReadWrite);
  // Without a key no value is read or written, and the framework's fields stay as they were.
  if (!key) return false;
  // Each row's accessor points at the field inside this object, so a load writes straight into it
  // and a save reads from it: row 8, for example, moves modeWidth under number 8.
  for (const FrameworkSetting& setting : frameworkSettings())
    accessValue(save, *key, group, setting.number, setting.target(*this));
  // Runs after the framework's rows, with the same open key; the effect numbers its values from
  // kEffectFirstNumber, which keeps them apart from the numbers above.
  accessOwnSettings(owner, save, *key, group, kEffectFirstNumber);
  return true;
}
