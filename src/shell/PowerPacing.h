// What the system's power reports do to a full-screen run: while nobody can
// see the display (off or dimmed) no frames are drawn; while the computer runs
// on battery or saves energy, the "On battery" choice caps the frame rate.
// The platform half (PowerNotifications_win.cpp) only turns its notifications
// into PowerReports.
#pragma once
#include <cstdint>

#include "shell/ChoiceTable.h"

// The stored onBattery choice: the number of an entry of onBatteryList().
// Numbers the list does not have cap at 30, as the default does.
enum OnBatteryChoice : int {
  kSameFrameRateOnBattery = 0,
  kAtMost30OnBattery = 1,
  kAtMost10OnBattery = 2,
};

struct BatteryCap {
  bool caps;      // false: the target frame rate stays
  int frameRate;  // the slowest of it and the target (a TargetFrameRate)
};
using OnBatteryEntry = ListEntry<BatteryCap>;

std::span<const OnBatteryEntry> onBatteryList();
extern const ChoiceTable kOnBatteryChoices;

// The power settings a run listens to.
enum class PowerSetting {
  ConsoleDisplayState,  // 0 off, 1 on, 2 dimmed
  MonitorPower,         // 0 off, 1 on
  PowerSource,          // 0 mains, 1 battery, 2 a short-term supply such as a UPS
  EnergySaver,          // 0 off, 1 on
};

// One notification: a setting and its new value.
struct PowerReport {
  PowerSetting setting;
  std::uint32_t value;
};

class PowerPacing {
 public:
  // The supply at the run's start, as the system's power status gives it:
  // the line status (0 offline, 1 online, 255 unknown) and the status flag
  // (1 while the energy saver is on). An unknown line counts as mains.
  void startWith(std::uint8_t acLineStatus, std::uint8_t systemStatusFlag);
  void apply(PowerReport report);

  // False while either display report says the display is off or dimmed.
  bool displayVisible() const { return consoleDisplayVisible_ && monitorPowered_; }
  // True on battery, on a short-term supply, or with the energy saver on.
  bool savingPower() const { return onBattery_ || energySaverOn_; }

  // The TargetFrameRate (FramePacing.h) to pace to: the user's own target, or
  // the slower rate `onBatteryChoice` allows while power is saved. A cap never
  // makes frames faster than the user's target.
  int pacedFrameRate(int targetFrameRate, int onBatteryChoice) const;

 private:
  bool consoleDisplayVisible_ = true;
  bool monitorPowered_ = true;
  bool onBattery_ = false;
  bool energySaverOn_ = false;
};
