// A planted file for scripts/check-wide-calls.py: two ANSI names it must find,
// and names in comments and texts it must pass over (SetWindowTextA here).
#include <windows.h>

void planted(HWND window) {
  MessageBoxA(window, "GetWindowTextA in a text", "", MB_OK);
  LOGFONTA font{};
  IsBadStringPtrA("", 1);  // an intended exception
  MessageBoxW(window, L"", L"", MB_OK);
}
