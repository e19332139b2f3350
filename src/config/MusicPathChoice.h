// Which text the settings keep for the song or playlist the user chose. The
// setting is a text in the system's code page (at most 259 bytes); the chooser
// gives any name. A name the code page cannot hold exactly is kept in its short
// (8.3) form, which opens the same file, when the file's volume has one.
#pragma once
#include <optional>
#include <string>

// What the platform says about a chosen path; MusicPage_win.cpp asks Windows.
class MusicPathPlatform {
 public:
  virtual ~MusicPathPlatform() = default;
  // The path in the system's code page with no character replaced; none when the code page lacks one of them.
  virtual std::optional<std::string> inCodePage(const std::wstring& path) const = 0;
  // The path's short form; none when the volume gives it none.
  virtual std::optional<std::wstring> shortForm(const std::wstring& path) const = 0;
};

// The text to store for the chosen path: the path itself when the code page
// holds it within capacity - 1 bytes, else its short form under the same test;
// none when neither serves (the choice is refused and the setting kept).
std::optional<std::string> storableMusicPath(const std::wstring& chosen, const MusicPathPlatform& platform,
                                             int capacity);
