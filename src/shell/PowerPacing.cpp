#include "shell/PowerPacing.h"

#include "base/ProductTexts.h"
#include "shell/FramePacing.h"

namespace {
constexpr OnBatteryEntry kOnBatteryChoiceList[] = {
    {kSameFrameRateOnBattery, texts::kSameFrameRateOnBatteryLabel.c_str(), 0, {false, kUnpacedFrameRate}},
    {kAtMost30OnBattery, texts::kAtMost30OnBatteryLabel.c_str(), 1, {true, kFrameRate30}},
    {kAtMost10OnBattery, texts::kAtMost10OnBatteryLabel.c_str(), 2, {true, kFrameRate10}},
};
static_assert(isWellFormedList(kOnBatteryChoiceList));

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

std::span<const OnBatteryEntry> onBatteryList() { return kOnBatteryChoiceList; }
const ChoiceTable kOnBatteryChoices = choiceTableOf<kOnBatteryChoiceList>();

int PowerPacing::pacedFrameRate(int targetFrameRate, int onBatteryChoice) const {
  // A number the list does not have (a damaged or future one) caps at 30, as the default does.
  const BatteryCap cap = entryOr(onBatteryList(), onBatteryChoice, kAtMost30OnBattery).data;
  if (!savingPower() || !cap.caps) return targetFrameRate;
  // The target is faster than the cap when its period is shorter, or when it is not paced at all.
  const float target = framePeriodSeconds(targetFrameRate);
  return target < framePeriodSeconds(cap.frameRate) ? cap.frameRate : targetFrameRate;
}
