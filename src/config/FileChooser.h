// The platform's file choosers. Any name the file system holds can be picked
// and is given whole, in UTF-8: the open chooser of a file whose path a
// setting keeps (the music page and the glyph picture share it), and the
// save and open choosers of a file written or read at once (an export and an
// import).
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
};

// Opens the chooser on `stored` (a UTF-8 path) and returns the chosen path in
// UTF-8, of at most `characters` - 1 UTF-16 units (the chooser takes no
// longer one); none when the user cancels.
std::optional<std::string> chooseFile(WindowHandle owner, const FileChooserTexts& texts, const std::string& stored,
                                      int characters);

// The choosers of a file that is written or read at once and kept nowhere:
// the full name chosen, in UTF-8; none when the user cancels. The save chooser
// suggests `suggestedName`, adds `extension` to a name typed without one and
// asks before a file is replaced; the open chooser takes only an existing file.
std::optional<std::string> chooseFileToSave(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters, const std::string& suggestedName,
                                            const std::string& extension);
std::optional<std::string> chooseFileToRead(WindowHandle owner, const std::string& title,
                                            const std::vector<FileFilter>& filters);
