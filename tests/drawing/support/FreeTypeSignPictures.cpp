/*
 * Renders each requested sign to one coverage byte per texel, in a picture exactly as large as the
 * cells it takes. The entry function opens the fonts and derives one em from the first that
 * opened; each sign then goes to the first font holding it, where a helper renders, shrinks if
 * needed and places the ink. Pictures come back in the order of the signs.
 */
#include "support/FreeTypeSignPictures.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "render/TextCells.h"

namespace {

constexpr const char* kLatinRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kWideSigns = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::vector<std::uint8_t> pictureOf(FT_Face face, char32_t sign, double em, const BitmapFontLook& look) {
  const int cells = cellsOfSign(sign);
  const int width = cells * signCellWidth(look), height = signCellHeight(look);
  const double roomX = width - 2 * look.marginTexels, roomY = height - 2 * look.marginTexels;
  // The ink's size at the em, then the em that keeps it inside the room.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(em))) != 0) return {};
  if (FT_Load_Char(face, sign, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
  const FT_Bitmap* bitmap = &face->glyph->bitmap;
  // Only ever shrinks: ink 50 wide in room for 40 gives 0.8, so an em of 60 becomes 48. The 1u
  // floors keep a blank sign, such as a space, from dividing by zero.
  const double fit = std::min({1.0, roomX / std::max(1u, bitmap->width), roomY / std::max(1u, bitmap->rows)});
  if (fit < 1.0) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::floor(em * fit))) != 0) return {};
    if (FT_Load_Char(face, sign, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    bitmap = &face->glyph->bitmap;
  }
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
  const int baselineFromTop = static_cast<int>(std::lround(height - look.baselineShare * height));
  int top = baselineFromTop - face->glyph->bitmap_top;
  const int rows = static_cast<int>(bitmap->rows), columns = static_cast<int>(bitmap->width);
  const int margin = static_cast<int>(look.marginTexels);
  // The bottom margin is applied first, so the top margin wins if both cannot be kept.
  if (top + rows > height - margin) top = height - margin - rows;
  if (top < margin) top = margin;
  const int left = (width - columns) / 2;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cx >= width || cy < 0 || cy >= height) continue;
      // Rows are stored bottom first: with height 40, cy 0 lands in row 39.
      coverage[static_cast<std::size_t>(height - 1 - cy) * width + cx] = bitmap->buffer[y * bitmap->pitch + x];
    }
  return coverage;
}

}  // namespace

void freeTypeSignPictures(const BitmapFontLook& look, const std::u32string& signs, std::vector<SignPicture>& pictures) {
  pictures.clear();
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return;
  std::vector<FT_Face> faces;
  for (const char* path : {look.weight >= 700 ? kLatinBold : kLatinRegular, kWideSigns}) {
    FT_Face face = nullptr;
    // A font that fails to open is skipped, so faces[0] may be the wide one.
    if (FT_New_Face(library, path, 0, &face) == 0) faces.push_back(face);
  }
  double capitalShare = 0.73;
  if (!faces.empty())
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(faces[0], FT_SFNT_OS2)); os2 && os2->sCapHeight > 0)
      capitalShare = static_cast<double>(os2->sCapHeight) / faces[0]->units_per_EM;
  // For example, 22 texels at a share of 0.73 give an em of about 30.1.
  const double em = look.capitalTexels / capitalShare;
  for (char32_t sign : signs) {
    // A sign no font holds still gets an entry, with empty coverage.
    SignPicture picture{sign, {}};
    for (FT_Face face : faces)
      if (FT_Get_Char_Index(face, sign) != 0) {
        picture.coverage = pictureOf(face, sign, em, look);
        break;
      }
    pictures.push_back(std::move(picture));
  }
  for (FT_Face face : faces) FT_Done_Face(face);
  FT_Done_FreeType(library);
}
