// The hallucinogenic veil: instead of clearing, each frame lays the background
// colour at 20 % opacity over the old picture, so moving glyphs leave trails
// that fade by a fifth per frame.
#pragma once
#include "render/GlStateHelpers.h"
#include "effect/GlyphRainSettings.h"

inline constexpr float kVeilOpacity = 0.2f;

// One full-view quad in `background` at kVeilOpacity, blended over; the enable
// state and projection are restored afterwards, the model-view matrix is identity.
void drawVeil(GlStateHelpers& gl, const ColorRgb& background);
