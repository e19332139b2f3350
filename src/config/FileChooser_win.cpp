// The open-file chooser (FileChooser.h) on Windows, in wide characters.
#include <windows.h>
#include <commdlg.h>

#include "config/FileChooser.h"
#include "config/MusicPathChoice.h"
#include "base/TextPlaces.h"
#include "base/UnicodeText.h"

namespace {

class WindowsPaths : public MusicPathPlatform {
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
std::string filterListText(const std::vector<FileFilter>& filters) {
  std::string list;
  for (const FileFilter& filter : filters) {
    list += filter.name;
    list += '\0';
    list += filter.patterns;
    list += '\0';
  }
  return list + '\0';
}
std::wstring filterList(const std::vector<FileFilter>& filters) { return widenedFromCodePage(filterListText(filters)); }

std::wstring wideOfUtf8(const std::string& text) {
  const std::u16string wide = utf16OfUtf8(text);
  return std::wstring(wide.begin(), wide.end());
}

// Room for a long path in the chooser's buffer.
constexpr DWORD kChosenPathUnits = 4096;

// The save or open chooser (`run`) with `flags`, starting on `initialName`; the
// name chosen in UTF-8. An extension, where given, is added to a name typed without one.
std::optional<std::string> chooseUnkeptFile(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters, const std::string& initialName,
                                            const std::string& extension, DWORD flags,
                                            BOOL(WINAPI* run)(OPENFILENAMEW*)) {
  const std::wstring filterTexts = wideOfUtf8(filterListText(filters));
  const std::wstring wideTitle = wideOfUtf8(title);
  const std::wstring wideExtension = wideOfUtf8(extension);
  std::wstring path(kChosenPathUnits, L'\0');
  wideOfUtf8(initialName).copy(path.data(), kChosenPathUnits - 1);
  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = static_cast<HWND>(owner);
  chooser.lpstrFilter = filterTexts.c_str();
  chooser.nFilterIndex = 1;
  chooser.lpstrFile = path.data();
  chooser.nMaxFile = kChosenPathUnits;
  chooser.lpstrTitle = wideTitle.c_str();
  chooser.lpstrDefExt = wideExtension.empty() ? nullptr : wideExtension.c_str();
  chooser.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | flags;
  if (!run(&chooser)) return std::nullopt;
  const std::wstring chosen = path.c_str();
  return utf8OfUtf16(std::u16string(chosen.begin(), chosen.end()));
}

}  // namespace

std::wstring widenedFromCodePage(const std::string& text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::optional<std::string> chooseStorableFile(WindowHandle owner, const FileChooserTexts& texts,
                                              const std::string& stored, int capacity) {
  const std::wstring filters = filterList(texts.filters);
  const std::wstring title = widenedFromCodePage(texts.title);
  // The chooser starts on the stored file and writes into a copy, so a cancelled
  // or failed choice cannot leave a partly written path behind.
  std::wstring path(static_cast<std::size_t>(capacity), L'\0');
  widenedFromCodePage(stored).copy(path.data(), static_cast<std::size_t>(capacity) - 1);
  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = static_cast<HWND>(owner);
  chooser.lpstrFilter = filters.c_str();
  chooser.nFilterIndex = 1;
  chooser.lpstrFile = path.data();
  chooser.nMaxFile = static_cast<DWORD>(capacity);
  chooser.lpstrTitle = title.c_str();
  chooser.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&chooser)) return std::nullopt;
  const std::wstring chosen = path.c_str();
  std::optional<std::string> storable = storableMusicPath(chosen, WindowsPaths(), capacity);
  if (!storable) {
    const std::u16string message =
        utf16OfUtf8(fillPlaces(texts.refusedMessage, {utf8OfUtf16(std::u16string(chosen.begin(), chosen.end()))}));
    const std::wstring text(message.begin(), message.end());
    MessageBoxW(static_cast<HWND>(owner), text.c_str(), widenedFromCodePage(texts.refusedCaption).c_str(),
                MB_OK | MB_ICONWARNING);
  }
  return storable;
}

std::optional<std::string> chooseFileToSave(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters, const std::string& suggestedName,
                                            const std::string& extension) {
  return chooseUnkeptFile(owner, title, filters, suggestedName, extension,
                          OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN, GetSaveFileNameW);
}

std::optional<std::string> chooseFileToRead(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters) {
  return chooseUnkeptFile(owner, title, filters, {}, {}, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, GetOpenFileNameW);
}
