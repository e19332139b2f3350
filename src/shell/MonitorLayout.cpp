/*
 * Turns monitor rectangles in desktop coordinates into one window plus viewports measured from
 * that window's bottom left corner. Monitors are first filtered and merged into a list, the window
 * is their bounding box, and each list entry then yields one viewport, so list and viewports share
 * their indexes. When no usable window results, the fallback rectangle becomes the one screen.
 */
#include "shell/MonitorLayout.h"

#include <algorithm>
#include <climits>

namespace {
// Larger spans than this cannot be a window (Windows caps window sizes far
// below it); a layout that would need one is treated as unusable.
constexpr long long kLargestSpan = INT_MAX / 2;

bool hasArea(const ScreenRect& r) {
  return r.width() > 0 && r.height() > 0 && r.width() <= kLargestSpan && r.height() <= kLargestSpan;
}

bool holdsOrigin(const ScreenRect& r) { return r.left <= 0 && r.top <= 0 && r.right > 0 && r.bottom > 0; }

ScreenRect boundingBox(const ScreenRect& a, const ScreenRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// For a window from (-1920, 0) to (2560, 1440) and a monitor from (-1920, 0) to (0, 1080), x is 0
// and y is 1440 - 1080 = 360, since y counts up from the bottom.
Viewport viewportInside(const ScreenRect& window, const ScreenRect& monitor) {
  return {monitor.left - window.left, window.bottom - monitor.bottom, static_cast<int>(monitor.width()),
          static_cast<int>(monitor.height())};
}
}  // namespace

ScreenLayout layoutOnOneScreen(const ScreenRect& area) {
  ScreenLayout layout;
  layout.window = area;
  layout.viewports.push_back(viewportInside(area, area));
  return layout;
}

ScreenLayout layoutOverMonitors(std::span<const MonitorRect> monitors, const ScreenRect& fallback) {
  std::vector<MonitorRect> usable;
  for (const MonitorRect& monitor : monitors) {
    if (!hasArea(monitor.area)) continue;
    auto same = std::find_if(usable.begin(), usable.end(),
                             [&](const MonitorRect& kept) { return kept.area == monitor.area; });
    if (same != usable.end()) {
      same->isPrimary = same->isPrimary || monitor.isPrimary;
      continue;
    }
    usable.push_back(monitor);
  }
  if (usable.empty()) return layoutOnOneScreen(fallback);

  // Starting from a default rectangle instead would pull the desktop's origin into the box.
  ScreenRect window = usable.front().area;
  for (const MonitorRect& monitor : usable) window = boundingBox(window, monitor.area);
  // Two acceptable monitors can still lie too far apart for one window.
  if (!hasArea(window)) return layoutOnOneScreen(fallback);

  ScreenLayout layout;
  layout.window = window;
  for (const MonitorRect& monitor : usable) layout.viewports.push_back(viewportInside(window, monitor.area));
  auto primary = std::find_if(usable.begin(), usable.end(), [](const MonitorRect& m) { return m.isPrimary; });
  if (primary == usable.end())
    primary = std::find_if(usable.begin(), usable.end(), [](const MonitorRect& m) { return holdsOrigin(m.area); });
  if (primary != usable.end()) layout.primary = static_cast<int>(primary - usable.begin());
  return layout;
}
