/*
 * Keeps loaded textures in a list that is searched by name, loading on a miss and owning what it
 * appended. A texture enters the list only after it has been loaded and named, so a failure on the
 * way leaves the list as it was.
 */
#include "render/TextureCache.h"

#include <memory>
#include <new>

#include "assets/PackedContainer.h"
#include "render/RenderContext.h"

TextureCache::~TextureCache() {
  for (std::int32_t i = 0; i < textures_.size(); ++i) delete textures_[i];
}

std::int32_t TextureCache::find(const char* name) const {
  for (std::int32_t i = 0; i < textures_.size(); ++i)
    if (textures_.data()[i]->name().equals(name)) return i;
  return -1;
}

ResultCode TextureCache::getOrLoad(const char* name, Texture** texture) {
  if (!name || !texture) return kResultPointer;
  if (const std::int32_t index = find(name); index >= 0) {
    *texture = textures_[index];
    return kResultFalse;
  }
  std::unique_ptr<Texture> loaded(new (std::nothrow) Texture());
  if (!loaded) return kResultOutOfMemory;
  ResultCode result = loadFromResource(*loaded, name);
  if (failed(result)) result = loaded->loadImage(name, false);
  if (failed(result)) result = loadFromFile(*loaded, name);
  if (failed(result)) return result;

  // The unique_ptr keeps ownership until the append has succeeded, so a failure in either step
  // frees the texture.
  result = loaded->setName(name);
  if (succeeded(result)) result = textures_.append(loaded.get());
  if (failed(result)) return result;
  *texture = loaded.release();
  return kResultOk;
}

ResultCode TextureCache::remove(const char* name) {
  if (!name) return kResultPointer;
  const std::int32_t index = find(name);
  if (index < 0) return kResultFalse;
  // The OpenGL name is stored in the object, so it has to be deleted before the object is.
  Texture* texture = textures_[index];
  (void)deleteGlTexture(*texture);
  delete texture;
  textures_.removeAt(index);
  return kResultOk;
}
