// The screen-saver switches: which run mode the program was started in and the
// window handle that goes with it (preview host, or owner of a dialog).
#pragma once
#include <cstdint>

#include "base/PlatformTypes.h"

struct ParsedCommandLine {
  int runMode = 1;                  // a RunMode value
  std::int32_t parentWindow = 0;    // the 32-bit handle as written on the command line
};

// The whole command line, program path included. foregroundWindow answers a
// bare "c" switch (the platform's current foreground window); it may be null.
ParsedCommandLine parseCommandLine(const char* commandLine, std::int32_t (*foregroundWindow)());

// A decimal number read the way the C library's atoi reads it (leading white
// space, optional sign, digits up to the first non-digit, none giving 0), except
// that a value beyond 32 bits clamps to the nearest limit, where atoi's result
// is undefined and differs between C libraries.
std::int32_t readDecimal(const char* text);

// A 32-bit window handle from the command line, sign-extended to a pointer.
inline WindowHandle windowFromCommandLine(std::int32_t value) {
  return reinterpret_cast<WindowHandle>(static_cast<std::intptr_t>(value));
}
