/*
 * Checks how a frame is held back until its period since the clock's last reset has passed.
 * paceFrame sleeps for half of the remainder, lets a precise timer wait for most of what is left
 * if there is one, and yields until the period is over. The fakes share one microsecond counter:
 * waiting moves it forward and the FrameClock reads it, so the tests take no real time and give
 * the same numbers on each run. Because the counter and the recorded waits are globals, the
 * fixtures reset them before each test.
 */
#include "shell/FramePacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// A fake counter at 1 MHz that only the fake waits move forward.
std::int64_t fakeMicroseconds = 0;
std::vector<unsigned> sleeps;
int yields = 0;
// The size of one yield is also the most by which a frame may overshoot its period here, which the
// upper bounds in the tests rely on.
std::int64_t yieldStepMicroseconds = 100;

bool fakeFrequency(std::int64_t* frequency) {
  *frequency = 1000000;
  return true;
}
bool fakeCounter(std::int64_t* count) {
  *count = fakeMicroseconds;
  return true;
}
// Derived from the same counter, so the clock's two time sources agree to the millisecond.
std::uint32_t fakeTicks() { return static_cast<std::uint32_t>(fakeMicroseconds / 1000); }
const ClockSource kFakeSource{fakeFrequency, fakeCounter, fakeTicks};

void fakeSleep(unsigned milliseconds) {
  sleeps.push_back(milliseconds);
  fakeMicroseconds += static_cast<std::int64_t>(milliseconds) * 1000;
}
// Has to move the time on: with a counter that stands still, the yield loop would never reach the
// end of the period.
void fakeYield() {
  ++yields;
  fakeMicroseconds += yieldStepMicroseconds;
}
// Names no precise timer, so everything after the sleep is yielded.
const PacingWaits kFakeWaits{fakeSleep, fakeYield};

class FramePacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeMicroseconds = 5000000;
    sleeps.clear();
    yields = 0;
    yieldStepMicroseconds = 100;
  }
};
}  // namespace

TEST(FramePeriod, SixTargetsAndOutOfRangeValues) {
  EXPECT_FLOAT_EQ(framePeriodSeconds(0), 0.1f);
  EXPECT_FLOAT_EQ(framePeriodSeconds(1), 0.05f);
  EXPECT_FLOAT_EQ(framePeriodSeconds(2), 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(framePeriodSeconds(3), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(framePeriodSeconds(4), 0.01f);
  // Values below the list fall back to its first entry, ten frames a second, rather than giving a
  // zero or negative period.
  EXPECT_FLOAT_EQ(framePeriodSeconds(-1), 0.1f);
  EXPECT_FLOAT_EQ(framePeriodSeconds(-100000), 0.1f);
}

// Half of the remainder, cut and not rounded: 33.33 ms gives 16.67, so 16. Sleeping less than the
// remainder leaves room for a sleep that overruns, and a remainder under 2 ms gives 0.
TEST(FramePeriod, FirstStageSleepsHalfTheRemainderCutToMilliseconds) {
  EXPECT_EQ(pacingSleepMilliseconds(1.0f / 30.0f, 0.0f), 16u);    // 33.33 / 2
  EXPECT_EQ(pacingSleepMilliseconds(0.1f, 0.02f), 40u);           // 80 / 2
  EXPECT_EQ(pacingSleepMilliseconds(0.01f, 0.009f), 0u);          // 1 / 2
  EXPECT_EQ(pacingSleepMilliseconds(0.05f, 0.05f), 0u);
}

TEST_F(FramePacingTest, AFrameStartsOnePeriodAfterTheLastReset) {
  for (int target = 0; target < kUnpacedFrameRate; ++target) {
    FrameClock clock(kFakeSource);
    const std::int64_t resetAt = fakeMicroseconds;
    paceFrame(clock, target, kFakeWaits);
    // Cast to float because the period is a float too; a double could fall just below a period
    // that the clock's own reading has already reached. For target 2 the frame sleeps 16 ms and
    // yields 174 times, ending at 33.4 ms.
    const float waited = static_cast<float>((fakeMicroseconds - resetAt) / 1e6);  // as the clock reports it
    EXPECT_GE(waited, framePeriodSeconds(target)) << target;
    EXPECT_LT(waited, framePeriodSeconds(target) + yieldStepMicroseconds / 1e6) << target;
  }
}

TEST_F(FramePacingTest, SleepsHalfOfTheRemainderThenYieldsTheRest) {
  FrameClock clock(kFakeSource);
  fakeMicroseconds += 10000;  // the frame's own work took 10 ms of the 33.3
  paceFrame(clock, 2, kFakeWaits);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0], 11u);  // (33.33 - 10) / 2, cut
  // The remaining 12.3 ms are spent in 0.1 ms yields.
  EXPECT_GE(yields, 120);
  // After 10 ms of work and 11 ms of sleep, 124 yields lead to 33.4 ms, the first step past 33.33.
  EXPECT_LE(yields, 125);
}

TEST_F(FramePacingTest, ALateFrameAndInfiniteDoNotWait) {
  FrameClock late(kFakeSource);
  fakeMicroseconds += 50000;  // longer than 1/30 s
  paceFrame(late, 2, kFakeWaits);
  // From 5 upward a target means no pacing at all, so values above the list are treated as
  // Infinite and not as the slowest rate.
  for (int target : {5, 6, 1000}) {
    FrameClock unpaced(kFakeSource);
    paceFrame(unpaced, target, kFakeWaits);
  }
  EXPECT_TRUE(sleeps.empty());
  EXPECT_EQ(yields, 0);
}

