// The file choosers (FileChooser.h) on Windows, in wide characters.
#include <windows.h>
#include <commdlg.h>

#include "base/WideText.h"
#include "config/FileChooser.h"

namespace {

// The chooser's filter list: name and patterns of each filter, each text ended
// by a zero, the list by one more.
std::wstring filterList(const std::vector<FileFilter>& filters) {
  std::string list;
  for (const FileFilter& filter : filters) {
    list += filter.name;
    list += '\0';
    list += filter.patterns;
    list += '\0';
  }
  return wideOf(list + '\0');
}

// Room for a long path in the buffer of a chooser whose file is kept nowhere.
constexpr DWORD kChosenPathUnits = 4096;

// The save or open chooser (`run`) with `flags`, starting on `initialName` in a
// buffer of `units`; the name chosen in UTF-8. An extension, where given, is
// added to a name typed without one. The chooser writes into a copy, so a
// cancelled or failed choice cannot leave a partly written path behind.
std::optional<std::string> runChooser(WindowHandle owner, const std::string& title,
                                      const std::vector<FileFilter>& filters, const std::string& initialName,
                                      DWORD units, const std::string& extension, DWORD flags,
                                      BOOL(WINAPI* run)(OPENFILENAMEW*)) {
  const std::wstring filterTexts = filterList(filters);
  const std::wstring wideTitle = wideOf(title);
  const std::wstring wideExtension = wideOf(extension);
  std::wstring path(units, L'\0');
  wideOf(initialName).copy(path.data(), units - 1);
  OPENFILENAMEW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = static_cast<HWND>(owner);
  chooser.lpstrFilter = filterTexts.c_str();
  chooser.nFilterIndex = 1;
  chooser.lpstrFile = path.data();
  chooser.nMaxFile = units;
  chooser.lpstrTitle = wideTitle.c_str();
  chooser.lpstrDefExt = wideExtension.empty() ? nullptr : wideExtension.c_str();
  chooser.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | flags;
  if (!run(&chooser)) return std::nullopt;
  return utf8OfWide(path.c_str());
}

}  // namespace

std::optional<std::string> chooseFile(WindowHandle owner, const FileChooserTexts& texts, const std::string& stored,
                                      int characters) {
  return runChooser(owner, texts.title, texts.filters, stored, static_cast<DWORD>(characters), {},
                    OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, GetOpenFileNameW);
}

std::optional<std::string> chooseFileToSave(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters, const std::string& suggestedName,
                                            const std::string& extension) {
  return runChooser(owner, title, filters, suggestedName, kChosenPathUnits, extension,
                    OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN, GetSaveFileNameW);
}

std::optional<std::string> chooseFileToRead(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters) {
  return runChooser(owner, title, filters, {}, kChosenPathUnits, {}, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                    GetOpenFileNameW);
}
