// Runs the online version check on a hidden window of its own, the way a
// full-screen run hosts it, until the check has nothing more to do in this run:
//   online_check_driver
// Prints "scheduled 0|1", one "code N" per download message, then "attemptsLeft N".
#include <windows.h>

#include <cstdio>

#include "shell/OnlineCheck.h"
#include "support/MachineServices.h"

namespace {

OnlineCheck* check = nullptr;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (check) {
    if (message == online_check::kDownloadMessage) std::printf("code %d\n", static_cast<int>(w));
    check->handleCheckMessage(window, message, w, l, window);
  }
  return DefWindowProcA(window, message, w, l);
}

}  // namespace

int main() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "OnlineCheckDriver";
  if (!RegisterClassA(&windowClass)) return 1;
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
  if (!window) return 1;

  OnlineCheck onlineCheck(wine_test::machineServices().onlineCheck, wine_test::machineServices().settings);
  check = &onlineCheck;
  onlineCheck.scheduleVersionCheck(window);
  std::printf("scheduled %d\n", onlineCheck.isBusy() ? 1 : 0);
  MSG message;
  while (onlineCheck.isBusy() && GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The messages the worker posted after its result (none are expected) are drained.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  std::printf("attemptsLeft %d\n", onlineCheck.attemptsLeft());
  std::fflush(stdout);
  check = nullptr;
  DestroyWindow(window);
  return 0;
}
