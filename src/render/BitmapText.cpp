/*
 * Turns a string into a mesh of textured quads and hands it to the render context. drawText
 * formats into a stack buffer, drawTextLine owns the mesh for one call, and buildTextMesh fills it
 * from a table of texture corners computed once. A result other than kResultOk stops the chain
 * before anything is drawn.
 */
#include "render/BitmapText.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <algorithm>

namespace {

constexpr int kFormatBufferBytes = 1024;
constexpr int kColumns = 12;
constexpr int kRows = 8;

GlyphCellTable buildGlyphCellTable() {
  GlyphCellTable table{};
  const float w = 1.0f / kColumns;
  const float h = 1.0f / kRows;
  for (int i = 0; i < 96; ++i) {
    const float cell = static_cast<float>(i) * w;
    float rowPart = 0.0f;
    // Splits i / 12 into the column (fraction) and the row (whole part). Cell 33, the letter A,
    // gives 2.75: s0 = 0.75 and row 2, so tTop = 1 - 2/8 = 0.75 and tBottom = 0.625. Rows count
    // down from the top, while t grows upwards.
    const float s0 = std::modf(cell, &rowPart);
    float unused = 0.0f;
    const float tTop = 1.0f - std::modf(rowPart * h, &unused);
    const float tBottom = tTop - h;
    const float s1 = s0 + w;
    auto& entry = table.corners[static_cast<unsigned char>(kFontCellCharacters[i])];
    entry[0][0] = s0, entry[0][1] = tBottom;
    entry[1][0] = s1, entry[1][1] = tBottom;
    entry[2][0] = s1, entry[2][1] = tTop;
    entry[3][0] = s0, entry[3][1] = tTop;
  }
  return table;
}

}  // namespace

// Cells 0 to 63: codes 32 to 95; then the apostrophe again, a to z, the
// braces and bar, the double quote again and the tilde. A character listed
// twice draws with its later cell.
const char kFontCellCharacters[96] = {
    ' ', '!', '"', '#', '$', '%', '&', '\'', '(', ')', '*', '+', ',', '-', '.', '/',
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ':', ';', '<', '=', '>', '?',
    '@', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
    'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '[', '\\', ']', '^', '_',
    '\'', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
    'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '{', '|', '}', '"', '~',
};

const GlyphCellTable& glyphCellTable() {
  static const GlyphCellTable table = buildGlyphCellTable();
  return table;
}

ResultCode buildTextMesh(Mesh& line, float x, float y, unsigned flags, std::string_view text) {
  const GlyphCellTable& table = glyphCellTable();
  if (text.empty()) return kResultFalse;
  if (text.size() > static_cast<std::size_t>(kFormatBufferBytes - 1)) text = text.substr(0, kFormatBufferBytes - 1);
  const auto n = static_cast<std::int32_t>(text.size());

  // n is between 1 and 1,023 here, so 4 * n cannot overflow. Quads share no corners, hence the
  // plain counting indices.
  ResultCode result = line.setPrimitives(PrimitiveKind::Quads, n);
  if (succeeded(result)) result = line.allocateVertices(4 * n, false, true, false, false);
  if (failed(result)) return result;
  for (std::int32_t i = 0; i < 4 * n; ++i) line.indices[i] = static_cast<std::uint32_t>(i);

  // Each character is one unit wide, so n is also the line's width: ten characters at x = 0 start
  // at -5 centred or at -10 end-aligned. With both flags set the shifts add up.
  if (flags & textflags::kCentre) x -= 0.5f * static_cast<float>(n);
  if (flags & textflags::kAlignEnd) x -= static_cast<float>(n);

  for (std::int32_t j = 0; j < n; ++j) {
    // Without the cast, a char above 127 could be negative where char is signed and pass the range
    // test below. Such codes take entry 0, which has no cell.
    const unsigned char code = static_cast<unsigned char>(text[j]);
    const auto& corners = table.corners[code < GlyphCellTable::kCodes ? code : 0];
    const float left = x + static_cast<float>(j);
    const float right = left + 1.0f;
    (void)line.setVertex(4 * j + 0, corners[0][0], corners[0][1], left, y, 0.0f);
    (void)line.setVertex(4 * j + 1, corners[1][0], corners[1][1], right, y, 0.0f);
    (void)line.setVertex(4 * j + 2, corners[2][0], corners[2][1], right, y + 1.0f, 0.0f);
    (void)line.setVertex(4 * j + 3, corners[3][0], corners[3][1], left, y + 1.0f, 0.0f);
  }
  return kResultOk;
}

ResultCode drawTextLine(RenderContext& context, float x, float y, unsigned flags, std::string_view text) {
  Mesh line;
  const ResultCode built = buildTextMesh(line, x, y, flags, text);
  if (built != kResultOk) return built;
  return context.drawMesh(&line);
}

ResultCode drawText(RenderContext& context, float x, float y, unsigned flags, const char* format, ...) {
  if (!format) return kResultFalse;
  char buffer[kFormatBufferBytes];
  va_list arguments;
  va_start(arguments, format);
  const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (written <= 0) return kResultFalse;
  // vsnprintf returns the length the full text would have had, so 1,500 is cut to the 1,023
  // characters the buffer really holds.
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1);
  return drawTextLine(context, x, y, flags, std::string_view(buffer, length));
}
