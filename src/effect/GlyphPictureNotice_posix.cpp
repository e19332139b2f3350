/*
 * Writes the refusal to the debug output only, without a box.
 */
#include "base/DebugOutput.h"
#include "effect/GlyphPictureNotice.h"

void tellGlyphPictureRefused(const std::string& text) { writeDebugLine((text + "\n").c_str()); }
