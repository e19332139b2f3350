#include "effect/FontSigns.h"

// The native build has no installed fonts to draw with: the set runs as Rain1.
bool drawFontSigns(const FontChoice&, const std::u32string&, bool, Texture&, std::vector<Shape>&, FontSignsSources*) {
  return false;
}
