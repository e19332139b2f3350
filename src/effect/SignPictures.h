// The pictures of the signs an overlay text needs beyond its bitmap font's
// 96 cells, drawn by the platform's installed fonts in the font's look: a
// service, handed to the effect at construction (EffectServices.h), so that
// the native drawing tests draw them with fonts of their own.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "render/BitmapFontLooks.h"
#include "render/SignAtlas.h"

// Fills `pictures` with one picture for each of `signs` (SignAtlas.h), in
// order: white coverage, the sign at `look`'s capital height on its baseline,
// centred in its cells and kept inside their margin (a small letter as its
// capital where the look shows capitals); an empty one for a sign no
// installed face has.
using SignPictureSource = void (*)(const BitmapFontLook& look, const std::u32string& signs,
                                   std::vector<SignPicture>& pictures);

// The platform's (SignPictures_win.cpp): GDI, the default font face first,
// then every other installed face (FontFallback.h). The native build has no
// installed fonts: every sign gets an empty picture (SignPictures_posix.cpp).
void platformSignPictures(const BitmapFontLook& look, const std::u32string& signs, std::vector<SignPicture>& pictures);

// The signs of the UTF-8 `texts` beyond the bitmap font's (code points from
// 128 on but the C1 controls) that `atlas` does not know yet, each once.
std::u32string signsToDraw(const SignAtlas& atlas, std::initializer_list<std::string_view> texts);

// Has `source` draw the signs of `texts` that `atlas` lacks, and gives the
// atlas their pictures; a sign the source leaves out, or every sign when
// there is no source, is known from then on as one without a picture (it
// draws blank and is not asked for again).
void addMissingSigns(SignAtlas& atlas, SignPictureSource source, std::initializer_list<std::string_view> texts);
