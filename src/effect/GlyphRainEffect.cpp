#include "effect/GlyphRainEffect.h"

GlyphRainEffect::GlyphRainEffect() { setDefaults(nullptr, 0); }

GlyphRainEffect::~GlyphRainEffect() = default;
