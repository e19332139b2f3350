/*
 * Gathers the signs in overlay texts that the atlas lacks, has the source draw them in one call
 * and hands the pictures over together, so the atlas is the only memory between calls.
 */
#include "effect/SignPictures.h"

#include <algorithm>

#include "render/TextCells.h"

namespace {
bool isC1Control(char32_t c) { return c >= 0x80 && c <= 0x9F; }
}  // namespace

std::u32string signsToDraw(const SignAtlas& atlas, std::initializer_list<std::string_view> texts) {
  std::u32string signs;
  for (std::string_view text : texts)
    for (const LineSign& sign : lineSigns(text)) {
      // U+0085 stops here as a control; U+00E9 goes on to the atlas check.
      if (sign.sign < 0x80 || sign.sign == kNoSign || isC1Control(sign.sign) || atlas.knows(sign.sign)) continue;
      // Order of first appearance is kept: "éüé" gives "éü".
      if (signs.find(sign.sign) == std::u32string::npos) signs.push_back(sign.sign);
    }
  return signs;
}

void addMissingSigns(SignAtlas& atlas, SignPictureSource source, std::initializer_list<std::string_view> texts) {
  const std::u32string signs = signsToDraw(atlas, texts);
  // With nothing new, neither the source nor atlas.add runs.
  if (signs.empty()) return;
  std::vector<SignPicture> pictures;
  if (source) source(atlas.look(), signs, pictures);
  // Signs the source left out are known as signs without a picture.
  for (char32_t sign : signs)
    if (std::none_of(pictures.begin(), pictures.end(), [sign](const SignPicture& p) { return p.sign == sign; }))
      pictures.push_back({sign, {}});
  atlas.add(std::move(pictures));
}
