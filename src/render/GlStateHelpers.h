// The render context's small OpenGL state operations, through which all of the
// effect's drawing goes, and the pair that opens and closes a 2D overlay
// projection. They hold no state of their own and always succeed. The
// capability, mask and mode arguments are OpenGL enums (GLenum, GLbitfield).
#pragma once
#include "assets/Matrix4.h"
#include "base/ResultCode.h"

class GlStateHelpers {
 public:
  // glEnable(capability) when on, else glDisable(capability).
  ResultCode setEnabled(unsigned int capability, bool on);
  ResultCode pushAttrib(unsigned int mask);
  ResultCode popAttrib();
  ResultCode setColor(float r, float g, float b, float a);
  ResultCode setBlendFunc(unsigned int source, unsigned int destination);
  // The texture environment mode (GL_MODULATE, GL_REPLACE, ...).
  ResultCode setTexEnvMode(int mode);
  // Replace the projection matrix; the model-view stack is current afterwards.
  ResultCode setPerspective(float fovyDegrees, float aspect, float zNear, float zFar);
  ResultCode setOrtho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The current viewport's width and height in pixels (GL_VIEWPORT).
  ResultCode viewportSize(int& width, int& height);
  // Save and restore the projection matrix; the model-view stack is current afterwards.
  ResultCode pushProjection();
  ResultCode popProjection();

  // Opens a screen-space pass over a width × height unit area, origin at the
  // bottom left: model-view identity (not saved), the enable flags and the
  // projection saved, depth test, lighting and culling off, blending and
  // texturing on, GL_MODULATE, additive blending (source alpha, one).
  ResultCode begin2D(float width, float height);
  // Restores the projection and the enable flags saved by begin2D. The blend
  // function and the texture environment stay as the pass left them.
  ResultCode end2D();
};

// Hands a Matrix4 to OpenGL unchanged, on whatever matrix stack is current (the
// callers make it the model-view stack): kResultPointer for no matrix, otherwise
// glLoadMatrixf with the sixteen elements in storage order and kResultOk.
[[nodiscard]] ResultCode loadMatrix(const Matrix4* matrix);
