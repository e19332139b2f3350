// What the user is told about a glyph picture that cannot be used: the
// dialog's message naming the file and the true reason, and the short line a
// run shows over its rain instead (a run never waits for a person).
#pragma once
#include <string>

#include "assets/GlyphPicture.h"

// Whole sentences: why the picture at `path` is refused (any result but
// Loaded), with its sizes and the limits, followed by `ending` (what happens
// instead).
std::string glyphPictureRefusal(const char* path, const GlyphPictureLoad& load, const std::string& ending);

// The one line a run shows for its first seconds: the file's name (without
// its folder, cut to 40 signs, any sign beyond printable ASCII as '?'), the
// reason, and that Rain1 is shown.
std::string glyphPictureRunNotice(const char* path, const GlyphPictureLoad& load);

// The nearest picture size a cut into 16 x 6 equal cells takes (at least 16 x 6).
struct PictureSize {
  int width, height;
};
PictureSize nearestGridSize(int width, int height);
