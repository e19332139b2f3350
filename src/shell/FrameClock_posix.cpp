// The native build's counters: CLOCK_MONOTONIC in nanoseconds as the counter,
// its milliseconds (wrapping at 2^32) as the tick count.
#include <ctime>

#include "shell/FrameClock.h"

namespace {
std::int64_t monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}
bool posixFrequency(std::int64_t* frequency) {
  *frequency = 1000000000;
  return true;
}
bool posixCounter(std::int64_t* count) {
  *count = monotonicNanoseconds();
  return true;
}
std::uint32_t posixTicks() { return static_cast<std::uint32_t>(monotonicNanoseconds() / 1000000); }
const ClockSource kPosixSource{posixFrequency, posixCounter, posixTicks};
}  // namespace

const ClockSource& platformClockSource() { return kPosixSource; }
