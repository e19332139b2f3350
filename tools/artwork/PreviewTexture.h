// Uploads an artwork picture as an OpenGL texture for the tool's previews
// (bottom row first, as OpenGL addresses it; bilinear filtering).
#pragma once
#include <GL/gl.h>

#include "ArtImage.h"

// The new texture's name, bound to GL_TEXTURE_2D; the caller deletes it.
GLuint uploadPreviewTexture(const ArtImage& image);
