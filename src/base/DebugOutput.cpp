// The debugger's output on Windows; natively standard error stands in for it.
#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#endif

#include "base/DebugOutput.h"
#include "base/WideText.h"

void writeDebugLine(const char* line) {
#ifdef _WIN32
  OutputDebugStringW(wideOf(line).c_str());
#else
  std::fputs(line, stderr);
#endif
}
