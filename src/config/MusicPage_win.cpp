// The music page: one song or playlist opened when a run starts, chosen with
// the platform's file chooser or cleared. Any file name is kept whole (FileChooser.h).
#include <windows.h>

#include <cstring>
#include <string>

#include "base/ProductTexts.h"
#include "config/DialogControls.h"
#include "shell/DialogIds.h"
#include "config/FrameworkPages.h"
#include "config/FileChooser.h"
#include "shell/SaverFramework.h"
#include "base/WideText.h"

namespace {

void browseForMusic(SaverFramework& saver, HWND page) {
  const FileChooserTexts chooser{
      plainText(texts::kMusicChooserTitle),
      {{plainText(texts::kMusicFilterSupportedName), plainText(texts::kMusicFilterSupportedPatterns)},
       {plainText(texts::kMusicFilterAllName), plainText(texts::kMusicFilterAllPatterns)}}};
  const std::optional<std::string> chosen = chooseFile(page, chooser, saver.musicPath.c_str(), saver.musicPath.capacity());
  // A cancelled choice keeps the old setting. So does a name that fills the whole array, since no
  // byte would be left for the closing zero; it is refused rather than cut.
  if (!chosen || chosen->size() >= sizeof saver.musicPath.data) return;
  // Clearing first supplies the closing zero, which the copy does not write: "b.mp3" put over
  // "longer.mp3" would otherwise read "b.mp3r.mp3".
  std::memset(saver.musicPath.data, 0, sizeof saver.musicPath.data);
  std::memcpy(saver.musicPath.data, chosen->data(), chosen->size());
}

}  // namespace

void addMusicTooltips(WindowHandle page) {
  addItemTooltip(page, IDC_MUSIC_PATH, plainText(texts::kTipMusicPath).c_str());
  addItemTooltip(page, IDC_BROWSE_MUSIC, plainText(texts::kTipBrowseMusic).c_str());
  addItemTooltip(page, IDC_CLEAR_MUSIC, plainText(texts::kTipClearMusic).c_str());
}

void showMusicPath(const SaverFramework& saver, WindowHandle page) {
  SetDlgItemTextW(page, IDC_MUSIC_PATH, wideOf(saver.musicPath.c_str()).c_str());
}

// Ids other than the two buttons return without touching the text. After a refused or cancelled
// choice the path shown is simply the kept one again.
void onMusicCommand(SaverFramework& saver, WindowHandle page, int id) {
  if (id == IDC_BROWSE_MUSIC) {
    browseForMusic(saver, page);
  } else if (id == IDC_CLEAR_MUSIC) {
    std::memset(saver.musicPath.data, 0, sizeof saver.musicPath.data);
  } else {
    return;
  }
  showMusicPath(saver, page);
}
