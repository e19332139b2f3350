// A file of glyph options comes from anyone: any bytes are either refused with
// a message, the settings left as they were, or taken; what was taken is
// written and read back as the same options, with every text ending inside
// its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "effect/GlyphOptionsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An exact-size heap copy, so a read beyond the end is caught.
  auto copy = std::make_unique<char[]>(size);
  std::memcpy(copy.get(), data, size);
  const std::string_view file(copy.get(), size);

  GlyphRainSettings settings;
  const std::string before = glyphOptionsFileText(settings);
  if (const auto refusal = readGlyphOptionsFile(file, settings)) {
    if (glyphOptionsRefusalText(*refusal, "f.txt").empty() || glyphOptionsFileText(settings) != before) std::abort();
    return 0;
  }
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) {
    const ValueTarget target = row.target(settings);
    if (target.kind == ValueTarget::Kind::Text && !std::memchr(target.field, 0, static_cast<std::size_t>(target.capacity)))
      std::abort();
  }
  const std::string written = glyphOptionsFileText(settings);
  GlyphRainSettings again;
  if (readGlyphOptionsFile(written, again) || glyphOptionsFileText(again) != written) std::abort();
  return 0;
}
