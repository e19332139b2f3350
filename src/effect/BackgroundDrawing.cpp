/*
 * Draws the noise points and the background lines in immediate mode. Both functions open a 2D
 * pass, switch off the state that would alter flat primitives, send vertices in view pixels and
 * close the pass. Noise positions are drawn from the random generator on the spot, while lines are
 * read from records that stay unchanged.
 */
#include "effect/BackgroundDrawing.h"

#include "base/OpenGL.h"

namespace {
constexpr float kLowerEndShare = 0.4f;  // of the highlight colour, at the bright leading end
constexpr float kUpperEndShare = 0.3f;  // of the base colour

// Inside a begin2D pass: nothing but flat, untextured, opaque primitives.
void disableSceneState(GlStateHelpers& gl) {
  glLoadIdentity();
  gl.setEnabled(GL_TEXTURE_2D, false);
  gl.setEnabled(GL_DEPTH_TEST, false);
  gl.setEnabled(GL_LIGHTING, false);
  gl.setEnabled(GL_BLEND, false);
  gl.setEnabled(GL_ALPHA_TEST, false);
}

ColorRgb scaled(const ColorRgb& color, float factor) {
  return {color.red * factor, color.green * factor, color.blue * factor};
}
}  // namespace

void drawNoise(GlStateHelpers& gl, int viewWidth, int viewHeight, float fraction, RandomGenerator& random) {
  gl.begin2D(static_cast<float>(viewWidth), static_cast<float>(viewHeight));
  disableSceneState(gl);
  // The product is cut, not rounded: 1000 × 800 at 0.005f gives 3999, because the float lies just
  // below 0.005.
  const int count = countForViewArea(viewWidth, viewHeight, fraction);
  glBegin(GL_POINTS);
  for (int i = 0; i < count; ++i) {
    // Two statements fix the order of the draws; as arguments of one call it would be unspecified.
    const int y = random.randomInt(0, viewHeight);
    const int x = random.randomInt(0, viewWidth);
    glVertex2i(x, y);
  }
  glEnd();
  gl.end2D();
}

void drawLines(GlStateHelpers& gl, int viewWidth, int viewHeight, const std::vector<LineRecord>& lines,
               const ColorRgb& highlight, const ColorRgb& base) {
  gl.begin2D(static_cast<float>(viewWidth), static_cast<float>(viewHeight));
  disableSceneState(gl);
  // Sizes and smoothing must be set before glBegin, since OpenGL rejects such changes between
  // glBegin and glEnd.
  glPointSize(1.0f);
  glLineWidth(1.0f);
  gl.setEnabled(GL_POINT_SMOOTH, false);
  gl.setEnabled(GL_LINE_SMOOTH, false);
  const ColorRgb lower = scaled(highlight, kLowerEndShare);
  const ColorRgb upper = scaled(base, kUpperEndShare);
  glBegin(GL_LINES);
  for (const LineRecord& line : lines) {
    // A vertex takes the colour current when it is sent, so each end sets its own first.
    glColor3f(lower.red, lower.green, lower.blue);
    glVertex2f(line.position.x, line.position.y);
    glColor3f(upper.red, upper.green, upper.blue);
    glVertex2f(line.position.x, line.position.y + static_cast<float>(line.length));
  }
  glEnd();
  gl.end2D();
}
