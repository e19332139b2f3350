// A clock source for tests: time stands still until the test moves it, so every
// FrameClock started on it reads exactly what was set. One per test at a time:
// the time it keeps is shared by its source's plain functions.
#pragma once
#include <cstdint>

#include "shell/FrameClock.h"

class ManualClock {
 public:
  ManualClock() { nowMicroseconds() = 0; }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void advanceSeconds(double seconds) { nowMicroseconds() += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }
  const ClockSource& source() const { return kSource; }

 private:
  static std::int64_t& nowMicroseconds() {
    static std::int64_t now = 0;
    return now;
  }
  static bool frequency(std::int64_t* value) {
    *value = 1000000;
    return true;
  }
  static bool counter(std::int64_t* value) {
    *value = nowMicroseconds();
    return true;
  }
  static std::uint32_t ticks() { return static_cast<std::uint32_t>(nowMicroseconds() / 1000); }
  static constexpr ClockSource kSource{frequency, counter, ticks};
};
