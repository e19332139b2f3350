#include "shell/FrameClock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
// A hand-driven counter and tick count behind the clock.
struct FakeCounters {
  bool frequencyOk = true;
  std::int64_t frequency = 10'000'000;  // the rate Windows usually reports
  bool counterOk = true;
  std::int64_t counter = 5'000'000'000;
  std::uint32_t ticks = 100'000;
  int counterReads = 0;
};
FakeCounters fake;

bool fakeFrequency(std::int64_t* frequency) {
  *frequency = fake.frequency;
  return fake.frequencyOk;
}
bool fakeCounter(std::int64_t* count) {
  ++fake.counterReads;
  if (!fake.counterOk) return false;
  *count = fake.counter;
  return true;
}
std::uint32_t fakeTicks() { return fake.ticks; }
const ClockSource kFakeSource{fakeFrequency, fakeCounter, fakeTicks};

class FrameClockTest : public testing::Test {
 protected:
  void SetUp() override {
    fake = FakeCounters{};
  }

  // Both counters move on by the same real time.
  static void advance(double seconds) {
    fake.counter += static_cast<std::int64_t>(seconds * static_cast<double>(fake.frequency));
    fake.ticks += static_cast<std::uint32_t>(seconds * 1000.0);
  }
};
}  // namespace

TEST_F(FrameClockTest, CounterModeMeasuresSinceTheLastReset) {
  FrameClock clock(kFakeSource);
  EXPECT_TRUE(clock.usesCounter());
  advance(1.5);
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 1.5f);
  advance(0.25);
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 1.75f);  // keeps growing without a reset
  fake.ticks += 5000;                                // the tick count is not used below 2^32 counts
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 1.75f);
  clock.reset();
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 0.0f);
  fake.counter += 1;  // one count of 100 ns
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 1e-7f);
}

TEST_F(FrameClockTest, ZeroOrFailedFrequencyMeansTickCountForGood) {
  for (const bool frequencyOk : {true, false}) {
    fake = FakeCounters{};
    fake.frequencyOk = frequencyOk;
    if (frequencyOk) fake.frequency = 0;
    FrameClock clock(kFakeSource);
    EXPECT_FALSE(clock.usesCounter());
    advance(2.0);
    fake.counter += 99'000'000'000;  // a wild counter is never looked at
    EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 2000 * 0.001f);
    EXPECT_EQ(clock.elapsedTicks(), 2000u);
    clock.reset();
    EXPECT_FALSE(clock.usesCounter());
    fake.ticks += 16;
    EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 16 * 0.001f);
  }
}

TEST_F(FrameClockTest, AFailedCounterReadFallsBackForGood) {
  FrameClock clock(kFakeSource);
  advance(1.0);
  fake.counterOk = false;
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 1000 * 0.001f);  // this very reading comes from the tick count
  EXPECT_FALSE(clock.usesCounter());
  fake.counterOk = true;
  clock.reset();
  EXPECT_FALSE(clock.usesCounter());
  const int readsBefore = fake.counterReads;
  advance(0.5);
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 500 * 0.001f);
  EXPECT_EQ(fake.counterReads, readsBefore);  // the counter is not asked again
}

TEST_F(FrameClockTest, AFailedCounterReadInResetFallsBack) {
  FrameClock clock(kFakeSource);
  fake.counterOk = false;
  clock.reset();
  EXPECT_FALSE(clock.usesCounter());
  fake.counterOk = true;
  advance(3.0);
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 3000 * 0.001f);
}

TEST_F(FrameClockTest, WrappedTickCountIsOneMillisecondShort) {
  fake.frequency = 0;
  fake.ticks = 0xFFFFFF00u;
  FrameClock clock(kFakeSource);
  fake.ticks = 0x100u;  // wrapped: 0x200 ms later by modular arithmetic
  EXPECT_EQ(clock.elapsedTicks(), 0xFFFFFFFFu - 0xFFFFFF00u + 0x100u);
  EXPECT_EQ(clock.elapsedTicks(), 0x1FFu);
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 0x1FF * 0.001f);
  fake.ticks = 0xFFFFFF00u;  // no wrap: the plain difference
  EXPECT_EQ(clock.elapsedTicks(), 0u);
}

TEST_F(FrameClockTest, PastTwoToThe32CountsAJumpingCounterYieldsToTheTickCount) {
  constexpr std::int64_t kTwoTo32 = std::int64_t{1} << 32;  // 429.5 s at 10 MHz
  {
    FrameClock clock(kFakeSource);
    fake.counter += kTwoTo32;
    fake.ticks += 100'000;  // only 100 s really passed: the counter jumped
    EXPECT_FLOAT_EQ(clock.elapsedSeconds(), 100'000 * 0.001f);
    EXPECT_TRUE(clock.usesCounter());  // a jump does not end counter mode
  }
  {
    FrameClock clock(kFakeSource);
    fake.counter += kTwoTo32;
    fake.ticks += 214'800;  // a little more than half the counter time: the counter is trusted
    EXPECT_FLOAT_EQ(clock.elapsedSeconds(), static_cast<float>(static_cast<double>(kTwoTo32) / 1e7));
  }
  {
    FrameClock clock(kFakeSource);
    fake.counter += kTwoTo32 - 1;  // just below 2^32 counts the tick count is not consulted
    EXPECT_FLOAT_EQ(clock.elapsedSeconds(), static_cast<float>(static_cast<double>(kTwoTo32 - 1) / 1e7));
  }
}

TEST_F(FrameClockTest, ACounterRunningBackwardsGivesNegativeTime) {
  FrameClock clock(kFakeSource);
  fake.counter -= 20'000'000;
  EXPECT_FLOAT_EQ(clock.elapsedSeconds(), -2.0f);
}

TEST_F(FrameClockTest, HasElapsedIsStrictlyGreater) {
  fake.frequency = 1000;
  FrameClock clock(kFakeSource);
  fake.counter += 8000;
  EXPECT_FALSE(clock.hasElapsed(8.0f));
  fake.counter += 1;
  EXPECT_TRUE(clock.hasElapsed(8.0f));
  EXPECT_FALSE(clock.hasElapsed(8.001f));
}

// The real counters of this platform move forward and agree with each other.
TEST(FrameClock, PlatformCountersAdvance) {
  FrameClock clock(platformClockSource());
  EXPECT_TRUE(clock.usesCounter());
  const float first = clock.elapsedSeconds();
  EXPECT_GE(first, 0.0f);
  EXPECT_LT(first, 1.0f);
  EXPECT_GE(clock.elapsedSeconds(), first);
}
