// The one debug line the program writes goes to the debugger's output
// (OutputDebugStringA on Windows, standard error natively).
#pragma once

void writeDebugLine(const char* line);
