// The two bitmap fonts: 96 cells by the character table of the text drawing.
#pragma once
#include "ArtImage.h"

// 512 x 512: a distressed bold display face; letter cells show capitals in
// the upper-case and the lower-case positions alike.
ArtImage drawMessageFont();
// 256 x 256: a plain sans-serif face.
ArtImage drawOverlayFont();
