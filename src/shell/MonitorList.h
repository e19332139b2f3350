// The monitors of the desktop as the platform reports them (MonitorList_win.cpp).
#pragma once
#include <vector>

#include "shell/MonitorLayout.h"

// Every monitor of the desktop in the platform's order, in physical pixels (the
// program declares itself aware of each monitor's scaling). Empty when the
// platform reports none.
std::vector<MonitorRect> desktopMonitors();
