/*
 * Keeps the two choices of the "Monitors" setting in one constant table and looks a stored number
 * up in it.
 */
#include "shell/MonitorChoice.h"

#include "base/ProductTexts.h"

namespace {
constexpr MonitorEntry kMonitorChoiceList[] = {
    {kPrimaryMonitorOnly, texts::kPrimaryMonitorOnlyLabel.c_str(), 0, {false}},
    {kEveryMonitor, texts::kEveryMonitorLabel.c_str(), 1, {true}},
};
// Checked at compile time, so a malformed list stops the build.
static_assert(isWellFormedList(kMonitorChoiceList));
}  // namespace

std::span<const MonitorEntry> monitorList() { return kMonitorChoiceList; }
const ChoiceTable kMonitorChoices = choiceTableOf<kMonitorChoiceList>();

bool coversEveryMonitor(int monitors) {
  return entryOr(monitorList(), monitors, kEveryMonitor).data.everyMonitor;
}
