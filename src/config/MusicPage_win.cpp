// The music page: one song or playlist opened when a run starts, chosen with
// the platform's file chooser or cleared. The chooser takes any file name; the
// name kept is one the settings' code page holds (MusicPathChoice).
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <string>

#include "base/ProductTexts.h"
#include "shell/DialogIds.h"
#include "config/FrameworkPages.h"
#include "config/MusicPathChoice.h"
#include "shell/SaverFramework.h"

namespace {

// Texts in the system's code page as wide texts (zero bytes inside are kept).
std::wstring widened(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

class WindowsMusicPaths : public MusicPathPlatform {
 public:
  std::optional<std::string> inCodePage(const std::wstring& path) const override {
    const UINT codePage = GetACP();
    // UTF-8 holds every name, and takes neither the flag nor the replacement test.
    const bool isUtf8 = codePage == CP_UTF8;
    const DWORD flags = isUtf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL replaced = FALSE;
    BOOL* const replacedTest = isUtf8 ? nullptr : &replaced;
    const int bytes = WideCharToMultiByte(codePage, flags, path.c_str(), -1, nullptr, 0, nullptr, replacedTest);
    if (bytes <= 0 || replaced) return std::nullopt;
    std::string text(static_cast<std::size_t>(bytes), '\0');
    if (WideCharToMultiByte(codePage, flags, path.c_str(), -1, text.data(), bytes, nullptr, replacedTest) != bytes ||
        replaced)
      return std::nullopt;
    text.resize(static_cast<std::size_t>(bytes) - 1);  // less the terminator
    return text;
  }

  std::optional<std::wstring> shortForm(const std::wstring& path) const override {
    const DWORD length = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (length == 0) return std::nullopt;
    std::wstring shortPath(length, L'\0');
    const DWORD written = GetShortPathNameW(path.c_str(), shortPath.data(), length);
    if (written == 0 || written >= length) return std::nullopt;
    shortPath.resize(written);
    return shortPath;
  }
};

// The chooser's filter list: name and patterns of each filter, each text ended
// by a zero, the list by one more.
std::wstring musicFilters() {
  std::string filters;
  for (const std::string& text :
       {plainText(texts::kMusicFilterSupportedName), plainText(texts::kMusicFilterSupportedPatterns),
        plainText(texts::kMusicFilterAllName), plainText(texts::kMusicFilterAllPatterns)}) {
    filters += text;
    filters += '\0';
  }
  return widened(filters + '\0');
}

void refuseChoice(HWND page, const std::wstring& chosen) {
  const std::wstring text =
      widened(plainText(texts::kMusicNameRefusedOpening)) + chosen + widened(plainText(texts::kMusicNameRefusedClosing));
  MessageBoxW(page, text.c_str(), widened(plainText(texts::kMusicNameRefusedCaption)).c_str(), MB_OK | MB_ICONWARNING);
}

void browseForMusic(SaverFramework& saver, HWND page) {
  const std::wstring filters = musicFilters();
  const std::wstring title = widened(plainText(texts::kMusicChooserTitle));
  // The chooser starts on the stored file and writes into a copy, so a cancelled
  // or failed choice cannot leave a partly written path behind.
  wchar_t path[sizeof saver.musicPath.data] = {};
  const std::wstring stored = widened(saver.musicPath.c_str());
  stored.copy(path, sizeof saver.musicPath.data - 1);
  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = page;
  chooser.lpstrFilter = filters.c_str();
  chooser.nFilterIndex = 1;
  chooser.lpstrFile = path;
  chooser.nMaxFile = sizeof saver.musicPath.data;
  chooser.lpstrTitle = title.c_str();
  chooser.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&chooser)) return;
  const std::optional<std::string> storable =
      storableMusicPath(path, WindowsMusicPaths(), saver.musicPath.capacity());
  if (!storable) {
    refuseChoice(page, path);
    return;
  }
  std::memset(saver.musicPath.data, 0, sizeof saver.musicPath.data);
  std::memcpy(saver.musicPath.data, storable->data(), storable->size());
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
