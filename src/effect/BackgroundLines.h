// The falling lines behind the rain: thin vertical strokes in view pixels that
// start at the top edge, one per update at most, until the view holds its share
// of them, and fall at a constant speed until they leave at the bottom edge.
#pragma once
#include <vector>

#include "assets/Vec3.h"
#include "effect/GlyphRainSettings.h"
#include "effect/RandomGenerator.h"

struct LineRecord {
  Vec3 position;  // pixels from the view's bottom left; z stays 0
  Vec3 velocity;  // (0, vy, 0), vy negative, pixels per second
  int length = 0; // the line runs from y up to y + length
};

// The integer part of width × height × fraction, the product taken wider than
// float so that 100 × 100 × 0.0001 stays just below 1.
int countForViewArea(int width, int height, float fraction);

class BackgroundLines {
 public:
  static constexpr float kLinesPerPixel = 0.0001f;

  // settings and random must outlive the lines.
  BackgroundLines(const GlyphRainSettings& settings, RandomGenerator& random) : settings(settings), random(random) {}

  // One update of dt real seconds on a view of width × height pixels: every line
  // falls, those below the bottom edge go, and one new line starts at the top
  // edge while fewer than the view's share exist.
  void advanceLines(float dt, int viewWidth, int viewHeight);

  const std::vector<LineRecord>& lineList() const { return lines; }
  std::vector<LineRecord>& lineList() { return lines; }

 private:
  const GlyphRainSettings& settings;
  RandomGenerator& random;
  std::vector<LineRecord> lines;
};
