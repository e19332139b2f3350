// What a live preview of the effect's pages must start again for: the
// artwork and the tapes come from the character set (its picture and whether
// it keeps its colours, its font and signs) and the 3D glyph mode, the glow's
// strength is chosen at the context's set-up, and the start-up message shows
// only at a scene's start. Everything else (speeds, density, colours,
// effects) the running scene takes at once from its settings.
#pragma once
#include "effect/GlyphRainSettings.h"

// True when a scene made from `shown` cannot show `wanted` by taking its settings.
bool previewNeedsNewScene(const GlyphRainSettings& shown, const GlyphRainSettings& wanted);
