// One glyph of a falling stream. A stream's glyphs are made together by one
// spawn and share column, depth, step period and spacing; the drawing reads
// every field below in the glyph list's order.
#pragma once
#include <cstdint>

#include "assets/Vec3.h"
#include "effect/GlyphRainSettings.h"

struct GlyphRecord {
  Vec3 position;               // scene units
  Vec3 velocity;               // (0, 0, zoom speed at spawn); only z moves the glyph
  float angle = 0.0f;          // about the vertical axis, radians
  float spin = 0.0f;           // radians per scaled second
  ColorRgb color;              // the highlight colour for a stream's head, the base colour for the rest
  float brightness = 0.0f;     // opacity used for drawing; 0 or less leaves no mark
  float initialBrightness = 0.0f;
  float stepPeriod = 0.0f;     // scaled seconds per step, shared by the stream
  float stepTimer = 0.0f;      // scaled seconds gathered towards the next step
  float stepDelta = 0.0f;      // change of y per step: minus the stream's spacing
  float sortKey = 0.0f;        // squared distance from the origin at spawn, never updated
  float changeTimer = 0.0f;    // scaled seconds until the glyph jumps to a new tape place
  std::int8_t code = 0;        // glyph texture cell of a flat glyph
  std::uint8_t solid = 0;      // 1: drawn as a glyph mesh
  std::uint8_t spark = 0;      // non-zero: a spark around the glyph (heads only; 1 and 2 look alike)
  std::uint8_t head = 0;       // 1: the first glyph of its stream, in the highlight colour (it glows)
  int tapeStep = 0;            // steps taken, added to tapeIndex to read the tapes
  int tapeIndex = 0;           // base place in the tapes
  int delay = 0;               // steps still to wait before the glyph is shown; shown at 0 or less
  int age = 0;                 // steps taken, compared with lifeSteps
  int lifeSteps = 0;           // steps after which the glyph is removed
};
