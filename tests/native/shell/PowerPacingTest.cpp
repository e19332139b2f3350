/*
 * Checks how power reports turn into two answers, whether the display can be seen and whether
 * power is being saved, and how the second one caps the frame rate. A run is seeded with
 * startWith() from the line status and status flag, then changed by apply() one report at a time.
 * The event table covers the two answers and the cap table covers pacedFrameRate(), which combines
 * the saving state with the user's target and battery choice. Nothing here waits on a clock or on
 * real power events, so the order of calls alone determines the results.
 */
#include "shell/PowerPacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/FramePacing.h"

namespace {
using S = PowerSetting;

// These are line status values for startWith() only. PowerSource reports count the other way
// round: there 0 means mains, while here 0 means battery.
constexpr std::uint8_t kOffline = 0, kOnline = 1, kUnknownLine = 255;

// The power status at the start, then the reports in their order, and what the run makes of them.
struct EventCase {
  const char* what;
  std::uint8_t acLineStatus;
  // A value of 1 means the energy saver is already on at the start.
  std::uint8_t statusFlag;
  // Order matters, because a later report of the same setting replaces the earlier one.
  std::vector<PowerReport> reports;
  // The two results are independent: a display that is off on battery is both hidden and saving.
  bool displayVisible;
  bool savingPower;
};

// The display counts as visible only while the console state is 1 and the monitor has power, so
// either one can hide it and both must be back to show it. Power is saved while the source is not
// mains or the energy saver is on, so clearing one cause leaves the other in force.
const EventCase kEventCases[] = {
    {"nothing reported on mains", kOnline, 0, {}, true, false},
    {"an unknown line counts as mains", kUnknownLine, 0, {}, true, false},
    {"on battery at the start", kOffline, 0, {}, true, true},
    {"energy saver on at the start", kOnline, 1, {}, true, true},
    {"console display off", kOnline, 0, {{S::ConsoleDisplayState, 0}}, false, false},
    {"console display dimmed", kOnline, 0, {{S::ConsoleDisplayState, 2}}, false, false},
    {"console display back on", kOnline, 0, {{S::ConsoleDisplayState, 0}, {S::ConsoleDisplayState, 1}}, true, false},
    {"dimmed, then back on", kOnline, 0, {{S::ConsoleDisplayState, 2}, {S::ConsoleDisplayState, 1}}, true, false},
    {"monitor powered off", kOnline, 0, {{S::MonitorPower, 0}}, false, false},
    {"monitor powered on again", kOnline, 0, {{S::MonitorPower, 0}, {S::MonitorPower, 1}}, true, false},
    // A dimmed display still has power: the console state alone keeps the frames stopped.
    {"dimmed while the monitor reports power",
     kOnline,
     0,
     {{S::ConsoleDisplayState, 2}, {S::MonitorPower, 1}},
     false,
     false},
    {"both reports of a display that went off and came back",
     kOnline,
     0,
     {{S::ConsoleDisplayState, 0}, {S::MonitorPower, 0}, {S::MonitorPower, 1}, {S::ConsoleDisplayState, 1}},
     true,
     false},
    {"the monitor is back but the console still off",
     kOnline,
     0,
     {{S::ConsoleDisplayState, 0}, {S::MonitorPower, 0}, {S::MonitorPower, 1}},
     false,
     false},
    {"unplugged", kOnline, 0, {{S::PowerSource, 1}}, true, true},
    {"on a short-term supply", kOnline, 0, {{S::PowerSource, 2}}, true, true},
    {"plugged in again", kOnline, 0, {{S::PowerSource, 1}, {S::PowerSource, 0}}, true, false},
    {"plugged in after a start on battery", kOffline, 0, {{S::PowerSource, 0}}, true, false},
    {"energy saver switched on", kOnline, 0, {{S::EnergySaver, 1}}, true, true},
    {"energy saver switched off", kOnline, 1, {{S::EnergySaver, 0}}, true, false},
    {"plugged in with the energy saver still on", kOffline, 1, {{S::PowerSource, 0}}, true, true},
    {"energy saver off while on battery", kOffline, 1, {{S::EnergySaver, 0}}, true, true},
    {"display off on battery", kOnline, 0, {{S::PowerSource, 1}, {S::ConsoleDisplayState, 0}}, false, true},
};

// Which rate the run paces to while power is saved, for each choice and target.
struct CapCase {
  int targetFrameRate;
  int onBatteryChoice;
  // The rate expected while saving; outside saving the test expects the target itself.
  int whileSaving;
};

// The cap picks the slower of target and choice: a target of 20 under a cap of 30 stays 20, while
// 30 under a cap of 10 becomes 10. Targets outside the list must work too: -3 passes through a cap
// unchanged, and 12 is capped like an unpaced run.
const CapCase kCapCases[] = {
    {kFrameRate100, kSameFrameRateOnBattery, kFrameRate100},
    {kUnpacedFrameRate, kSameFrameRateOnBattery, kUnpacedFrameRate},
    {kUnpacedFrameRate, kAtMost30OnBattery, kFrameRate30},
    {kFrameRate100, kAtMost30OnBattery, kFrameRate30},
    {kFrameRate60, kAtMost30OnBattery, kFrameRate30},
    {kFrameRate30, kAtMost30OnBattery, kFrameRate30},
    {kFrameRate20, kAtMost30OnBattery, kFrameRate20},  // a cap never raises the user's rate
    {kFrameRate10, kAtMost30OnBattery, kFrameRate10},
    {kUnpacedFrameRate, kAtMost10OnBattery, kFrameRate10},
    {kFrameRate30, kAtMost10OnBattery, kFrameRate10},
    {kFrameRate10, kAtMost10OnBattery, kFrameRate10},
    {-3, kAtMost10OnBattery, -3},              // already the slowest period
    {12, kAtMost30OnBattery, kFrameRate30},    // a stored target beyond the list is unpaced
    {kFrameRate60, 7, kFrameRate30},           // a choice the list lacks caps as the default does
    {kFrameRate60, -1, kFrameRate30},
};
}  // namespace

