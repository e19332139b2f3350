// The music page: one song or playlist opened when a run starts, chosen with
// the platform's file chooser or cleared. The chooser takes any file name; the
// name kept is one the settings' code page holds (FileChooser.h).
#include <windows.h>

#include <cstring>
#include <string>

#include "base/ProductTexts.h"
#include "config/DialogControls.h"
#include "shell/DialogIds.h"
#include "config/FrameworkPages.h"
#include "config/FileChooser.h"
#include "shell/SaverFramework.h"

namespace {

void browseForMusic(SaverFramework& saver, HWND page) {
  const FileChooserTexts chooser{
      plainText(texts::kMusicChooserTitle),
      {{plainText(texts::kMusicFilterSupportedName), plainText(texts::kMusicFilterSupportedPatterns)},
       {plainText(texts::kMusicFilterAllName), plainText(texts::kMusicFilterAllPatterns)}},
      plainText(texts::kMusicNameRefusedCaption),
      plainText(texts::kMusicNameRefused)};
  const std::optional<std::string> storable =
      chooseStorableFile(page, chooser, saver.musicPath.c_str(), saver.musicPath.capacity());
  if (!storable) return;
  std::memset(saver.musicPath.data, 0, sizeof saver.musicPath.data);
  std::memcpy(saver.musicPath.data, storable->data(), storable->size());
}

}  // namespace

void addMusicTooltips(WindowHandle page) {
  addItemTooltip(page, IDC_MUSIC_PATH, plainText(texts::kTipMusicPath).c_str());
  addItemTooltip(page, IDC_BROWSE_MUSIC, plainText(texts::kTipBrowseMusic).c_str());
  addItemTooltip(page, IDC_CLEAR_MUSIC, plainText(texts::kTipClearMusic).c_str());
}

void showMusicPath(const SaverFramework& saver, WindowHandle page) {
  SetDlgItemTextA(page, IDC_MUSIC_PATH, saver.musicPath.c_str());
}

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
