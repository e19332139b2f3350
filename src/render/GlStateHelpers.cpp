/*
 * Wraps single OpenGL calls and builds the 2D overlay pass from them. begin2D pushes the enable
 * flags and then the projection, and end2D pops both, so the two calls must be paired. Helpers
 * that touch the projection switch back to the model-view stack, which later matrix loads rely on.
 */
#include "render/GlStateHelpers.h"

#include "base/OpenGL.h"

ResultCode GlStateHelpers::setEnabled(unsigned int capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
  return kResultOk;
}

ResultCode GlStateHelpers::pushAttrib(unsigned int mask) {
  glPushAttrib(mask);
  return kResultOk;
}

ResultCode GlStateHelpers::popAttrib() {
  glPopAttrib();
  return kResultOk;
}

ResultCode GlStateHelpers::setColor(float r, float g, float b, float a) {
  glColor4f(r, g, b, a);
  return kResultOk;
}

ResultCode GlStateHelpers::setBlendFunc(unsigned int source, unsigned int destination) {
  glBlendFunc(source, destination);
  return kResultOk;
}

ResultCode GlStateHelpers::setTexEnvMode(int mode) {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  return kResultOk;
}

ResultCode GlStateHelpers::setPerspective(float fovyDegrees, float aspect, float zNear, float zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(fovyDegrees, aspect, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
  return kResultOk;
}

ResultCode GlStateHelpers::setOrtho(float left, float right, float bottom, float top, float zNear, float zFar) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(left, right, bottom, top, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
  return kResultOk;
}

ResultCode GlStateHelpers::viewportSize(int& width, int& height) {
  // Starts at zero, so the sizes come out as 0 if OpenGL writes nothing.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  width = viewport[2];
  height = viewport[3];
  return kResultOk;
}

ResultCode GlStateHelpers::pushProjection() {
  glMatrixMode(GL_PROJECTION);
  // OpenGL guarantees a projection stack only two deep, so one saved matrix is all that can be
  // counted on.
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  return kResultOk;
}

ResultCode GlStateHelpers::popProjection() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  return kResultOk;
}

ResultCode GlStateHelpers::begin2D(float width, float height) {
  Matrix4 identity;
  // loadMatrix writes to the current stack, so the model-view stack must be current when begin2D
  // is called.
  identity.setIdentity();
  (void)loadMatrix(&identity);  // cannot fail for a matrix that exists
  // Must come before the setEnabled calls below, or end2D would bring back the overlay's flags
  // instead of the caller's.
  pushAttrib(GL_ENABLE_BIT);
  // Saved before setOrtho overwrites the projection.
  pushProjection();
  setEnabled(GL_DEPTH_TEST, false);
  setEnabled(GL_BLEND, true);
  setEnabled(GL_TEXTURE_2D, true);
  setEnabled(GL_LIGHTING, false);
  setEnabled(GL_CULL_FACE, false);
  setTexEnvMode(GL_MODULATE);
  setBlendFunc(GL_SRC_ALPHA, GL_ONE);
  setOrtho(0.0f, width, 0.0f, height, -1.0f, 1.0f);
  return kResultOk;
}

ResultCode GlStateHelpers::end2D() {
  popProjection();
  popAttrib();
  return kResultOk;
}

ResultCode loadMatrix(const Matrix4* matrix) {
  if (!matrix) return kResultPointer;
  glLoadMatrixf(matrix->m);
  return kResultOk;
}
