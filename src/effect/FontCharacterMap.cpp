#include "effect/FontCharacterMap.h"

namespace {

std::uint32_t u16At(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0] << 8 | p[1]); }
std::uint32_t u32At(const std::uint8_t* p) { return u16At(p) << 16 | u16At(p + 2); }

// How much a subtable is wanted: the higher the better; 0 for one that cannot be used.
int preferenceOf(std::uint32_t platform, std::uint32_t encoding, std::uint32_t format) {
  const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
  if (format == 12 && unicode) return 4;
  if (format == 4 && unicode) return 3;
  if (format == 4 && platform == 3 && encoding == 0) return 2;  // symbol
  return 0;
}

}  // namespace

FontCharacterMap::FontCharacterMap(const std::uint8_t* table, std::size_t size) {
  if (!table || size < 4) return;
  const std::size_t records = u16At(table + 2);
  if (4 + records * 8 > size) return;
  int best = 0;
  std::size_t bestOffset = 0, bestLength = 0;
  bool bestSymbol = false;
  for (std::size_t i = 0; i < records; ++i) {
    const std::uint8_t* record = table + 4 + i * 8;
    const std::size_t offset = u32At(record + 4);
    if (offset > size || size - offset < 8) continue;
    const std::uint8_t* sub = table + offset;
    const std::uint32_t format = u16At(sub);
    std::size_t length = 0;
    if (format == 4) {
      // Its 16-bit length is often wrong in large fonts (kept modulo 65536):
      // the subtable may use what the table holds after it.
      length = size - offset;
      const std::size_t segments = u16At(sub + 6) / 2;
      if (size - offset < 16 || 16 + segments * 8 > length) continue;
    } else if (format == 12) {
      if (size - offset < 16) continue;
      length = u32At(sub + 4);
      if (length < 16 || (length - 16) / 12 < u32At(sub + 12)) continue;
    } else {
      continue;
    }
    if (length > size - offset) continue;
    const int preference = preferenceOf(u16At(record), u16At(record + 2), format);
    if (preference > best) {
      best = preference;
      bestOffset = offset;
      bestLength = length;
      bestSymbol = preference == 2;
    }
  }
  if (best == 0) return;
  bytes_.assign(table + bestOffset, table + bestOffset + bestLength);
  format_ = static_cast<int>(u16At(bytes_.data()));
  symbol_ = bestSymbol;
}

std::uint16_t FontCharacterMap::glyphOf(char32_t codePoint) const {
  const auto code = static_cast<std::uint32_t>(codePoint);
  if (format_ == 12) return glyphInFormat12(code);
  if (format_ != 4) return 0;
  const std::uint16_t glyph = glyphInFormat4(code);
  // A symbol font keeps its signs at U+F000 and up, where the system looks for the first 256.
  if (glyph == 0 && symbol_ && code <= 0xFF) return glyphInFormat4(0xF000 + code);
  return glyph;
}

std::uint16_t FontCharacterMap::glyphInFormat4(std::uint32_t code) const {
  if (code > 0xFFFF) return 0;
  const std::uint8_t* sub = bytes_.data();
  const std::size_t length = bytes_.size();
  const std::size_t segments = u16At(sub + 6) / 2;
  const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                    rangeOffsets = deltas + 2 * segments;
  // The segments are sorted by their end: the first that ends at or after the code.
  std::size_t low = 0, high = segments;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (u16At(sub + ends + 2 * middle) < code) low = middle + 1;
    else high = middle;
  }
  if (low >= segments) return 0;
  const std::uint32_t start = u16At(sub + starts + 2 * low);
  if (code < start) return 0;
  const std::uint32_t delta = u16At(sub + deltas + 2 * low);
  const std::size_t rangeOffsetAt = rangeOffsets + 2 * low;
  const std::uint32_t rangeOffset = u16At(sub + rangeOffsetAt);
  if (rangeOffset == 0) return static_cast<std::uint16_t>((code + delta) & 0xFFFF);
  // The glyph list entry rangeOffset bytes past the offset's own place, one entry per code of the segment.
  const std::size_t entry = rangeOffsetAt + rangeOffset + 2 * (code - start);
  if (entry + 2 > length) return 0;
  const std::uint32_t glyph = u16At(sub + entry);
  return glyph == 0 ? 0 : static_cast<std::uint16_t>((glyph + delta) & 0xFFFF);
}

std::uint16_t FontCharacterMap::glyphInFormat12(std::uint32_t code) const {
  const std::uint8_t* sub = bytes_.data();
  const std::size_t groups = u32At(sub + 12);
  // The groups are sorted by their start: the last that starts at or before the code.
  std::size_t low = 0, high = groups;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (u32At(sub + 16 + 12 * middle) <= code) low = middle + 1;
    else high = middle;
  }
  if (low == 0) return 0;
  const std::uint8_t* group = sub + 16 + 12 * (low - 1);
  const std::uint32_t start = u32At(group), end = u32At(group + 4);
  if (code > end) return 0;
  const std::uint64_t glyph = std::uint64_t{u32At(group + 8)} + (code - start);
  return glyph > 0xFFFF ? 0 : static_cast<std::uint16_t>(glyph);
}
