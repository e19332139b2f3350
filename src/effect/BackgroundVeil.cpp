/*
 * Blends one quad of the background colour over the picture, in a pass of size 1 × 1 so that the
 * same corners fit a view of any size.
 */
#include "effect/BackgroundVeil.h"

#include "base/OpenGL.h"

void drawVeil(GlStateHelpers& gl, const ColorRgb& background) {
  gl.begin2D(1.0f, 1.0f);
  // This group holds the enable flags, not the blend function set below.
  gl.pushAttrib(GL_ENABLE_BIT);
  gl.setEnabled(GL_BLEND, true);
  gl.setEnabled(GL_TEXTURE_2D, false);
  gl.setEnabled(GL_LIGHTING, false);
  gl.setEnabled(GL_CULL_FACE, false);
  gl.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.setColor(background.red, background.green, background.blue, kVeilOpacity);
  glBegin(GL_QUADS);
  glVertex2f(0.0f, 0.0f);
  glVertex2f(1.0f, 0.0f);
  glVertex2f(1.0f, 1.0f);
  glVertex2f(0.0f, 1.0f);
  glEnd();
  gl.end2D();
  gl.popAttrib();
}
