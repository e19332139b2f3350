// Textures shared by name: each is loaded once and the same object is handed
// to every mesh that names it. The cache owns its textures. Names compare
// exactly (letter case matters).
#pragma once
#include <memory>
#include <vector>

#include "assets/Texture.h"

class TextureCache {
 public:
  TextureCache() = default;
  // Destroys the textures still cached. Their OpenGL textures are not deleted
  // here (there may be no context any more): remove() them while one exists.
  ~TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // kResultFalse and the cached texture when `name` is present. Otherwise the
  // texture is loaded from, in this order, the built-in texture resource of
  // that name, a common image file or image resource of that name, and a
  // packed ".tex" file of that name; it is named `name`, cached and handed out
  // with kResultOk. When no source supplies it, the last source's failure is
  // returned and nothing is cached. kResultPointer for null arguments.
  [[nodiscard]] ResultCode getOrLoad(const char* name, Texture** texture);

  // Deletes the OpenGL texture of the first texture named `name`, destroys it
  // and drops its entry (later entries move up): kResultOk; kResultFalse when
  // no texture has that name.
  [[nodiscard]] ResultCode remove(const char* name);

  std::int32_t count() const { return static_cast<std::int32_t>(textures_.size()); }
  Texture* at(std::int32_t index) const {
    return index >= 0 && index < count() ? textures_[static_cast<std::size_t>(index)].get() : nullptr;
  }

 private:
  std::int32_t find(const char* name) const;

  std::vector<std::unique_ptr<Texture>> textures_;
};
