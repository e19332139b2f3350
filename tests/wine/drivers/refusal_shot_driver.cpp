// Puts the configuration dialog's refusal of a damaged glyph picture on the
// screen, for scripts/dialog-shots.sh to take a screenshot of:
//   refusal_shot_driver.exe PICTURE READY_FILE
// Opens glyphrain.scr /c with the "Picture..." set, chooses PICTURE through the
// file chooser and, once the message is up, writes READY_FILE with the message's
// place on the screen ("WIDTHxHEIGHT+LEFT+TOP", as X tools write it); when the script
// has removed that file again (or after 60 s) it ends the dialog. Exits 0 when
// the message was shown, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <string>

#include "base/ProductTexts.h"
#include "effect/CharacterSets.h"
#include "effect/GlyphRainSettings.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"
#include "effect/GlyphRainSettingsStorage.h"

using namespace wine_test;

namespace {
// The stored value number of the character set, from the store's own table.
int characterSetNumber() {
  GlyphRainSettings settings;
  for (const GlyphRainSetting& setting : glyphRainSettingsTable())
    if (setting.target(settings).field == static_cast<void*>(&settings.characterSet)) return setting.number;
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string picture = argv[1];
  const std::string ready = argv[2];
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);  // places in the screen's pixels
  deleteSettingsKey();
  stored::putInteger(characterSetNumber(), kOwnPicture);
  ConfigDialog dialog;
  if (!dialog.ready()) return 1;
  postClick(dialog.glyphPage(), IDC_CHOOSE_PICTURE);
  const std::string trouble =
      pickInFileChooser(dialog, plainText(texts::kPictureChooserTitle), std::wstring(picture.begin(), picture.end()));
  // A chooser titled otherwise (in another language) still took the file.
  if (!trouble.empty()) std::fprintf(stderr, "refusal_shot_driver: %s\n", trouble.c_str());
  HWND message = dialog.waitForOtherDialog(IDOK, 10000);
  if (!message) return 1;
  // Let the message paint before the screenshot.
  for (int round = 0; round < 3; ++round) {
    Sleep(500);
    RedrawWindow(message, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  RECT place{};
  GetWindowRect(message, &place);
  if (FILE* file = std::fopen(ready.c_str(), "w")) {
    std::fprintf(file, "%ldx%ld+%ld+%ld\n", place.right - place.left, place.bottom - place.top, place.left, place.top);
    std::fclose(file);
  }
  for (int waited = 0; waited < 600 && GetFileAttributesA(ready.c_str()) != INVALID_FILE_ATTRIBUTES; ++waited) Sleep(100);
  PostMessageA(message, WM_COMMAND, IDOK, 0);
  dialog.pressCancel();
  return 0;
}
