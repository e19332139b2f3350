/*
 * Posts WM_QUIT to the calling thread's queue, so call it on the frame loop's thread.
 */
#include <windows.h>

#include "shell/SaverFramework.h"

void SaverFramework::quit() { PostQuitMessage(0); }
