#include "effect/GlyphPictureNotice.h"

#include "base/ProductTexts.h"

std::string glyphPictureRefusal(const char* path, GlyphPictureResult result, const std::string& ending) {
  const std::string why = result == GlyphPictureResult::OffGrid ? plainText(texts::kPictureOffGridClosing)
                                                                : plainText(texts::kPictureUnreadableClosing);
  return plainText(texts::kPictureRefusedOpening) + (path ? path : "") + why + ending;
}
