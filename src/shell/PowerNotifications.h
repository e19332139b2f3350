// The platform half of the run's power pacing (PowerNotifications_win.cpp):
// registers a full-screen run's window for the display and power-supply
// notifications, reads the supply at the start, and turns each notification
// into a PowerReport for PowerPacing.
#pragma once
#include <cstddef>
#include <optional>

#include "base/PlatformTypes.h"
#include "base/ScopedHandles.h"
#include "shell/PowerPacing.h"

// The window's registrations for the power settings the run listens to,
// undone when the window changes or the owner goes.
class PowerNotifications {
 public:
  // Registers `window` for every setting unless it already is; a replaced
  // window's registrations are undone first. The system answers each new
  // registration at once with the setting's current value.
  void follow(WindowHandle window);

 private:
  static constexpr std::size_t kListenedSettingCount = 4;  // one per PowerSetting
  WindowHandle window_ = nullptr;
  ScopedPowerNotification registrations_[kListenedSettingCount];
};

// The supply at the start of a run, from the system's power status.
void startFromSystemPowerStatus(PowerPacing& power);

// The report a power-setting change carries (the lParam of the power broadcast
// whose wParam is the power-setting change), or nothing for another setting,
// a block whose data is not one DWORD, an lParam that is not a readable block
// of this process, or a message that was posted rather than sent (called
// from the window procedure, where the platform tells which it was).
std::optional<PowerReport> powerReportFrom(MessageLParam settingChange);
