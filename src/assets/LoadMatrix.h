// Hands a Matrix4 to OpenGL unchanged, on whatever matrix stack is current
// (the callers make it the model-view stack). The render context's loadMatrix.
#pragma once
#include "assets/Matrix4.h"
#include "shell/ResultCode.h"

// kResultPointer for no matrix; otherwise glLoadMatrixf with the sixteen
// elements in storage order and kResultOk.
[[nodiscard]] ResultCode loadMatrix(const Matrix4* matrix);
