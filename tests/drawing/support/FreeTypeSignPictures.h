// Sign pictures for the drawing tests, drawn with FreeType from Debian's
// DejaVu Sans (bold for a bold look) and WenQuanYi Micro Hei, the first of
// them that has each sign, at the em that gives DejaVu's capitals the look's
// height, on its baseline, centred across its cells (as they are typed, with
// no capitals): the placement of the saver's platform source, which draws
// with GDI, so that a test can hold the drawn frame against the very pictures
// it was given.
#pragma once
#include <string>
#include <vector>

#include "effect/SignPictures.h"

void freeTypeSignPictures(const BitmapFontLook& look, const std::u32string& signs, std::vector<SignPicture>& pictures);
