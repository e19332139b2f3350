/*
 * Measures the time since the last reset with two sources side by side, the performance counter
 * and the millisecond tick count. Both starting points are taken together, so a reading can change
 * to ticks in the middle of a measurement.
 */
#include "shell/FrameClock.h"

namespace {
constexpr float kMillisecondsToSeconds = 0.001f;
}  // namespace

FrameClock::FrameClock(const ClockSource& source) : source(&source) {
  start();
  reset();
}

void FrameClock::start() {
  frequency = 0;
  startCount = 0;
  startTick = 0;
  lastTickMs = 0;
  useCounter = source->queryFrequency(&frequency);
  // A frequency of 0 would make the division in elapsedSeconds() meaningless.
  if (frequency == 0) useCounter = false;
  reset();
}

void FrameClock::reset() {
  if (useCounter) useCounter = source->queryCounter(&startCount);
  startTick = source->tickCount();
}

std::uint32_t FrameClock::elapsedTicks() {
  const std::uint32_t now = source->tickCount();
  // After a wrap the result is one millisecond less than the modular difference.
  lastTickMs = now < startTick ? 0xFFFFFFFFu - startTick + now : now - startTick;
  return lastTickMs;
}

float FrameClock::elapsedSeconds() {
  if (useCounter) {
    if (!source->queryCounter(&nowCount)) {
      // Ticks serve from here on, until start() asks for the counter again.
      useCounter = false;
    } else {
      deltaCount = nowCount - startCount;
      elapsedTicks();
      const std::int32_t high = static_cast<std::int32_t>(static_cast<std::uint64_t>(deltaCount) >> 32);
      if (high <= 0) return static_cast<float>(static_cast<double>(deltaCount) / static_cast<double>(frequency));
      // Past 2^32 counts: trust the tick count if the counter ran more than twice as fast.
      const float counterSeconds = static_cast<float>(static_cast<double>(deltaCount) / static_cast<double>(frequency));
      const float tickSeconds = static_cast<float>(lastTickMs) * kMillisecondsToSeconds;
      // With 1000 s on the counter, 400 s of ticks win (800 < 1000), while 600 s leave the
      // counter's value standing (1200).
      return 2.0f * tickSeconds < counterSeconds ? tickSeconds : counterSeconds;
    }
  }
  elapsedTicks();
  return static_cast<float>(lastTickMs) * kMillisecondsToSeconds;
}
