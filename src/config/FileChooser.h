// The platform's open-file chooser for a file whose path a setting keeps as a
// text in the system's code page: any name can be picked; the one kept is one
// the code page holds (MusicPathChoice.h, which the music page and the glyph
// picture share). A pick the settings cannot keep is refused with a message
// naming the file, and the earlier choice stays.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/PlatformTypes.h"

struct FileFilter {
  std::string name;      // what the chooser lists
  std::string patterns;  // "*.png;*.bmp"
};

struct FileChooserTexts {
  std::string title;
  std::vector<FileFilter> filters;
  std::string refusedCaption;
  std::string refusedMessage;  // UTF-8, %1 the file's full name
};

// Opens the chooser on `stored` (a path in the code page) and returns the text
// to keep, at most capacity - 1 bytes; none when the user cancels or the pick
// was refused.
std::optional<std::string> chooseStorableFile(WindowHandle owner, const FileChooserTexts& texts,
                                              const std::string& stored, int capacity);

// The platform's choosers of a file that is written or read at once and kept
// nowhere (an export and an import): the full name chosen, in UTF-8; none
// when the user cancels. The save chooser suggests `suggestedName`, adds
// `extension` to a name typed without one and asks before a file is replaced;
// the open chooser takes only an existing file.
std::optional<std::string> chooseFileToSave(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters, const std::string& suggestedName,
                                            const std::string& extension);
std::optional<std::string> chooseFileToRead(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters);

// A text in the system's code page as a wide text (zero bytes inside are kept).
std::wstring widenedFromCodePage(const std::string& text);
