/*
 * Collects the desktop's monitors through the platform's enumeration, which calls addMonitor for
 * each one with the result vector's address as its LPARAM.
 */
#include <windows.h>

#include "shell/MonitorList.h"

namespace {
BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& r = info.rcMonitor;
    reinterpret_cast<std::vector<MonitorRect>*>(list)->push_back(
        {{r.left, r.top, r.right, r.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  // TRUE keeps the enumeration going, even past a monitor that gave no information.
  return TRUE;
}
}  // namespace

std::vector<MonitorRect> desktopMonitors() {
  std::vector<MonitorRect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}
