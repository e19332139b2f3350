/*
 * Measures the time from process creation to the first shown frame and writes it once as a debug
 * line.
 */
#include <windows.h>

#include <cstdio>

#include "base/DebugOutput.h"
#include "shell/FirstFrameNote.h"

namespace {
double fileTimeMilliseconds(const FILETIME& time) {
  // A FILETIME counts units of 100 ns split over two 32-bit halves; 10,000 units times 1e-4 give 1
  // ms.
  return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) * 1e-4;
}
}  // namespace

double processAgeMilliseconds() {
  FILETIME created, exited, kernel, user, now;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return -1.0;
  GetSystemTimePreciseAsFileTime(&now);
  return fileTimeMilliseconds(now) - fileTimeMilliseconds(created);
}

void noteFrameShown(bool& noted) {
  if (noted) return;
  noted = true;
  char line[96];
  std::snprintf(line, sizeof line, "First frame shown %.1f ms after the process started\n", processAgeMilliseconds());
  writeDebugLine(line);
}
