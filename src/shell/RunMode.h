// The process-wide values the platform's procedures need (set once by the entry).
#pragma once
#include "base/PlatformTypes.h"

enum RunMode : int {
  Configure = 1,
  ChangePassword = 2,
  Preview = 3,
  FullScreen = 4,
};

class SaverFramework;

extern int runMode;                  // one of RunMode, set by the entry operation
extern ModuleHandle instanceHandle;  // the program's own module
extern SaverFramework* activeSaver;  // the one effect object of the process
extern WindowHandle mainWindow;      // the saver window of the current run
