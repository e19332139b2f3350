// The packed container around a texture record, as read from a ".tex" file:
// arbitrary bytes must unwrap or fail cleanly, never read outside them.
#include <cstddef>
#include <cstdint>

#include "assets/PackedContainer.h"
#include "assets/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Texture texture;
  if (succeeded(unpackInto(texture, data, size)) && texture.hasPixels()) {
    // A texture that loaded is whole: every pixel byte can be touched.
    volatile std::uint8_t last = texture.pixels()[texture.pixelBytes() - 1];
    (void)last;
  }
  return 0;
}
