// Conversions between UTF-8 (how the settings keep texts in any script),
// UTF-16 (what the wide Windows functions take) and code points. Malformed
// input never fails a conversion: a byte or unit that starts no valid sequence
// is skipped, so that a damaged stored value still gives a usable text.
#pragma once
#include <string>
#include <string_view>

std::u32string codePointsOfUtf8(std::string_view utf8);
// The length in bytes of the well-formed sequence that starts at byte `at`,
// its code point in `codePoint`; 0 (and `codePoint` untouched) for a byte
// that starts none, or `at` at or past the end.
std::size_t utf8SequenceAt(std::string_view utf8, std::size_t at, char32_t& codePoint);
std::string utf8Of(std::u32string_view codePoints);
std::u16string utf16Of(std::u32string_view codePoints);
std::u32string codePointsOfUtf16(std::u16string_view utf16);

// The length of the longest start of `utf8` of at most `limit` bytes that
// does not end inside a sequence: a text cut there keeps its first signs whole.
std::size_t utf8CutLength(std::string_view utf8, std::size_t limit);
// The length in bytes of the longest start of `utf8` that takes at most
// `units` UTF-16 units in whole signs (a sign beyond the first plane takes
// two); a byte that starts no valid sign counts as one unit.
std::size_t utf8LengthOfUnits(std::string_view utf8, std::size_t units);

inline std::u16string utf16OfUtf8(std::string_view utf8) { return utf16Of(codePointsOfUtf8(utf8)); }
inline std::string utf8OfUtf16(std::u16string_view utf16) { return utf8Of(codePointsOfUtf16(utf16)); }
