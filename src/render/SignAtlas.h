// The signs an overlay text needs beyond the bitmap font's 96 cells, drawn
// once by the platform's fonts in the font's look (white with coverage as
// alpha, on the font's baseline, at its capital height) and kept in cells of
// a texture of their own, so that a line draws them as quads beside the
// font's. A sign no installed face has is known too, and draws blank.
#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "assets/Texture.h"
#include "render/BitmapFontLooks.h"

// One sign as the platform's fonts drew it: cellsOfSign(sign) cells of
// signCellWidth × signCellHeight texels side by side, coverage 0 to 255, the
// bottom row first; empty when no installed face has the sign.
struct SignPicture {
  char32_t sign = 0;
  std::vector<std::uint8_t> coverage;
};

class SignAtlas {
 public:
  // The texture never grows past this side; signs beyond its room draw blank.
  static constexpr int kLargestSide = 2048;

  explicit SignAtlas(const BitmapFontLook& look) : look_(look) {}

  const BitmapFontLook& look() const { return look_; }
  // Forgets every sign and the texture's pixels.
  void clear();
  bool knows(char32_t sign) const { return pictures_.count(sign) != 0; }
  std::size_t knownCount() const { return pictures_.size(); }

  // Takes the pictures of signs it does not know yet (a picture of the wrong
  // size counts as none) and lays its texture out again with every sign it
  // knows that has ink: the texture is then dirty, and its next bind uploads it.
  void add(std::vector<SignPicture> pictures);

  // Where a sign's cells lie in the texture (s left to right, t bottom to top).
  struct Place {
    float s0, t0, s1, t1;
  };
  // None for a sign it does not know, one without ink, or one beyond the texture's room.
  const Place* placeOf(char32_t sign) const;

  Texture& texture() { return texture_; }

 private:
  void layOut();

  BitmapFontLook look_;
  std::map<char32_t, std::vector<std::uint8_t>> pictures_;  // every known sign, in code order; empty: no ink
  std::unordered_map<char32_t, Place> places_;
  Texture texture_;
};
