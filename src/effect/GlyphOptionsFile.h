// The glyph options as a small UTF-8 text file that a person can read, edit
// and send: a first line naming the format and its version, then one line
// "name = value" per option, by readable names and words that never depend on
// the program's language (colours as #RRGGBB, texts in double quotes). Reading
// it back checks every value against the limits the settings themselves keep
// (the rows' ranges, lists and text sizes) and takes the file whole or not at
// all. The picture of the "Picture..." set is a path on one computer, and
// names its user's folders, so it is not written and a read keeps it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "effect/GlyphRainSettings.h"

// The version this program writes, and the latest it reads.
inline constexpr int kGlyphOptionsFileVersion = 1;
// A file of glyph options is a few hundred bytes; anything past this is no such file.
inline constexpr std::size_t kGlyphOptionsFileMaxBytes = 64 * 1024;

// The file's text for `settings`, lines ended CR LF. A value no option can
// take (a hand-edited stored one) is written as the run takes it: numbers
// kept to their ranges, a list number no entry has as the entry it is read as.
std::string glyphOptionsFileText(const GlyphRainSettings& settings);

enum class GlyphOptionsFault {
  Unwritable,      // the file could not be written (found by the caller)
  Unreadable,      // the file could not be opened or read (found by the caller)
  TooLarge,        // sizeBytes over kGlyphOptionsFileMaxBytes
  NotOptions,      // the first line is not the format's
  LaterVersion,    // version names a later format
  NotUtf8,         // line
  NotNameValue,    // line
  UnknownName,     // line, name as written
  NameAgain,       // line, option, earlierLine
  NotOnOff,        // line, option
  NotAWord,        // line, option
  NotANumber,      // line, option
  NotAWholeNumber, // line, option
  NotAColor,       // line, option
  NotAText,        // line, option
  TextTooLong,     // line, option, sizeBytes: the bytes of UTF-8 of a text limited by them
  TextTooManyCharacters,  // line, option, sizeBytes: the characters (UTF-16 units) of a message line
};

// Why a file was not taken, with what its message names.
struct GlyphOptionsRefusal {
  GlyphOptionsFault fault;
  int line = 0;             // from 1
  int option = -1;          // the option's place in the file's order
  int earlierLine = 0;
  std::uint64_t sizeBytes = 0;
  std::string name = {};    // UnknownName: as the file writes it; LaterVersion: the version as written
};

// Reads a file's bytes. On success `settings` takes every option the file
// gives; an option the file leaves out (a file of an earlier version, or one
// trimmed by hand) takes its default, or the value of the designed look the
// file names, so that one file gives the same rain on every computer whatever
// was set there before; the picture's path stays, and the colours are unpacked. On a refusal `settings` is left as it was.
// A byte order mark, CR LF or LF line ends, blank lines and lines starting
// with # are taken; names and words in any case.
[[nodiscard]] std::optional<GlyphOptionsRefusal> readGlyphOptionsFile(std::string_view bytes,
                                                                      GlyphRainSettings& settings);

// The value numbers of the settings a file holds, in the file's order, one
// line each after the first; every other row of glyphRainSettingsTable() is
// left out of the file on purpose (only the picture's path).
std::span<const int> glyphOptionsFileNumbers();

// The message for a refusal: whole sentences naming the file (`fileName`, its
// full name), the line and what is wrong, then that nothing was changed (for
// a read) or that nothing was written.
std::string glyphOptionsRefusalText(const GlyphOptionsRefusal& refusal, std::string_view fileName);
