/*
 * Guards glLoadMatrixf with a null check; needs a current OpenGL context.
 */
#include "assets/LoadMatrix.h"

#include "assets/OpenGL.h"

ResultCode loadMatrix(const Matrix4* matrix) {
  if (!matrix) return kResultPointer;
  glLoadMatrixf(matrix->m);
  return kResultOk;
}
