/*
 * Turns two clocks into seconds as doubles: the performance counter over its frequency, and this
 * process's kernel plus user time.
 */
#include "support/ProcessTimes.h"

#include <windows.h>

namespace wine_test {
double counterSeconds() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double processCpuSeconds() {
  FILETIME created{}, exited{}, kernel{}, user{};
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0.0;
  const auto seconds = [](const FILETIME& time) {
    // FILETIME holds 100 ns units in two 32-bit halves; 15,000,000 units give 1.5 seconds.
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}
}  // namespace wine_test
