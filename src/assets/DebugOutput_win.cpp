/*
 * Hands debug text to the debugger unchanged, adding no newline.
 */
#include <windows.h>

#include "assets/DebugOutput.h"

void writeDebugLine(const char* line) { OutputDebugStringA(line); }
