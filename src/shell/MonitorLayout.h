// Where a full-screen run puts its window and how it splits the window into one
// viewport per monitor. Portable: the run hands in the monitor rectangles the
// platform reports (MonitorList_win.cpp) and gets back the window's rectangle
// over all of them and each monitor's viewport inside it.
#pragma once
#include <span>
#include <vector>

// A rectangle in desktop pixels: left and top inside, right and bottom outside.
// The desktop's origin is the primary monitor's top left corner, so monitors
// left of or above it have negative coordinates.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  long long width() const { return static_cast<long long>(right) - left; }
  long long height() const { return static_cast<long long>(bottom) - top; }
  bool operator==(const ScreenRect&) const = default;
};

struct MonitorRect {
  ScreenRect area;
  bool isPrimary = false;
};

// A part of the window to draw into, in OpenGL's viewport terms: pixels from the
// window's bottom left corner, y upwards.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

struct ScreenLayout {
  ScreenRect window;               // the full-screen window, in desktop pixels
  std::vector<Viewport> viewports; // one per monitor, in the order reported; never empty
  int primary = 0;                 // index of the primary monitor's viewport
};

// The window over the bounding box of the monitors and one viewport per monitor.
// Monitors with no area are left out, and a rectangle reported twice (mirrored
// displays) gets one viewport. The primary is the monitor marked so, else the one
// holding the desktop's origin, else the first. Without a usable monitor the
// window is `fallback` with one viewport over all of it.
ScreenLayout layoutOverMonitors(std::span<const MonitorRect> monitors, const ScreenRect& fallback);

// The window exactly on `area` with one viewport over all of it: the layout of
// a run on the primary monitor only.
ScreenLayout layoutOnOneScreen(const ScreenRect& area);
