// The themed dialog texture of the settings' tab control and pages. Kept in a
// file of its own so that a test probe can run it without the rest of the
// dialog code, whose imports load the theme library by themselves.
#pragma once
#include "base/PlatformTypes.h"

// Gives the window the themed dialog texture when the theme library offers it.
void applyDialogTheme(WindowHandle window);
