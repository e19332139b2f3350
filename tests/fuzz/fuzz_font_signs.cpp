// The UTF-8 sign reader on any bytes (a hand-edited 000_028, a face name): the
// signs of a text are 1 to 96 scalar values and no control character, and
// every conversion of base/UnicodeText.h gives text that reads back to the
// same code points.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/UnicodeText.h"
#include "effect/FontSigns.h"

namespace {

bool isScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

void requireScalarValues(const std::u32string& codePoints) {
  for (char32_t c : codePoints)
    if (!isScalarValue(c)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::u32string signs = fontSignsOf(bytes);
  if (signs.empty() || signs.size() > static_cast<std::size_t>(kMaxFontSigns)) std::abort();
  requireScalarValues(signs);
  for (char32_t c : signs)
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) std::abort();

  const std::u32string codePoints = codePointsOfUtf8(bytes);
  requireScalarValues(codePoints);
  if (codePoints.size() > size) std::abort();
  const std::string utf8 = utf8Of(codePoints);
  if (codePointsOfUtf8(utf8) != codePoints) std::abort();
  const std::u16string utf16 = utf16Of(codePoints);
  if (codePointsOfUtf16(utf16) != codePoints || utf8OfUtf16(utf16) != utf8 || utf16OfUtf8(utf8) != utf16) std::abort();

  // The same bytes as UTF-16 units (what the wide edit box and font chooser give back).
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  const std::u32string fromUnits = codePointsOfUtf16(units);
  requireScalarValues(fromUnits);
  if (fromUnits.size() > units.size() || codePointsOfUtf8(utf8Of(fromUnits)) != fromUnits) std::abort();
  return 0;
}
