// A font's character map ('cmap' table bytes, as GetFontData hands over any
// installed face's, damaged or hostile) read and asked for signs of every
// plane: never a read outside the table, and a map that knows no sign
// answers 0 for all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "effect/FontCharacterMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FontCharacterMap map(data, size);
  // Signs the fuzzer's bytes point at, and the edges of the planes.
  const char32_t fixed[] = {0x0, 0x20, 0x41, 0xFF, 0xF041, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF, 0xFFFFFFFF};
  for (char32_t sign : fixed) {
    const std::uint16_t glyph = map.glyphOf(sign);
    if (!map.knowsAnySign() && glyph != 0) std::abort();
  }
  for (std::size_t i = 0; i + 3 < size && i < 64; i += 4) {
    const char32_t sign = static_cast<char32_t>(data[i] << 24 | data[i + 1] << 16 | data[i + 2] << 8 | data[i + 3]);
    (void)map.glyphOf(sign);
    (void)map.glyphOf(sign & 0x1FFFFF);
    (void)map.glyphOf(sign & 0xFFFF);
  }
  return 0;
}
