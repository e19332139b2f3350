#include "base/UnicodeText.h"

namespace {

bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The length of the sequence a lead byte starts, 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t utf8SequenceAt(std::string_view utf8, std::size_t at, char32_t& codePoint) {
  if (at >= utf8.size()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const int length = sequenceLength(lead);
  if (length == 0 || at + length > utf8.size()) return 0;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms decode below the least value of their length.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || !isScalarValue(c)) return 0;
  codePoint = c;
  return static_cast<std::size_t>(length);
}

std::u32string codePointsOfUtf8(std::string_view utf8) {
  std::u32string result;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t length = utf8SequenceAt(utf8, i, c);
    if (length == 0) {
      ++i;
      continue;
    }
    result.push_back(c);
    i += length;
  }
  return result;
}

std::size_t utf8CutLength(std::string_view utf8, std::size_t limit) {
  if (limit >= utf8.size()) return utf8.size();
  // The lead byte of the sequence the cut falls in, if any: at most three
  // continuation bytes back.
  std::size_t lead = limit;
  while (lead > 0 && limit - lead < 3 && (static_cast<unsigned char>(utf8[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0) return limit;
  const int length = sequenceLength(static_cast<unsigned char>(utf8[lead - 1]));
  return length > 1 && lead - 1 + static_cast<std::size_t>(length) > limit ? lead - 1 : limit;
}

std::size_t utf8LengthOfUnits(std::string_view utf8, std::size_t units) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t length = static_cast<std::size_t>(sequenceLength(static_cast<unsigned char>(utf8[i])));
    const bool whole = length > 0 && i + length <= utf8.size() && codePointsOfUtf8(utf8.substr(i, length)).size() == 1;
    const std::size_t taken = whole ? length : 1;
    const std::size_t needed = whole && length == 4 ? 2 : 1;
    if (needed > units) break;
    units -= needed;
    i += taken;
  }
  return i;
}

std::string utf8Of(std::u32string_view codePoints) {
  std::string result;
  for (char32_t c : codePoints) {
    if (!isScalarValue(c)) continue;
    if (c < 0x80) {
      result.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      result.push_back(static_cast<char>(0xC0 | (c >> 6)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      result.push_back(static_cast<char>(0xE0 | (c >> 12)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | (c >> 18)));
      result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return result;
}

std::u16string utf16Of(std::u32string_view codePoints) {
  std::u16string result;
  for (char32_t c : codePoints) {
    if (!isScalarValue(c)) continue;
    if (c < 0x10000) {
      result.push_back(static_cast<char16_t>(c));
    } else {
      result.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return result;
}

std::u32string codePointsOfUtf16(std::u16string_view utf16) {
  std::u32string result;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      result.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (unit < 0xD800 || unit > 0xDFFF) {
      result.push_back(unit);
    }  // a lone surrogate is skipped
  }
  return result;
}
