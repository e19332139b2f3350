// The single pictures of the artwork: the reflection map, the spark, the logo.
#pragma once
#include "ArtImage.h"

// 256 x 256 RGB sphere map: a room with ceiling lights, windows and a tiled
// floor as a mirror ball shows it; black outside the ball.
ArtImage drawReflectionMap();
// 32 x 32 RGBA soft round bright spot, grey, alpha = brightness, clear at its edge.
ArtImage drawSpark();
// 256 x 64 RGBA: the product name as a wide logo on a transparent background.
ArtImage drawLogo();
