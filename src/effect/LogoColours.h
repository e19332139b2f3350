// The start-up logo in the rain's colours. Its artwork is drawn in the Classic
// theme's greens (pale at the top like the heads, the tail's green at the
// foot, a dark green glow); in other colours each texel is carried over by the
// one linear map that takes the Classic head and tail colours to the ones in
// use, so that the logo reads as the message and the credit line do, and with
// the Classic colours it stays exactly as drawn.
#pragma once
#include <cstdint>

#include "assets/Texture.h"

// Recolours the logo's texels in place (RGB or RGBA; alpha is kept) for the
// head colour `highlight` and the tail colour `base`, both 0x00BBGGRR as the
// settings keep them. Nothing changes when both are the Classic theme's, or
// when the texture has no pixels.
void recolourLogo(Texture& logo, std::uint32_t highlight, std::uint32_t base);
