/*
 * Finds textures by a linear scan of the owning vector and fills it on a miss from three sources
 * tried in turn. A new texture joins the vector only once it is loaded and named, so a failure on
 * the way destroys it and leaves the entries as they were.
 */
#include "render/TextureCache.h"

#include <memory>
#include <new>

#include "assets/PackedContainer.h"
#include "render/RenderContext.h"

std::int32_t TextureCache::find(const char* name) const {
  for (std::int32_t i = 0; i < count(); ++i)
    if (at(i)->name().equals(name)) return i;
  return -1;
}

ResultCode TextureCache::getOrLoad(const char* name, Texture** texture) {
  if (!name || !texture) return kResultPointer;
  if (const std::int32_t index = find(name); index >= 0) {
    *texture = at(index);
    return kResultFalse;
  }
  std::unique_ptr<Texture> loaded(new (std::nothrow) Texture());
  if (!loaded) return kResultOutOfMemory;
  ResultCode result = loadFromResource(*loaded, name);
  if (failed(result)) result = loaded->loadImage(name, false);
  if (failed(result)) result = loadFromFile(*loaded, name);
  if (failed(result)) return result;

  result = loaded->setName(name);
  if (failed(result)) return result;
  try {
    textures_.push_back(std::move(loaded));
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  *texture = textures_.back().get();
  return kResultOk;
}

ResultCode TextureCache::remove(const char* name) {
  if (!name) return kResultPointer;
  const std::int32_t index = find(name);
  if (index < 0) return kResultFalse;
  (void)deleteGlTexture(*at(index));
  // The OpenGL texture has to go first: erasing the entry destroys the Texture that holds its
  // name.
  textures_.erase(textures_.begin() + index);
  return kResultOk;
}
