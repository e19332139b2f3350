// Writes the artwork into the resources folder: every texture and mesh set as
// packed/<resource>.pack through the library's own record writers and packed
// container (zlib), and the program icon as glyphrain.ico.
#pragma once
#include <string>

#include "Artwork.h"

bool writePackedArtwork(const Artwork& art, const std::string& resourcesFolder);
