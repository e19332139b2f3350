// Lines of text drawn with the bitmap font: each character one textured quad,
// one unit wide and high, whose texture coordinates pick its cell in the
// 12 × 8 font picture; a whole line is one mesh and one draw call. The caller
// binds the font texture, sets the colour and the projection.
#pragma once
#include <cstdint>
#include <string_view>

#include "render/RenderContext.h"

// For each character code 0 to 127, the texture coordinates (s, t) of its
// quad's corners: lower left, lower right, upper right, upper left. Codes
// without a cell keep zeros (a blank cell that still takes its place).
struct GlyphCellTable {
  static constexpr int kCodes = 128;
  static constexpr int kCorners = 4;
  float corners[kCodes][kCorners][2];
};

// The character drawn with each of the font's 96 cells, by cell.
extern const char kFontCellCharacters[96];

// Built on first use and kept for the life of the process.
const GlyphCellTable& glyphCellTable();

namespace textflags {
inline constexpr unsigned kCentre = 1u << 0;     // centre the line on x
inline constexpr unsigned kAlignEnd = 1u << 1;   // end the line at x
}  // namespace textflags

// Fills `line` with the quads of `text`: kind quads, positions and texture
// coordinates, indices 0 .. 4n − 1, z = 0, corners counter-clockwise from the
// lower left. kResultFalse for an empty text.
[[nodiscard]] ResultCode buildTextMesh(Mesh& line, float x, float y, unsigned flags, std::string_view text);

// Draws `text` as it stands, its lower left corner at (x, y) before the
// alignment the flags ask for; codes above 127 draw blank; at most 1,023
// characters are drawn. kResultFalse for an
// empty line (nothing drawn), else drawMesh's result.
[[nodiscard]] ResultCode drawTextLine(RenderContext& context, float x, float y, unsigned flags, std::string_view text);

// Formats the line like printf (cut at 1,023 characters), then drawTextLine.
// Never pass text from outside as the format: use "%s" or drawTextLine.
#if defined(__GNUC__)
#define GLYPHRAIN_PRINTF_FORMAT(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define GLYPHRAIN_PRINTF_FORMAT(formatIndex, firstArgument)
#endif
[[nodiscard]] ResultCode drawText(RenderContext& context, float x, float y, unsigned flags, const char* format, ...)
    GLYPHRAIN_PRINTF_FORMAT(5, 6);
