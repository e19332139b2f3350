// Works the real registry store the way the saver does, for the settings tests:
//   settings_store_driver save-defaults   saves a fresh object's settings
//   settings_store_driver save-look N     loads the settings, puts designed look N over them
//                                         (its options, colours and number) and saves them
//   settings_store_driver load            loads them and prints every field as name=value (texts in UTF-8)
//   settings_store_driver resave          loads them and saves them again
//   settings_store_driver read-single N   reads integer value N alone: "found=F value=V"
//   settings_store_driver write-version N TEXT BYTES
//                                         writes TEXT as value N from a 32-byte buffer, BYTES bytes,
//                                         reads it back alone and prints "found=F text=T"
// Exit code 0 when the store answered as asked, 1 when it did not, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "effect/GlyphLooks.h"
#include "effect/GlyphRainEffect.h"
#include "settings/SettingsStore.h"
#include "support/MachineServices.h"

namespace {

void printFields(const GlyphRainEffect& e) {
  const GlyphRainSettings& s = e.settings;
  std::printf("reserved000=%d\nshowFrameRate=%d\nsupportPowerDown=%d\nreserved003=%d\nnoVersionNotice=%d\n",
              e.reserved000, e.showFrameRate, e.supportPowerDown, e.reserved003, e.noVersionNotice);
  std::printf("reserved005=%.9g\nuseOtherMode=%d\nmodeWidth=%d\nmodeHeight=%d\nmodeDepth=%d\nmodeRefresh=%d\n",
              e.reserved005, e.useOtherMode, e.modeWidth, e.modeHeight, e.modeDepth, e.modeRefresh);
  std::printf("reserved012=%d\nshowDateTime=%d\nblendOnOpen=%d\nexitOnEscapeOnly=%d\nblendOnClose=%d\n",
              e.reserved012, e.showDateTime, e.blendOnOpen, e.exitOnEscapeOnly, e.blendOnClose);
  std::printf("musicPath=%s\nlatestVersion=%s\nnotifiedVersion=%s\ntargetFrameRate=%d\n", e.musicPath.c_str(),
              e.latestVersion.c_str(), e.notifiedVersion.c_str(), e.targetFrameRate);
  std::printf("glyphMode3D=%d\nsparks=%d\nbackgroundNoise=%d\n", s.glyphMode3D, s.sparks, s.backgroundNoise);
  std::printf("baseColor=0x%08X\nhighlightColor=0x%08X\nbackgroundColor=0x%08X\nnoiseColor=0x%08X\n", s.baseColor,
              s.highlightColor, s.backgroundColor, s.noiseColor);
  std::printf("density=%d\nbackgroundLines=%d\nhallucinogenic=%d\nglyphRotation=%d\ncharacterSet=%d\n", s.density,
              s.backgroundLines, s.hallucinogenic, s.glyphRotation, s.characterSet);
  std::printf("fallSpeed=%.9g\nzoomSpeed=%.9g\nmessageLine1=%s\nmessageLine2=%s\n", s.fallSpeed, s.zoomSpeed,
              s.messageLine1, s.messageLine2);
  std::printf("picturePath=%s\n", s.picturePath);
  std::printf("baseRgb=%.4f,%.4f,%.4f\n", s.baseRgb.red, s.baseRgb.green, s.baseRgb.blue);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (std::strcmp(argv[1], "save-defaults") == 0) {
    GlyphRainEffect effect(platformServices().effect);
    return effect.loadOrSaveSettings(nullptr, 1, kSettingsGroup) ? 0 : 1;
  }
  if (std::strcmp(argv[1], "save-look") == 0 && argc == 3) {
    const int number = std::atoi(argv[2]);
    const GlyphLook* look = glyphLookOf(number);
    if (!look) return 2;
    GlyphRainEffect effect(platformServices().effect);
    if (!effect.loadOrSaveSettings(nullptr, 0, kSettingsGroup)) return 1;
    applyGlyphLook(*look, effect.settings);
    effect.settings.look = number;
    return effect.loadOrSaveSettings(nullptr, 1, kSettingsGroup) ? 0 : 1;
  }
  if (std::strcmp(argv[1], "resave") == 0) {
    GlyphRainEffect effect(platformServices().effect);
    if (!effect.loadOrSaveSettings(nullptr, 0, kSettingsGroup)) return 1;
    return effect.loadOrSaveSettings(nullptr, 1, kSettingsGroup) ? 0 : 1;
  }
  if (std::strcmp(argv[1], "load") == 0) {
    GlyphRainEffect effect(platformServices().effect);
    const bool opened = effect.loadOrSaveSettings(nullptr, 0, kSettingsGroup);
    printFields(effect);
    return opened ? 0 : 1;
  }
  if (std::strcmp(argv[1], "read-single") == 0 && argc == 3) {
    int value = -1;
    const bool found = accessSingleValue(wine_test::machineServices().settings, 0, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup,
                                         std::atoi(argv[2]), ValueTarget::integer(value), 4);
    std::printf("found=%d value=%d\n", found ? 1 : 0, value);
    return 0;
  }
  if (std::strcmp(argv[1], "write-version") == 0 && argc == 5) {
    TextBuffer<32> version;
    std::snprintf(version.data, sizeof version.data, "%s", argv[3]);
    const int number = std::atoi(argv[2]);
    if (!accessSingleValue(wine_test::machineServices().settings, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, number,
                           ValueTarget::text(version), std::atoi(argv[4])))
      return 1;
    TextBuffer<32> back;
    const bool found = accessSingleValue(wine_test::machineServices().settings, 0, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, number,
                                         ValueTarget::text(back), 0);
    std::printf("found=%d text=%s\n", found ? 1 : 0, back.c_str());
    return 0;
  }
  return 2;
}
