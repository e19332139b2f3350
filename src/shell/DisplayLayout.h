// Where a full-screen run's window goes on the display layout in force: at the
// run's start, and again whenever the layout changes under the run (a monitor
// added, removed, turned or rescaled), so that the rain goes on over the new
// layout instead of ending.
#pragma once
#include "base/PlatformTypes.h"
#include "shell/MonitorLayout.h"

class SaverFramework;

// The window and viewports over every monitor the platform reports, or the
// window on the primary monitor alone, in the display mode now in force.
ScreenLayout currentFullScreenLayout(bool everyMonitor);

// On a change of the display layout during a full-screen run: moves `window`
// (the run's mainWindow) over the layout now in force and gives the run its new
// viewports; the window's size message then resizes the picture. Nothing is
// done where the layout is the one the window already has, so a run that
// switched the display mode itself is not moved by the news of its own switch,
// and no mode is ever set or restored here. The move neither activates the
// window nor counts as a mouse move.
void followDisplayLayout(SaverFramework& saver, WindowHandle window);
