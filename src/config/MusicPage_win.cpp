// The music page: one song or playlist opened when a run starts, chosen with
// the platform's file chooser or cleared.
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <string>

#include "config/DialogIds.h"
#include "config/FrameworkPages.h"
#include "base/ProductTexts.h"
#include "shell/SaverFramework.h"

namespace {

// The chooser's filter list: name and patterns of each filter, each text ended
// by a zero byte, the list by one more.
std::string musicFilters() {
  std::string filters;
  for (const std::string& text :
       {plainText(texts::kMusicFilterSupportedName), plainText(texts::kMusicFilterSupportedPatterns),
        plainText(texts::kMusicFilterAllName), plainText(texts::kMusicFilterAllPatterns)}) {
    filters += text;
    filters += '\0';
  }
  return filters + '\0';
}

void browseForMusic(SaverFramework& saver, HWND page) {
  const std::string filters = musicFilters();
  const std::string title = plainText(texts::kMusicChooserTitle);
  // The chooser writes into a copy, so a cancelled or failed choice cannot leave
  // a partly written path behind.
  char path[sizeof saver.musicPath.data] = {};
  std::memcpy(path, saver.musicPath.data, sizeof path - 1);
  OPENFILENAMEA chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = page;
  chooser.lpstrFilter = filters.c_str();
  chooser.nFilterIndex = 1;
  chooser.lpstrFile = path;
  chooser.nMaxFile = sizeof path;
  chooser.lpstrTitle = title.c_str();
  chooser.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (GetOpenFileNameA(&chooser)) std::memcpy(saver.musicPath.data, path, sizeof path);
}

}  // namespace

void showMusicPath(const SaverFramework& saver, WindowHandle page) {
  SetDlgItemTextA(page, dialog_ids::kMusicPath, saver.musicPath.c_str());
}

void onMusicCommand(SaverFramework& saver, WindowHandle page, int id) {
  if (id == dialog_ids::kBrowseMusic) {
    browseForMusic(saver, page);
  } else if (id == dialog_ids::kClearMusic) {
    std::memset(saver.musicPath.data, 0, sizeof saver.musicPath.data);
  } else {
    return;
  }
  showMusicPath(saver, page);
}
