// The texture's one OpenGL call of its own; uploading is the render context's.
#include "assets/OpenGL.h"
#include "assets/Texture.h"

ResultCode Texture::deleteGlTexture() {
  if (glName_ == 0) return kResultFalse;
  const GLuint name = glName_;
  glDeleteTextures(1, &name);
  glName_ = 0;
  return kResultOk;
}
