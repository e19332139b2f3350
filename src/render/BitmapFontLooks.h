// How the two bitmap fonts are drawn: the artwork tool draws their textures
// by these (tools/artwork/Fonts.cpp), and the signs beyond their 96 cells are
// drawn in the same look when a text needs them (render/SignAtlas.h).
#pragma once

struct BitmapFontLook {
  int textureSide;       // texels; each of the 12 × 8 cells a twelfth of it across and an eighth up
  double capitalTexels;  // a capital letter's height
  double baselineShare;  // the baseline's height above the cell's foot, as a share of the cell's height
  double marginTexels;   // kept clear inside every cell, so that filtering never reaches a neighbour
  int weight;            // of the face the further signs are drawn from: 400 regular, 700 bold
  bool capitals;         // every letter shows its capital, as the font's small-letter cells do
};

// The start-up message and its caption: a bold display face of capitals.
inline constexpr BitmapFontLook kMessageFontLook{512, 40.0, 0.2, 2.0, 700, true};
// The date and time, the frame rate and the run's notice: a plain sans-serif face.
inline constexpr BitmapFontLook kOverlayFontLook{256, 19.0, 0.22, 1.0, 400, false};

// A further sign's cell in whole texels: the font's cell, its width rounded
// (at most a texel and a half narrower or wider in a few hundred).
inline constexpr int signCellWidth(const BitmapFontLook& look) { return (2 * look.textureSide + 12) / 24; }
inline constexpr int signCellHeight(const BitmapFontLook& look) { return look.textureSide / 8; }
