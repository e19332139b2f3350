// What the user is told about a glyph picture that cannot be used: the
// message naming the file and why, and, in a run, showing it.
#pragma once
#include <string>

#include "assets/GlyphPicture.h"

// "The glyph picture "PATH" cannot ..." for an Unreadable or OffGrid result,
// followed by `ending` (what happens instead).
std::string glyphPictureRefusal(const char* path, GlyphPictureResult result, const std::string& ending);

// Tells the user at the start of a full-screen run, before its window shows
// (a message box they dismiss); a preview, which runs inside the system's
// settings, only writes the debug line. Natively: the debug line.
void tellGlyphPictureRefused(const std::string& text);