TEST(PowerPacing, ReportsDecideWhetherFramesAreDrawnAndWhetherPowerIsSaved) {
  for (const EventCase& c : kEventCases) {
    SCOPED_TRACE(c.what);
    // A fresh object for each case keeps earlier reports from leaking into the next one.
    PowerPacing power;
    power.startWith(c.acLineStatus, c.statusFlag);
    for (const PowerReport& report : c.reports) power.apply(report);
    EXPECT_EQ(power.displayVisible(), c.displayVisible);
    EXPECT_EQ(power.savingPower(), c.savingPower);
  }
}

TEST(PowerPacing, TheChoiceCapsTheRateOnlyWhilePowerIsSaved) {
  for (const CapCase& c : kCapCases) {
    SCOPED_TRACE(testing::Message() << "target " << c.targetFrameRate << " choice " << c.onBatteryChoice);
    PowerPacing power;
    power.startWith(kOnline, 0);
    // On mains the target comes back untouched whatever the choice, including odd stored values
    // such as -3 and 12.
    EXPECT_EQ(power.pacedFrameRate(c.targetFrameRate, c.onBatteryChoice), c.targetFrameRate);
    power.apply({S::PowerSource, 1});
    EXPECT_EQ(power.pacedFrameRate(c.targetFrameRate, c.onBatteryChoice), c.whileSaving);
    power.apply({S::PowerSource, 0});  // lifted at once when the power returns
    EXPECT_EQ(power.pacedFrameRate(c.targetFrameRate, c.onBatteryChoice), c.targetFrameRate);
    power.apply({S::EnergySaver, 1});
    // The source is back on mains by now, so this cap comes from the energy saver alone.
    EXPECT_EQ(power.pacedFrameRate(c.targetFrameRate, c.onBatteryChoice), c.whileSaving);
  }
}

TEST(PowerPacing, ANewRunSeesTheDisplayAndMainsUntilTold) {
  // startWith() is left out on purpose: the initial state must already be usable, with full rate
  // even under the strictest choice in the table.
  const PowerPacing power;
  EXPECT_TRUE(power.displayVisible());
  EXPECT_FALSE(power.savingPower());
  EXPECT_EQ(power.pacedFrameRate(kFrameRate60, kAtMost10OnBattery), kFrameRate60);
}
