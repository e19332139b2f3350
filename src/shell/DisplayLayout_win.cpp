/*
 * Works out the full-screen rectangles from what Windows reports now and moves a running window
 * over them when its own rectangle differs.
 */
#include <windows.h>

#include "shell/DisplayLayout.h"
#include "shell/ExitRules.h"
#include "shell/MonitorList.h"
#include "shell/SaverFramework.h"

ScreenLayout currentFullScreenLayout(bool everyMonitor) {
  const ScreenRect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!everyMonitor) return layoutOnOneScreen(primary);
  const std::vector<MonitorRect> desktop = desktopMonitors();
  return layoutOverMonitors(desktop, primary);
}

void followDisplayLayout(SaverFramework& saver, WindowHandle window) {
  const bool everyMonitor = coversEveryMonitor(saver.monitors);
  const ScreenLayout layout = currentFullScreenLayout(everyMonitor);
  // A run on the primary monitor alone draws into its whole window.
  if (everyMonitor) {
    // Set before the move, because SetWindowPos sends its messages while it runs. They are also
    // renewed when monitors change places inside an unchanged outer rectangle, where no move
    // follows.
    saver.monitorViewports = layout.viewports;
    saver.primaryViewport = layout.primary;
  }
  RECT bounds{};
  if (!GetWindowRect(window, &bounds)) return;
  if (ScreenRect{bounds.left, bounds.top, bounds.right, bounds.bottom} == layout.window) return;
  SetWindowPos(window, HWND_TOPMOST, layout.window.left, layout.window.top, static_cast<int>(layout.window.width()),
               static_cast<int>(layout.window.height()), SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  // The cursor stayed where it was; only its place in the moved window changed.
  POINT cursor{};
  // With the client area now starting at -1920, 0, a cursor resting at screen 500, 300 moves to
  // client 2420, 300; the exit rules are told this new position.
  if (GetCursorPos(&cursor) && ScreenToClient(window, &cursor))
    ExitRules(saver.exitRuleState, true, saver.exitOnEscapeOnly != 0).onWindowMoved(cursor.x, cursor.y);
}
