// Binding and uploading textures, and the slot textures of meshes.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/TextureMipmap.h"
#include "base/DebugOutput.h"
#include "base/OpenGL.h"
#include "render/RenderContext.h"

namespace {

constexpr int kDebugLineBytes = 1024;
constexpr const char kRescaleLineFormat[] = "Rescaling texture, %s %dx%d resizing to %dx%d\n";

// Drops errors left by earlier calls, so that the check after the upload is
// about the upload.
void discardOlderGlErrors() {
  // The loop is bounded because glGetError can go on reporting an error, for instance without a
  // current context, and would then never end.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

GLenum pixelFormatOf(const Texture& texture) { return texture.bytesPerPixel() == 4 ? GL_RGBA : GL_RGB; }

// Gives the bound texture every smaller level of `texture`'s pixels down to
// 1 x 1, made on the CPU (assets/TextureMipmap.h) so that a far picture keeps
// its brightness, and filters it trilinearly. Where OpenGL refuses a level the
// texture keeps its one level and plain bilinear filtering.
void uploadSmallerLevels(const Texture& texture) {
  std::vector<std::uint8_t> pixels(texture.pixels(), texture.pixels() + texture.pixelBytes());
  int width = texture.width();
  int height = texture.height();
  for (int level = 1; width > 1 || height > 1; ++level) {
    pixels = halvedMipmapLevel(pixels.data(), width, height, texture.bytesPerPixel());
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    glTexImage2D(GL_TEXTURE_2D, level, texture.bytesPerPixel(), width, height, 0, pixelFormatOf(texture),
                 GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return;
  }
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  // OpenGL 1.4's per-texture bias; an older context refuses it and keeps the plain choice.
  if (texture.mipmapLevelBias() != 0.0f) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, texture.mipmapLevelBias());
    discardOlderGlErrors();
  }
}

}  // namespace

// Name 0 means there is no OpenGL texture. Resetting to 0 after the deletion makes a second call
// return kResultFalse instead of deleting a name that OpenGL may have reused.
ResultCode deleteGlTexture(Texture& texture) {
  if (texture.glName() == 0) return kResultFalse;
  const GLuint name = texture.glName();
  glDeleteTextures(1, &name);
  texture.setGlName(0);
  return kResultOk;
}

int RenderContext::maxTextureSize() const {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

ResultCode RenderContext::bindTexture(Texture* texture) {
  if (!texture) return kResultPointer;
  if (texture->isDirty()) (void)deleteGlTexture(*texture);
  if (texture->glName() != 0) {
    glBindTexture(GL_TEXTURE_2D, texture->glName());
    return kResultOk;
  }
  if (!texture->hasPixels()) return kResultFail;

  const int limit = maxTextureSize();
  if (limit > 0 && (texture->width() > limit || texture->height() > limit)) {
    const int newWidth = std::min(texture->width(), limit);
    const int newHeight = std::min(texture->height(), limit);
    char line[kDebugLineBytes];
    std::snprintf(line, sizeof line, kRescaleLineFormat, texture->name().text().c_str(), texture->width(),
                  texture->height(), newWidth, newHeight);
    writeDebugLine(line);
    const ResultCode resampled = texture->resample(newWidth, newHeight, true, false);
    if (failed(resampled)) return resampled;
  }

  discardOlderGlErrors();
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, texture->bytesPerPixel(), texture->width(), texture->height(), 0,
               pixelFormatOf(*texture), GL_UNSIGNED_BYTE, texture->pixels());
  if (glGetError() != GL_NO_ERROR) {
    // Rejected: give the name back rather than leak it; the next bind retries.
    glDeleteTextures(1, &name);
    return kResultOk;
  }
  if (texture->isMipmapped()) uploadSmallerLevels(*texture);
  texture->markUploaded(name);
  return kResultOk;
}

ResultCode RenderContext::ensureSlotTexture(Mesh* mesh) {
  if (!mesh) return kResultPointer;
  const std::string name = mesh->slotName(0);
  // kResultFalse covers both a filled slot and a slot without a name; the cache is not asked in
  // either case.
  if (mesh->slotTexture(0) || name.empty()) return kResultFalse;
  Texture* texture = nullptr;
  const ResultCode loaded = textureCache.getOrLoad(name.c_str(), &texture);
  // A cache hit arrives as kResultFalse, which still delivers a texture, so the test is for
  // failure and not for kResultOk.
  if (failed(loaded)) return loaded;
  return mesh->setSlotTexture(texture, 0);
}

ResultCode RenderContext::releaseSlotTexture(Mesh* mesh) {
  if (!mesh) return kResultPointer;
  const std::string name = mesh->slotName(0);
  if (!mesh->slotTexture(0) || name.empty()) return kResultFalse;
  const ResultCode removed = textureCache.remove(name.c_str());
  // The cache destroys the texture it removes, so the slot is cleared right after.
  mesh->clearSlotTexture(0);
  return failed(removed) ? removed : kResultOk;
}
