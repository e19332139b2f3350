// The "Font..." button's chooser: the system's font dialog, showing the
// installed scalable faces (the solids need outlines), opened on the stored
// face, weight and italic.
#pragma once
#include "base/PlatformTypes.h"

struct GlyphRainSettings;

// True when the user picked a font, which is then in the settings' face name
// (UTF-8), weight and italic; false (settings unchanged) on Cancel.
bool chooseGlyphFont(WindowHandle owner, GlyphRainSettings& settings);
