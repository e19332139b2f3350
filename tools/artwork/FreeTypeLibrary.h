// The tool's one FreeType library instance, made on first use.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

FT_Library freeTypeLibrary();
