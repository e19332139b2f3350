// Writes the review pictures: one sheet per texture (as the saver shows it)
// and one per mesh set (mirrored and plain), into a folder.
#pragma once
#include <string>

#include "Artwork.h"

bool writeContactSheets(const Artwork& art, const std::string& folder);
