// The sizes and rules both ways of drawing the flat pass share: how large a
// glyph and its spark are, how bright a spark is, and which glyphs are drawn.
#pragma once
#include "effect/GlyphRecord.h"

inline constexpr float kGlyphHalfSize = 5.0f;   // a glyph is one 10-unit cell of a flat stream
inline constexpr float kSparkHalfSize = 20.0f;
inline constexpr float kSparkShare = 0.5f;      // of the glyph's brightness

// A glyph still waiting to enter is hidden. One of brightness 0 or less (the
// upper half of every stream) would blend in at no opacity, its spark too:
// leaving it out draws the same picture with half the draw calls.
inline bool isShownGlyph(const GlyphRecord& glyph) { return glyph.delay <= 0 && glyph.brightness > 0.0f; }

// Which glyphs a pass draws: all, or only the streams' heads with their
// sparks (the glow's bright pass).
enum class GlyphSelection { All, Heads };
inline bool isSelectedGlyph(const GlyphRecord& glyph, GlyphSelection selection) {
  return selection == GlyphSelection::All || glyph.head != 0;
}

// Blending at `opacity` moves a channel by at most the opacity itself (from 1
// to a black texel, or from 0 to a white one). Below half of one 8-bit step
// the frame rounds to what it was, so the batched passes leave such a glyph or
// spark out; the glyph-by-glyph reference still draws it.
inline constexpr float kLeastVisibleOpacity = 0.5f / 255.0f;
inline bool mayChangeFrame(float opacity) { return opacity >= kLeastVisibleOpacity; }
