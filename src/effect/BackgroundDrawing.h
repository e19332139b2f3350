// The screen-space layers behind the rain: random 2 × 2 noise points and the
// falling background lines, each drawn in a 2D overlay pass over the view's
// pixels (origin at the bottom left). The veil is in BackgroundVeil.h.
#pragma once
#include <vector>

#include "render/GlStateHelpers.h"
#include "effect/BackgroundLines.h"
#include "effect/GlyphRainSettings.h"
#include "effect/RandomGenerator.h"

inline constexpr float kNoisePerPixel = 0.005f;

// Each layer is handed to OpenGL as one vertex array and one draw call: the
// noise alone is thousands of points a frame, each a call of its own when
// drawn one at a time. The arrays are kept between frames, so that a steady
// frame allocates nothing.
class BackgroundDrawing {
 public:
  // The integer part of width × height × fraction random points, new every
  // call; each draws y then x from `random`. The caller sets the point size and colour.
  void drawNoise(GlStateHelpers& gl, int viewWidth, int viewHeight, float fraction, RandomGenerator& random);

  // Every line from its lower end in 0.4 × highlight up to its upper end in
  // 0.3 × base, one pixel wide, the colour shading between the two.
  void drawLines(GlStateHelpers& gl, int viewWidth, int viewHeight, const std::vector<LineRecord>& lines,
                 const ColorRgb& highlight, const ColorRgb& base);

 private:
  struct LineVertex {
    float x, y;
    float r, g, b;
  };
  std::vector<int> noisePoints_;  // x, y of each point
  std::vector<LineVertex> lineVertices_;
};
