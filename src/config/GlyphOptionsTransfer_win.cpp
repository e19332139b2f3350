// The glyph options' export and import on Windows (GlyphOptionsTransfer.h).
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/ProductTexts.h"
#include "base/ScopedHandles.h"
#include "base/UnicodeText.h"
#include "config/FileChooser.h"
#include "config/GlyphOptionsTransfer.h"
#include "effect/GlyphOptionsFile.h"

namespace {

// wchar_t holds 16 bits on Windows, so the UTF-16 units are copied one for one; a sign outside the
// basic plane stays two units.
std::wstring wideOf(const std::string& utf8) {
  const std::u16string wide = utf16OfUtf8(utf8);
  return std::wstring(wide.begin(), wide.end());
}

std::vector<FileFilter> optionsFileFilters() {
  return {{plainText(texts::kOptionsFileFilterName), plainText(texts::kOptionsFileFilterPatterns)},
          {plainText(texts::kMusicFilterAllName), plainText(texts::kMusicFilterAllPatterns)}};
}

void tellRefusal(WindowHandle owner, const GlyphOptionsRefusal& refusal, const std::string& path, const char* caption) {
  MessageBoxW(static_cast<HWND>(owner), wideOf(glyphOptionsRefusalText(refusal, path)).c_str(),
              wideOf(plainText(caption)).c_str(), MB_OK | MB_ICONWARNING);
}

// CutShort is kept apart from NotOpened because only then has a file been created or emptied. A
// file that could not be opened may hold earlier data and must not be deleted.
enum class Writing { Written, NotOpened, CutShort };

Writing writeFile(const std::wstring& path, const std::string& text) {
  // CREATE_ALWAYS empties an existing file; the save chooser has asked about overwriting before.
  // The file is opened with no sharing, so the handle has to be closed, as it is on return, before
  // DeleteFileW() can remove the file.
  const ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.isOpen()) return Writing::NotOpened;
  DWORD written = 0;
  // The count is compared as well: 800 of 1200 bytes written is CutShort even where WriteFile()
  // reports success.
  const bool whole =
      WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
  return whole ? Writing::Written : Writing::CutShort;
}

// The file's bytes, or why they were not read: a file over the largest is
// refused from its size, before anything is read.
std::optional<GlyphOptionsRefusal> readFile(const std::wstring& path, std::string& bytes) {
  const ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  // A path can also name a device or a pipe, which has no file size to test; only disk files go
  // on.
  if (!file.isOpen() || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
      size.QuadPart < 0)
    return GlyphOptionsRefusal{GlyphOptionsFault::Unreadable};
  if (static_cast<std::uint64_t>(size.QuadPart) > kGlyphOptionsFileMaxBytes) {
    GlyphOptionsRefusal refusal{GlyphOptionsFault::TooLarge};
    refusal.sizeBytes = static_cast<std::uint64_t>(size.QuadPart);
    return refusal;
  }
  bytes.assign(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  // An empty file skips the read and counts as read, leaving its zero bytes for
  // readGlyphOptionsFile() to judge. Fewer bytes than the size announced make the file unreadable.
  if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
                         read != bytes.size()))
    return GlyphOptionsRefusal{GlyphOptionsFault::Unreadable};
  return std::nullopt;
}

}  // namespace

bool exportGlyphOptions(WindowHandle owner, const GlyphRainSettings& settings) {
  const std::optional<std::string> path =
      chooseFileToSave(owner, plainText(texts::kExportChooserTitle), optionsFileFilters(),
                       plainText(texts::kOptionsFileSuggestedName), plainText(texts::kOptionsFileExtension));
  if (!path) return false;
  const std::wstring widePath = wideOf(*path);
  const Writing writing = writeFile(widePath, glyphOptionsFileText(settings));
  if (writing == Writing::Written) return true;
  if (writing == Writing::CutShort) DeleteFileW(widePath.c_str());  // no half-written file left behind
  tellRefusal(owner, {GlyphOptionsFault::Unwritable}, *path, texts::kOptionsNotExportedCaption.c_str());
  return false;
}

bool importGlyphOptions(WindowHandle owner, GlyphRainSettings& settings) {
  const std::optional<std::string> path =
      chooseFileToRead(owner, plainText(texts::kImportChooserTitle), optionsFileFilters());
  if (!path) return false;
  std::string bytes;
  std::optional<GlyphOptionsRefusal> refusal = readFile(wideOf(*path), bytes);
  // The bytes are interpreted only if reading gave no refusal, so the first reason found is the
  // one told, and both kinds share the message below.
  if (!refusal) refusal = readGlyphOptionsFile(bytes, settings);
  if (!refusal) return true;
  tellRefusal(owner, *refusal, *path, texts::kOptionsNotImportedCaption.c_str());
  return false;
}
