#include "effect/SignPictures.h"

// The native build has no installed fonts to draw with: every sign draws blank.
void platformSignPictures(const BitmapFontLook&, const std::u32string& signs, std::vector<SignPicture>& pictures) {
  pictures.clear();
  for (char32_t sign : signs) pictures.push_back({sign, {}});
}
