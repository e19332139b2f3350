/*
 * Both directions go through the UnicodeText conversions; the size of wchar_t picks UTF-16 units
 * or code points at compile time.
 */
#include "base/WideText.h"

#include "base/UnicodeText.h"

std::wstring wideOf(std::string_view utf8) {
  std::wstring wide;
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    const std::u16string units = utf16OfUtf8(utf8);
    wide.assign(units.begin(), units.end());
  } else {
    const std::u32string codePoints = codePointsOfUtf8(utf8);
    wide.assign(codePoints.begin(), codePoints.end());
  }
  return wide;
}

std::string utf8OfWide(std::wstring_view wide) {
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    // Copied because wchar_t and char16_t are distinct types even at equal size.
    const std::u16string units(wide.begin(), wide.end());
    return utf8OfUtf16(units);
  } else {
    const std::u32string codePoints(wide.begin(), wide.end());
    return utf8Of(codePoints);
  }
}
