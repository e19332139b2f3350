/*
 * Supplies FrameClock with the Windows performance counter and GetTickCount through one constant
 * table of functions.
 */
#include <windows.h>

#include "shell/FrameClock.h"

namespace {
bool winFrequency(std::int64_t* frequency) {
  LARGE_INTEGER value{};
  const bool ok = QueryPerformanceFrequency(&value) != 0;
  *frequency = value.QuadPart;
  return ok;
}
bool winCounter(std::int64_t* count) {
  LARGE_INTEGER value{};
  // On failure the caller's count stays untouched, and FrameClock changes to ticks.
  if (!QueryPerformanceCounter(&value)) return false;
  *count = value.QuadPart;
  return true;
}
std::uint32_t winTicks() { return GetTickCount(); }
const ClockSource kWinSource{winFrequency, winCounter, winTicks};
}  // namespace

const ClockSource& platformClockSource() { return kWinSource; }
