// The five pixel-art alien figures of the invader set, as shapes made of
// square pixels (1.0 = one pixel) and as the 96 cells of their glyph texture.
#pragma once
#include <vector>

#include "render/Shape.h"

std::vector<Shape> invaderFigures();
