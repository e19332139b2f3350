// The character map reader on installed fonts' own 'cmap' tables, against
// FreeType's answer for the same code points: Latin, Greek, CJK and signs
// beyond the first plane.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "effect/FontCharacterMap.h"

namespace {

// Reads a big-endian number. A read that would pass the end gives 0, which matches no table tag.
// The first byte is widened before its shift because a byte of 0x80 or more moved up by 24 would
// overflow a signed int.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return at + 4 <= b.size() ? std::uint32_t{b[at]} << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3] : 0;
}

// The bytes of the first face's 'cmap' table of a font file (a collection's first font).
std::vector<std::uint8_t> cmapTableOf(const std::vector<std::uint8_t>& file) {
  std::size_t directory = 0;
  // A collection starts with its own header, and the offset of its first font lies at byte 12. A
  // plain font's directory starts at byte 0.
  if (u32At(file, 0) == 0x74746366) directory = u32At(file, 12);  // 'ttcf'
  if (directory + 12 > file.size()) return {};
  const std::size_t tables = std::uint32_t{file[directory + 4]} << 8 | file[directory + 5];
  for (std::size_t i = 0; i < tables; ++i) {
    // Records of 16 bytes follow the 12-byte header: in a plain font the third one (i = 2) starts
    // at 12 + 32 = 44.
    const std::size_t record = directory + 12 + 16 * i;
    if (u32At(file, record) != 0x636D6170) continue;  // 'cmap'
    // Table offsets count from the start of the file, in a collection too, so the directory's
    // position is not added.
    const std::size_t offset = u32At(file, record + 8), length = u32At(file, record + 12);
    if (offset + length > file.size()) return {};
    return {file.begin() + static_cast<std::ptrdiff_t>(offset), file.begin() + static_cast<std::ptrdiff_t>(offset + length)};
  }
  return {};
}

}  // namespace

TEST(FontCharacterMapFonts, InstalledFontsMapsAgreeWithFreeType) {
  const char* fonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                         "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                         "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                         "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};
  const struct {
    char32_t first, last;
  } ranges[] = {{0x20, 0x24F}, {0x370, 0x52F}, {0x3000, 0x30FF}, {0x4E00, 0x9FFF}, {0x2600, 0x27BF}, {0x1F300, 0x1FAFF}};
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const char* path : fonts) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " (scripts/install-deps.sh installs it)";
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::uint8_t> table = cmapTableOf(file);
    ASSERT_FALSE(table.empty()) << path;
    const FontCharacterMap map(table.data(), table.size());
    ASSERT_TRUE(map.knowsAnySign()) << path;
    FT_Face face = nullptr;
    // Face 0 is the same first font whose table cmapTableOf picked; another index could compare
    // two different maps.
    ASSERT_EQ(FT_New_Face(library, path, 0, &face), 0) << path;
    int known = 0;
    for (const auto& range : ranges)
      for (char32_t c = range.first; c <= range.last; ++c) {
        // FreeType answers 0 for a code point the font lacks, so the reader must agree on missing
        // signs as well as on present ones.
        const FT_UInt expected = FT_Get_Char_Index(face, c);
        ASSERT_EQ(map.glyphOf(c), expected) << path << " U+" << std::hex << static_cast<unsigned>(c);
        known += expected != 0;
      }
    // Without this count a font lacking every tested sign would pass on matching zeros alone.
    EXPECT_GT(known, 100) << path;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}
