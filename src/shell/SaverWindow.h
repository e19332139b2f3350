// The saver window's class. Its window procedure forwards every message of
// every saver window to the run's activeSaver->handleWindowMessage (SaverWindow_win.cpp).
#pragma once

struct RunState;

// Registers the class under `className`: redrawn on resize, own device context,
// the program's icon, no cursor, black background; its windows' messages go to
// run's activeSaver, and `run` must outlive them. False when registration fails.
bool registerSaverWindowClass(const wchar_t* className, const RunState& run);
