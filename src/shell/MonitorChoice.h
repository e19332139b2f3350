// Which monitors a full-screen run covers: the stored "Monitors" setting, the
// number of an entry of monitorList().
#pragma once
#include "shell/ChoiceTable.h"

inline constexpr int kPrimaryMonitorOnly = 0;
inline constexpr int kEveryMonitor = 1;

struct MonitorCover {
  bool everyMonitor;  // false: the primary monitor alone
};
using MonitorEntry = ListEntry<MonitorCover>;

std::span<const MonitorEntry> monitorList();
extern const ChoiceTable kMonitorChoices;

// Only "Primary monitor only" keeps a run on the primary monitor; a number the
// list does not have (a damaged or future one) covers every monitor, as the
// default does.
bool coversEveryMonitor(int monitors);
