#include "shell/PowerPacing.h"

#include <algorithm>

#include "shell/FramePacing.h"

namespace {
constexpr std::uint8_t kLineOffline = 0;
constexpr std::uint8_t kEnergySaverFlag = 1;

constexpr std::uint32_t kDisplayOff = 0;
constexpr std::uint32_t kDisplayOn = 1;
constexpr std::uint32_t kMains = 0;
}  // namespace

void PowerPacing::startWith(std::uint8_t acLineStatus, std::uint8_t systemStatusFlag) {
  onBattery_ = acLineStatus == kLineOffline;
  energySaverOn_ = (systemStatusFlag & kEnergySaverFlag) != 0;
}

void PowerPacing::apply(PowerReport report) {
  switch (report.setting) {
    case PowerSetting::ConsoleDisplayState:
      // Dimmed (2) counts as not seen; so does any value the system may add later but "on".
      consoleDisplayVisible_ = report.value == kDisplayOn;
      break;
    case PowerSetting::MonitorPower:
      monitorPowered_ = report.value != kDisplayOff;
      break;
    case PowerSetting::PowerSource:
      onBattery_ = report.value != kMains;
      break;
    case PowerSetting::EnergySaver:
      energySaverOn_ = report.value != 0;
      break;
  }
}

int PowerPacing::pacedFrameRate(int targetFrameRate, int onBatteryChoice) const {
  if (!savingPower() || onBatteryChoice == kSameFrameRateOnBattery) return targetFrameRate;
  // Any other stored value (a damaged or future one) caps at 30, as the default does.
  const int cap = onBatteryChoice == kAtMost10OnBattery ? kFrameRate10 : kFrameRate30;
  return std::min(targetFrameRate, cap);
}
