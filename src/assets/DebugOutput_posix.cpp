/*
 * Sends debug text to standard error unchanged, adding no newline.
 */
#include <cstdio>

#include "assets/DebugOutput.h"

void writeDebugLine(const char* line) { std::fputs(line, stderr); }
