// The designed signs of the second stylised set: angular strokes on a grid of
// 3 x 4 nodes with square joints, chosen by a fixed-seed generator so that
// every run draws the same signs. Shape units: 1.0 = the sign's height.
#pragma once
#include <vector>

#include "render/Shape.h"

std::vector<Shape> designedSigns(int count);
