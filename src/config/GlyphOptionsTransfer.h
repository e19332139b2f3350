// "Export..." and "Import..." of the glyph options: the file choosers, the
// file written or read (effect/GlyphOptionsFile.h), and a message naming the
// file and what is wrong where one is not written or not taken.
#pragma once
#include "base/PlatformTypes.h"

struct GlyphRainSettings;

// Asks where to write the options of `settings` and writes them there; a file
// that cannot be written is told (and nothing of it left). True when written.
bool exportGlyphOptions(WindowHandle owner, const GlyphRainSettings& settings);

// Asks for a file and takes its options into `settings`, before OK like any
// other change; a file too large (told before it is read), unreadable,
// damaged or of a later version is told and `settings` stays as it was.
// True when taken.
bool importGlyphOptions(WindowHandle owner, GlyphRainSettings& settings);
