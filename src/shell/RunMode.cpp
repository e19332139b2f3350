/*
 * Defines the shared run state, which starts as Configure with null handles.
 */
#include "shell/RunMode.h"

int runMode = Configure;
ModuleHandle instanceHandle = nullptr;
SaverFramework* activeSaver = nullptr;
WindowHandle mainWindow = nullptr;
