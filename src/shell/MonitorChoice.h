// Which monitors a full-screen run covers: the stored "Monitors" setting. The
// values are the indexes of the screen options page's list.
#pragma once

inline constexpr int kPrimaryMonitorOnly = 0;
inline constexpr int kEveryMonitor = 1;

// Only 0 keeps a run on the primary monitor; any other stored value (a damaged
// or future one) covers every monitor, as the default does.
inline bool coversEveryMonitor(int monitors) { return monitors != kPrimaryMonitorOnly; }
