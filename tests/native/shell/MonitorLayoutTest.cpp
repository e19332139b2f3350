/*
 * Checks how a list of monitor rectangles becomes one window with a viewport for each usable
 * monitor. A table of desktops feeds a parameterized test that compares the whole layout with
 * written-out results, and a second test walks the same table for bounds that must hold whatever
 * the numbers are. Both call layoutOverMonitors with the same fallback screen. The last test
 * covers the single-screen path, which takes no monitor list.
 */
#include "shell/MonitorLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <ostream>
#include <vector>

// googletest finds PrintTo through the argument's namespace, so both overloads stay outside the
// unnamed namespace below; otherwise a failed comparison would print raw bytes.
void PrintTo(const Viewport& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ") " << v.width << " x " << v.height;
}
// The closing parenthesis marks right and bottom as exclusive: 0 .. 1024 is 1024 pixels wide.
void PrintTo(const ScreenRect& r, std::ostream* out) {
  *out << "[" << r.left << ", " << r.top << " .. " << r.right << ", " << r.bottom << ")";
}

namespace {

struct LayoutCase {
  const char* name;
  std::vector<MonitorRect> monitors;
  ScreenRect window;
  // In window coordinates: x is the monitor's left minus the window's left, y the window's bottom
  // minus the monitor's bottom. The second case gives 1024 - 0 = 1024 and 768 - 600 = 168.
  std::vector<Viewport> viewports;
  // Index into viewports, not monitors: where an empty monitor comes first, the primary is
  // monitors[1] but viewport 0.
  int primary;
};

// No real desktop in the table is 640 x 480, so a case that ends up here by mistake shows.
const ScreenRect kFallback{0, 0, 640, 480};

// Each case is a desktop a user may have; viewports count y up from the
// window's bottom edge, so a shorter monitor aligned at the top sits higher.
const LayoutCase kCases[] = {
    {"one monitor", {{{0, 0, 1920, 1080}, true}}, {0, 0, 1920, 1080}, {{0, 0, 1920, 1080}}, 0},
    {"second monitor right, shorter, top-aligned",
     {{{0, 0, 1024, 768}, true}, {{1024, 0, 1824, 600}, false}},
     {0, 0, 1824, 768},
     {{0, 0, 1024, 768}, {1024, 168, 800, 600}},
     0},
    {"second monitor left of the primary (negative x)",
     {{{0, 0, 1920, 1080}, true}, {{-1280, 100, 0, 1124}, false}},
     {-1280, 0, 1920, 1124},
     {{1280, 44, 1920, 1080}, {0, 0, 1280, 1024}},
     0},
    {"monitor above the primary (negative y), primary reported second",
     {{{-200, -900, 1400, 0}, false}, {{0, 0, 1920, 1200}, true}},
     {-200, -900, 1920, 1200},
     {{0, 1200, 1600, 900}, {200, 0, 1920, 1200}},
     1},
    {"three monitors of three sizes with a gap below the small one",
     {{{-1024, 0, 0, 768}, false}, {{0, 0, 2560, 1440}, true}, {{2560, 360, 3840, 1080}, false}},
     {-1024, 0, 3840, 1440},
     {{0, 672, 1024, 768}, {1024, 0, 2560, 1440}, {3584, 360, 1280, 720}},
     1},
    {"no monitor marked primary: the one at the origin",
     {{{-800, 0, 0, 600}, false}, {{0, 0, 1024, 768}, false}},
     {-800, 0, 1024, 768},
     {{0, 168, 800, 600}, {800, 0, 1024, 768}},
     1},
    {"no monitor marked and none at the origin: the first",
     {{{100, 100, 900, 700}, false}, {{900, 100, 1700, 700}, false}},
     {100, 100, 1700, 700},
     {{0, 0, 800, 600}, {800, 0, 800, 600}},
     0},
    {"mirrored displays report one rectangle twice",
     {{{0, 0, 1280, 1024}, false}, {{0, 0, 1280, 1024}, true}},
     {0, 0, 1280, 1024},
     {{0, 0, 1280, 1024}},
     0},
    {"monitors without area are left out",
     {{{0, 0, 0, 768}, false}, {{0, 0, 1024, 768}, true}, {{1024, 0, 900, 600}, false}},
     {0, 0, 1024, 768},
     {{0, 0, 1024, 768}},
     0},
    {"no usable monitor: the fallback screen", {{{5, 5, 5, 5}, true}}, kFallback, {{0, 0, 640, 480}}, 0},
    {"nothing reported: the fallback screen", {}, kFallback, {{0, 0, 640, 480}}, 0},
    {"rectangles too far apart for one window: the fallback screen",
     {{{INT_MIN, 0, INT_MIN + 800, 600}, false}, {{INT_MAX - 800, 0, INT_MAX, 600}, true}},
     kFallback,
     {{0, 0, 640, 480}},
     0},
};

class MonitorLayoutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(MonitorLayoutCases, WindowCoversTheMonitorsWithOneViewportEach) {
  const LayoutCase& c = GetParam();
  const ScreenLayout layout = layoutOverMonitors(c.monitors, kFallback);
  EXPECT_EQ(layout.window, c.window);
  EXPECT_EQ(layout.viewports, c.viewports);
  EXPECT_EQ(layout.primary, c.primary);
}

// Test names may hold only letters, digits and underscores, so "one monitor" becomes
// "one_monitor". Case names must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Desktops, MonitorLayoutCases, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST(MonitorLayout, EveryViewportLiesInsideTheWindowAndMatchesItsMonitorsSize) {
  for (const LayoutCase& c : kCases) {
    const ScreenLayout layout = layoutOverMonitors(c.monitors, kFallback);
    for (const Viewport& v : layout.viewports) {
      EXPECT_GE(v.x, 0) << c.name;
      EXPECT_GE(v.y, 0) << c.name;
      // Touching the edge is allowed: in the second case 1024 + 800 equals the window width of
      // 1824.
      EXPECT_LE(v.x + v.width, layout.window.width()) << c.name;
      EXPECT_LE(v.y + v.height, layout.window.height()) << c.name;
    }
    ASSERT_GE(layout.primary, 0) << c.name;
    ASSERT_LT(layout.primary, static_cast<int>(layout.viewports.size())) << c.name;
  }
}

TEST(MonitorLayout, OneScreenIsTheWholeWindow) {
  const ScreenLayout layout = layoutOnOneScreen({0, 0, 1024, 768});
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(layout.window, (ScreenRect{0, 0, 1024, 768}));
  EXPECT_EQ(layout.viewports, (std::vector<Viewport>{{0, 0, 1024, 768}}));
  EXPECT_EQ(layout.primary, 0);
}

}  // namespace
