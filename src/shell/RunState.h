// The state one process's run shares, in one object: the mode the switches
// chose, the program's own module, the one effect object and the saver window
// of the current run. The entry makes it before anything else (Entry_win.cpp)
// and hands it on: to the crash filter, which reads the mode when it reports;
// to the entry sequence, which makes it the effect object's (runState) for
// the object's life; through the framework to the saver run, the saver
// window, the fades and the online check; and its module to the
// configuration dialog. Read and written on the main thread only; the crash
// filter reads runMode, which never changes after the entry sets it.
#pragma once
#include "base/PlatformTypes.h"

enum RunMode : int {
  Configure = 1,
  ChangePassword = 2,
  Preview = 3,
  FullScreen = 4,
};

class SaverFramework;

struct RunState {
  int runMode = Configure;                // one of RunMode, set once from the switches
  ModuleHandle instanceHandle = nullptr;  // the program's own module
  SaverFramework* activeSaver = nullptr;  // the one effect object, while it lives
  WindowHandle mainWindow = nullptr;      // the saver window of the current run; the opening fade replaces it
};
