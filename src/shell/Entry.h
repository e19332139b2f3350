// The entry operation: parse the switches, create the one effect object, run
// the mode's part of the program, destroy the object. Returns the exit code.
#pragma once
#include "shell/PlatformTypes.h"

int runEntry(ModuleHandle instance, int showCommand);
