// The saver window's class. Its window procedure forwards every message of
// every saver window to activeSaver->handleWindowMessage (SaverWindow_win.cpp).
#pragma once

// Registers the class under `className`: redrawn on resize, own device context,
// the program's icon, no cursor, black background. False when registration fails.
bool registerSaverWindowClass(const char* className);
