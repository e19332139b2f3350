// The texture record reader on raw payloads. A record that reads must write
// back and read again to the same picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> payload(data, data + size);
  Texture texture;
  if (failed(texture.serialize(SerializeDirection::Read, payload.data(), payload.size(), nullptr, false))) return 0;
  std::vector<std::uint8_t> written(measure(texture));
  if (failed(texture.serialize(SerializeDirection::Write, written.data(), written.size(), nullptr, false))) std::abort();
  Texture again;
  if (failed(again.serialize(SerializeDirection::Read, written.data(), written.size(), nullptr, false))) std::abort();
  if (again.pixelBytes() != texture.pixelBytes() ||
      (texture.hasPixels() && std::memcmp(again.pixels(), texture.pixels(), texture.pixelBytes()) != 0))
    std::abort();
  return 0;
}
