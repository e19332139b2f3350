// "Keep the picture's colors" for the "Picture..." set: the picture's signs
// show their own colours, where otherwise each texel is multiplied by the
// glyph's colour (the highlight for a head, the base colour behind it). The
// rain's brightness and fade still apply: the glyph's colour then gives only
// its brightness, the largest of its channels, as a grey, and its opacity
// fades as ever.
#pragma once
#include <algorithm>

// The grey level that stands for a glyph colour whose channels are red, green and blue.
inline float keptColourLevel(float red, float green, float blue) { return std::max({red, green, blue}); }
