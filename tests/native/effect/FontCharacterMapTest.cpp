/*
 * Builds font character tables (cmap) byte by byte and checks which glyph number the map reads
 * from them for a sign, with 0 for a sign it lacks. The format functions write one subtable each,
 * cmapOf puts the subtables behind a directory of platform, encoding and offset, and mapOf hands
 * the bytes to the map. The tests share two subtables, one limited to 16-bit signs and one
 * reaching past them. The last test damages such tables by cutting them or changing single bytes.
 */
#include "effect/FontCharacterMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Font tables store numbers with the high byte first, whatever the order of the machine running
// the test.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v >> 16);
  put16(b, v & 0xFFFF);
}

struct Segment {
  std::uint16_t start, end, delta;
  std::vector<std::uint16_t> glyphs;  // empty: the delta alone maps the segment
};

// A format 4 subtable; the last segment must end at 0xFFFF.
Bytes format4(const std::vector<Segment>& segments) {
  Bytes b;
  const auto count = static_cast<std::uint32_t>(segments.size());
  put16(b, 4);
  put16(b, 0);  // length, set below
  put16(b, 0);
  put16(b, 2 * count);
  put16(b, 0), put16(b, 0), put16(b, 0);
  for (const Segment& s : segments) put16(b, s.end);
  put16(b, 0);
  for (const Segment& s : segments) put16(b, s.start);
  for (const Segment& s : segments) put16(b, s.delta);
  // Range offsets point into the glyph list after them.
  std::uint32_t listed = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const Segment& s = segments[i];
    // An offset counts bytes from its own position: over the offsets still to come, itself
    // included, then over the glyphs listed by earlier segments. For the second of three segments
    // with nothing listed before it, that is 2 × (3 - 1) + 0 = 4. Zero means that the segment has
    // no list.
    put16(b, s.glyphs.empty() ? 0 : 2 * (count - i) + 2 * listed);
    listed += static_cast<std::uint32_t>(s.glyphs.size());
  }
  for (const Segment& s : segments)
    for (std::uint16_t g : s.glyphs) put16(b, g);
  // The length is known only now, so it replaces the placeholder in bytes 2 and 3, high byte
  // first.
  b[2] = static_cast<std::uint8_t>(b.size() >> 8);
  b[3] = static_cast<std::uint8_t>(b.size());
  return b;
}

// The sign at start has the given glyph and the following signs count up from it, unlike a
// Segment's delta, which is added to the sign.
struct Group {
  std::uint32_t start, end, glyph;
};

Bytes format12(const std::vector<Group>& groups) {
  Bytes b;
  put16(b, 12);
  put16(b, 0);
  put32(b, static_cast<std::uint32_t>(16 + 12 * groups.size()));
  put32(b, 0);
  put32(b, static_cast<std::uint32_t>(groups.size()));
  for (const Group& g : groups) put32(b, g.start), put32(b, g.end), put32(b, g.glyph);
  return b;
}

struct Subtable {
  std::uint16_t platform, encoding;
  Bytes bytes;
};

Bytes cmapOf(const std::vector<Subtable>& subtables) {
  Bytes b;
  put16(b, 0);
  put16(b, static_cast<std::uint32_t>(subtables.size()));
  // Offsets count from the start of the whole table, so the first subtable lies behind the 4-byte
  // header and 8 bytes for each directory entry.
  std::uint32_t offset = static_cast<std::uint32_t>(4 + 8 * subtables.size());
  for (const Subtable& s : subtables) {
    put16(b, s.platform), put16(b, s.encoding), put32(b, offset);
    offset += static_cast<std::uint32_t>(s.bytes.size());
  }
  for (const Subtable& s : subtables) b.insert(b.end(), s.bytes.begin(), s.bytes.end());
  return b;
}

// Some callers pass a temporary that is gone before glyphOf is asked, so these tests rely on the
// map not needing the bytes after its construction.
FontCharacterMap mapOf(const Bytes& b) { return FontCharacterMap(b.data(), b.size()); }

// Deltas add modulo 65536: 10 - 0x41 wraps to 0xFFC9, and 0x41 + 0xFFC9 comes back to 10. The
// closing segment's delta of 1 takes 0xFFFF to glyph 0 in the same way.
const Bytes kLatin = format4({{0x41, 0x5A, static_cast<std::uint16_t>(10 - 0x41), {}},  // A-Z: glyphs 10 to 35
                              {0x3B1, 0x3B3, 0, {50, 0, 52}},                          // α, (β missing), γ
                              {0xFFFF, 0xFFFF, 1, {}}});
