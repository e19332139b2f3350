#include "shell/FrameworkSettings.h"

namespace {

using S = SaverFramework;
constexpr FrameworkSetting kFrameworkSettings[] = {
    {0, [](S& s) { return ValueTarget::integer(s.reserved000); }},
    {1, [](S& s) { return ValueTarget::integer(s.showFrameRate); }},
    {2, [](S& s) { return ValueTarget::integer(s.supportPowerDown); }},
    {3, [](S& s) { return ValueTarget::integer(s.reserved003); }},
    {4, [](S& s) { return ValueTarget::integer(s.noVersionNotice); }},
    {5, [](S& s) { return ValueTarget::real(s.reserved005); }},
    {7, [](S& s) { return ValueTarget::integer(s.useOtherMode); }},
    {8, [](S& s) { return ValueTarget::integer(s.modeWidth); }},
    {9, [](S& s) { return ValueTarget::integer(s.modeHeight); }},
    {10, [](S& s) { return ValueTarget::integer(s.modeDepth); }},
    {11, [](S& s) { return ValueTarget::integer(s.modeRefresh); }},
    {12, [](S& s) { return ValueTarget::integer(s.reserved012); }},
    {13, [](S& s) { return ValueTarget::integer(s.showDateTime); }},
    {14, [](S& s) { return ValueTarget::integer(s.blendOnOpen); }},
    {15, [](S& s) { return ValueTarget::integer(s.exitOnEscapeOnly); }},
    {16, [](S& s) { return ValueTarget::integer(s.blendOnClose); }},
    {17, [](S& s) { return ValueTarget::text(s.musicPath); }},
    {kLatestVersionNumber, [](S& s) { return ValueTarget::text(s.latestVersion); }},
    {76, [](S& s) { return ValueTarget::text(s.notifiedVersion); }},
    {18, [](S& s) { return ValueTarget::integer(s.targetFrameRate); }},
    {19, [](S& s) { return ValueTarget::integer(s.monitors); }},
};

}  // namespace

std::span<const FrameworkSetting> frameworkSettings() { return kFrameworkSettings; }

bool SaverFramework::loadOrSaveSettings(WindowHandle owner, int save, int group) {
  const bool saving = isSaveFlag(save);
  // Only the effect's values are reset: the framework's keep what they hold.
  if (!saving) setDefaults(owner, 0);
  // Both create the key, so the first load leaves an empty key behind.
  std::unique_ptr<SettingsKey> key =
      settingsBackend().createKey(SettingsRoot::CurrentUser, settingsKeyPath(),
                                  saving ? key_access::kWrite : key_access::kReadWrite);
  if (!key) return false;
  for (const FrameworkSetting& setting : frameworkSettings())
    accessValue(save, *key, group, setting.number, setting.target(*this));
  accessOwnSettings(owner, save, *key, group, kEffectFirstNumber);
  return true;
}
