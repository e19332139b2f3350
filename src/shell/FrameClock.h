// Seconds since the last reset. Prefers the high-resolution performance counter
// and falls back for good to the millisecond tick count when the counter is
// missing, fails, or jumps. A plain value object used by one thread.
#pragma once
#include <cstdint>

// The platform counters behind a clock; tests hand their clocks a fake.
struct ClockSource {
  bool (*queryFrequency)(std::int64_t* frequency);  // ticks per second
  bool (*queryCounter)(std::int64_t* count);
  std::uint32_t (*tickCount)();                      // milliseconds, wraps at 2^32
};

// The platform's own counters (FrameClock_win.cpp / FrameClock_posix.cpp).
const ClockSource& platformClockSource();

class FrameClock {
 public:
  // start() then reset(); `source` must outlive the clock.
  explicit FrameClock(const ClockSource& source);

  void start();
  void reset();
  float elapsedSeconds();
  bool hasElapsed(float seconds) { return elapsedSeconds() > seconds; }
  std::uint32_t elapsedTicks();

  bool usesCounter() const { return useCounter; }

 private:
  const ClockSource* source;  // a pointer, so that clocks can be assigned
  std::int64_t frequency = 0;
  std::int64_t startCount = 0;
  std::uint32_t startTick = 0;
  bool useCounter = false;
  std::int64_t nowCount = 0;
  std::int64_t deltaCount = 0;
  std::uint32_t lastTickMs = 0;
};