const Bytes kAllPlanes = format12({{0x41, 0x5A, 10}, {0x96E8, 0x96EA, 300}, {0x1F600, 0x1F64F, 1000}});

}  // namespace

// The signs just outside a segment (@, [ and δ) guard its bounds, and U+1F600 must not be cut down
// to 16 bits and looked up as 0xF600.
TEST(FontCharacterMap, TheFirstPlanesMapFindsDeltaAndListedGlyphs) {
  const FontCharacterMap map = mapOf(cmapOf({{3, 1, kLatin}}));
  ASSERT_TRUE(map.knowsAnySign());
  const struct {
    char32_t sign;
    std::uint16_t glyph;
  } cases[] = {{U'A', 10}, {U'Z', 35}, {U'@', 0}, {U'[', 0}, {U'α', 50}, {U'β', 0}, {U'γ', 52}, {U'δ', 0},
               {U'\U0001F600', 0}, {0xFFFF, 0}};
  for (const auto& c : cases) EXPECT_EQ(map.glyphOf(c.sign), c.glyph) << std::hex << static_cast<unsigned>(c.sign);
}

TEST(FontCharacterMap, TheFullPlaneMapIsPreferredAndReachesBeyondTheFirstPlane) {
  for (const auto& order : {std::vector<Subtable>{{3, 1, kLatin}, {3, 10, kAllPlanes}},
                            std::vector<Subtable>{{3, 10, kAllPlanes}, {3, 1, kLatin}}}) {
    const FontCharacterMap map = mapOf(cmapOf(order));
    EXPECT_EQ(map.glyphOf(U'B'), 11);
    EXPECT_EQ(map.glyphOf(U'雨'), 300);
    EXPECT_EQ(map.glyphOf(U'\U0001F600'), 1000);
    EXPECT_EQ(map.glyphOf(U'\U0001F64F'), 1079);
    EXPECT_EQ(map.glyphOf(U'\U0001F650'), 0);
    EXPECT_EQ(map.glyphOf(U'α'), 0) << "the full-plane map alone answers";
  }
}

// Symbol fonts (platform 3, encoding 0) keep their signs from 0xF000 up, so A (0x41) is found at
// 0xF041, which is 0x21 past the segment's start at glyph 3.
TEST(FontCharacterMap, ASymbolFontsSignsAreFoundWhereTheSystemPutsThem) {
  const FontCharacterMap map = mapOf(cmapOf({{3, 0, format4({{0xF020, 0xF07E, static_cast<std::uint16_t>(3 - 0xF020), {}},
                                                              {0xFFFF, 0xFFFF, 1, {}}})}}));
  EXPECT_EQ(map.glyphOf(U' '), 3);
  EXPECT_EQ(map.glyphOf(U'A'), 3 + 0x21);
  EXPECT_EQ(map.glyphOf(0xF041), 3 + 0x21);
  EXPECT_EQ(map.glyphOf(U'α'), 0);
}

// Damaged tables know no sign, or only what their bytes hold, and are never read past their end.
TEST(FontCharacterMap, DamagedTablesAreReadOnlyAsFarAsTheyGo) {
  const Bytes good = cmapOf({{3, 10, kAllPlanes}});
  for (std::size_t size = 0; size < good.size(); ++size) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    const FontCharacterMap map = mapOf(cut);
    EXPECT_FALSE(map.knowsAnySign()) << size;
    EXPECT_EQ(map.glyphOf(U'B'), 0);
  }
  Bytes lying = good;
  // Past the 4-byte header and one 8-byte entry, the count fills bytes 12 to 15 of the subtable.
  // Its low byte turns 3 groups into 255.
  lying[4 + 8 + 12 + 3] = 0xFF;  // the group count far beyond the bytes
  EXPECT_FALSE(mapOf(lying).knowsAnySign());
  Bytes farOffset = good;
  farOffset[8] = 0x7F;  // the subtable's offset past the table's end
  EXPECT_FALSE(mapOf(farOffset).knowsAnySign());
  Bytes listPastTheEnd = cmapOf({{3, 1, kLatin}});
  // Unlike a cut format 12 table, which is refused whole, this one still answers for the entries
  // that remain.
  listPastTheEnd.resize(listPastTheEnd.size() - 2);  // γ's entry is gone
  const FontCharacterMap cut = mapOf(listPastTheEnd);
  EXPECT_EQ(cut.glyphOf(U'α'), 50);
  EXPECT_EQ(cut.glyphOf(U'γ'), 0);
  EXPECT_FALSE(FontCharacterMap(nullptr, 100).knowsAnySign());
  EXPECT_FALSE(mapOf(cmapOf({{1, 0, kLatin}})).knowsAnySign()) << "a Macintosh map is not read";
}
