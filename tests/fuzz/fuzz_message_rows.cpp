// The overlays' reading of a message line on any bytes (a hand-edited 000_114
// or 000_115): its signs cover every byte once, in order; its rows, on views
// of several shapes, are views into the lines that start and end on whole
// signs and lose no sign but spaces; its quads stay within the cells the line
// takes, each with texture coordinates inside the texture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "effect/OverlayPlacement.h"
#include "render/SignText.h"
#include "render/TextCells.h"

namespace {

// Every sign but the spaces, with the bytes they stand for.
std::string withoutSpaces(std::string_view text) {
  std::string kept;
  for (const LineSign& sign : lineSigns(text))
    if (sign.sign != U' ') kept += text.substr(sign.at, sign.bytes);
  return kept;
}

bool inside(std::string_view row, std::string_view line) {
  return row.data() >= line.data() && row.data() + row.size() <= line.data() + line.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\n');
  const std::string_view line1 = bytes.substr(0, split);
  const std::string_view line2 = split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);

  std::size_t covered = 0;
  for (const LineSign& sign : lineSigns(line1)) {
    if (sign.at != covered || sign.bytes < 1 || sign.bytes > 4 || (sign.cells != 1 && sign.cells != 2)) std::abort();
    covered += sign.bytes;
  }
  if (covered != line1.size()) std::abort();

  for (const auto& [width, height] : {std::pair{1024, 768}, {1080, 1920}, {2560, 1080}}) {
    const MessageRows rows = messageRows(line1, line2, true, width, height);
    if (!(rows.cellScale > 0.0f) || rows.cellScale > 1.0f) std::abort();
    std::string kept;
    for (std::string_view row : rows.rows) {
      if (!inside(row, line1) && !inside(row, line2)) std::abort();
      const std::string_view line = inside(row, line1) ? line1 : line2;
      // A row starts and ends where a sign of its line does.
      const std::size_t start = static_cast<std::size_t>(row.data() - line.data());
      bool startsOnSign = start == 0 || start == line.size(), endsOnSign = start + row.size() == line.size();
      for (const LineSign& sign : lineSigns(line)) {
        startsOnSign = startsOnSign || sign.at == start;
        endsOnSign = endsOnSign || sign.at == start + row.size();
      }
      if (!startsOnSign || !endsOnSign) std::abort();
      kept += withoutSpaces(row);
    }
    if (kept != withoutSpaces(line1) + withoutSpaces(line2)) std::abort();
  }

  // The quads of the first line, with the atlas knowing its first signs beyond the font's.
  SignAtlas atlas(kOverlayFontLook);
  std::vector<SignPicture> pictures;
  for (const LineSign& sign : lineSigns(line1))
    if (sign.sign >= 0x80 && sign.sign != kNoSign && pictures.size() < 8)
      pictures.push_back({sign.sign, std::vector<std::uint8_t>(static_cast<std::size_t>(sign.cells) *
                                                                   signCellWidth(kOverlayFontLook) *
                                                                   signCellHeight(kOverlayFontLook), 1)});
  atlas.add(pictures);
  Mesh font, signs;
  if (buildSignTextMeshes(font, signs, atlas, 0.0f, 0.0f, 0, line1) == kResultOk) {
    const float cells = static_cast<float>(cellsOfText(line1));
    for (const Mesh* mesh : {&font, &signs})
      for (int i = 0; i < mesh->positions.size(); i += 3)
        if (mesh->positions[i] < 0.0f || mesh->positions[i] > cells) std::abort();
    for (int i = 0; i < signs.texCoords.size(); ++i)
      if (signs.texCoords[i] < 0.0f || signs.texCoords[i] > 1.0f) std::abort();
  }
  return 0;
}