TEST_F(FramePacingTest, NegativeTargetsArePacedAtTenFramesASecond) {
  FrameClock clock(kFakeSource);
  const std::int64_t resetAt = fakeMicroseconds;
  paceFrame(clock, -3, kFakeWaits);
  EXPECT_GE(fakeMicroseconds - resetAt, 100000);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0], 50u);
}

namespace {
// A precise timer that wakes after `timerShare` of the time it was asked to wait (at least 1 µs).
std::vector<float> timerWaits;
// Below 1.0 the fake timer wakes early, which makes paceFrame measure again and repeat the wait.
double timerShare = 1.0;
bool timerAvailable = true;
// Returns false without moving the time when there is no timer, which sends paceFrame to yielding.
// Rounding up, with 1 µs as the least, makes each successful wait progress, so repeated short
// waits cannot go on forever.
bool fakeTimerWait(float seconds) {
  if (!timerAvailable) return false;
  timerWaits.push_back(seconds);
  const auto waited = static_cast<std::int64_t>(std::ceil(seconds * 1e6 * timerShare));
  fakeMicroseconds += waited > 0 ? waited : 1;
  return true;
}
const PacingWaits kTimerWaits{fakeSleep, fakeYield, fakeTimerWait};

class TimerPacingTest : public FramePacingTest {
 protected:
  void SetUp() override {
    FramePacingTest::SetUp();
    timerWaits.clear();
    timerShare = 1.0;
    timerAvailable = true;
  }
};
}  // namespace

TEST_F(TimerPacingTest, SleepsHalfOfTheRemainderWaitsOnTheTimerAndYieldsTheLastMillisecond) {
  FrameClock clock(kFakeSource);
  fakeMicroseconds += 10000;  // the frame's own work took 10 ms of the 33.3
  const std::int64_t resetAt = fakeMicroseconds - 10000;
  paceFrame(clock, 2, kTimerWaits);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(sleeps[0], 11u);
  ASSERT_EQ(timerWaits.size(), 1u);
  // 10 ms of work and 11 ms of sleep leave 12.33 ms; less the slack of about 1 ms, the timer is
  // asked for 11.33 ms. The slack then takes about ten yields, so the frame's end does not depend
  // on the timer waking exactly.
  EXPECT_NEAR(timerWaits[0], 1.0f / 30.0f - 0.021f - kTimerSlackSeconds, 1e-5f);  // what is left, but the slack
  EXPECT_GE(yields, 9) << "the slack is yielded, 0.1 ms at a time";
  EXPECT_LE(yields, 11);
  EXPECT_GE(static_cast<float>((fakeMicroseconds - resetAt) / 1e6), framePeriodSeconds(2));
}

TEST_F(TimerPacingTest, AnEarlyWakeWaitsAgainForWhatIsLeft) {
  struct Case {
    double share;  // of each wait the timer really waits
    std::size_t fewestWaits, mostWaits;
  };
  // Waking after 80 % of each wait leaves a fifth of it: ever shorter waits
  // follow, until what is left is within the slack, which is yielded.
  for (const Case c : {Case{1.0, 1, 1}, Case{0.8, 2, 8}}) {
    // The fake time runs on from one case to the next, so each case clears the recorded waits and
    // measures from its own reset.
    timerWaits.clear();
    timerShare = c.share;
    FrameClock clock(kFakeSource);
    const std::int64_t resetAt = fakeMicroseconds;
    fakeMicroseconds += 10000;
    paceFrame(clock, 2, kTimerWaits);
    EXPECT_GE(timerWaits.size(), c.fewestWaits) << c.share;
    // With a share of 0.8 the time beyond the slack shrinks to a fifth with each wait: 11.33 ms,
    // 2.27, 0.45, 0.09 and so on. Eight waits are therefore plenty.
    EXPECT_LE(timerWaits.size(), c.mostWaits) << c.share;
    EXPECT_GE(static_cast<float>((fakeMicroseconds - resetAt) / 1e6), framePeriodSeconds(2));
    // 33334 is the period of 33333.3 µs rounded up to the counter's step.
    EXPECT_LT(fakeMicroseconds - resetAt, 33334 + yieldStepMicroseconds) << "not past the period by more than a yield";
  }
}

TEST_F(TimerPacingTest, WithoutATimerTheRestIsYielded) {
  timerAvailable = false;
  FrameClock clock(kFakeSource);
  fakeMicroseconds += 10000;
  paceFrame(clock, 2, kTimerWaits);
  EXPECT_TRUE(timerWaits.empty());
  // The same bounds as with waits that name no timer: a timer that fails at run time must cost no
  // accuracy, just more yields.
  EXPECT_GE(yields, 120);
  EXPECT_LE(yields, 125);
}

TEST_F(TimerPacingTest, ALateFrameAndInfiniteDoNotWait) {
  FrameClock late(kFakeSource);
  fakeMicroseconds += 50000;
  paceFrame(late, 2, kTimerWaits);
  FrameClock unpaced(kFakeSource);
  paceFrame(unpaced, kUnpacedFrameRate, kTimerWaits);
  EXPECT_TRUE(timerWaits.empty());
  EXPECT_TRUE(sleeps.empty());
  EXPECT_EQ(yields, 0);
}
