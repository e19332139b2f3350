/*
 * Draws two background layers, random points and vertical two-coloured lines. Both methods follow
 * the same path: begin2D, scene state off, vertices gathered in a member vector, one array draw,
 * end2D. The vectors are refilled on each call and kept as members so that their memory can be
 * reused. Client array state is pushed before the draw and popped after it, so no pointer into a
 * vector stays set in OpenGL.
 */
#include "effect/BackgroundDrawing.h"

#include "base/OpenGL.h"

namespace {
constexpr float kLowerEndShare = 0.4f;  // of the highlight colour, at the bright leading end
constexpr float kUpperEndShare = 0.3f;  // of the base colour

// Inside a begin2D pass: nothing but flat, untextured, opaque primitives.
void disableSceneState(GlStateHelpers& gl) {
  // Resets the matrix that begin2D leaves current, so it has to run after begin2D.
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

void BackgroundDrawing::drawNoise(GlStateHelpers& gl, int viewWidth, int viewHeight, float fraction,
                                  RandomGenerator& random) {
  gl.begin2D(static_cast<float>(viewWidth), static_cast<float>(viewHeight));
  disableSceneState(gl);
  const int count = countForViewArea(viewWidth, viewHeight, fraction);
  noisePoints_.resize(2 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // y is drawn before x; swapping them would give a different pattern from the same generator
    // state.
    const int y = random.randomInt(0, viewHeight);
    const int x = random.randomInt(0, viewWidth);
    noisePoints_[2 * i] = x;
    noisePoints_[2 * i + 1] = y;
  }
  if (count > 0) {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(2, GL_INT, 0, noisePoints_.data());
    glDrawArrays(GL_POINTS, 0, count);
    glPopClientAttrib();
  }
  gl.end2D();
}

void BackgroundDrawing::drawLines(GlStateHelpers& gl, int viewWidth, int viewHeight,
                                  const std::vector<LineRecord>& lines, const ColorRgb& highlight,
                                  const ColorRgb& base) {
  gl.begin2D(static_cast<float>(viewWidth), static_cast<float>(viewHeight));
  disableSceneState(gl);
  glPointSize(1.0f);
  glLineWidth(1.0f);
  gl.setEnabled(GL_POINT_SMOOTH, false);
  gl.setEnabled(GL_LINE_SMOOTH, false);
  const ColorRgb lower = scaled(highlight, kLowerEndShare);
  const ColorRgb upper = scaled(base, kUpperEndShare);
  lineVertices_.clear();
  for (const LineRecord& line : lines) {
    // GL_LINES takes the vertices in pairs, so each line adds exactly two. A line at y 100 with
    // length 50 runs from 100 in the dimmed highlight colour to 150 in the dimmed base colour.
    lineVertices_.push_back({line.position.x, line.position.y, lower.red, lower.green, lower.blue});
    lineVertices_.push_back({line.position.x, line.position.y + static_cast<float>(line.length), upper.red,
                             upper.green, upper.blue});
  }
  if (!lineVertices_.empty()) {
    // Within LineVertex, x and y must stay adjacent floats, and so must r, g and b; the stride
    // steps both pointers from one record to the next.
    constexpr GLsizei kStride = sizeof(LineVertex);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(2, GL_FLOAT, kStride, &lineVertices_.front().x);
    glColorPointer(3, GL_FLOAT, kStride, &lineVertices_.front().r);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineVertices_.size()));
    glPopClientAttrib();
  }
  gl.end2D();
}
