// Selects a tab of the running configuration dialog, for screenshots:
//   config_tab_selector.exe INDEX
// Waits (up to 15 s) until a glyphrain.scr /c dialog is set up, selects the tab,
// lets the page paint, and exits 0; exits 1 when no dialog appeared, 3 when the
// dialog has no tab of that index.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "shell/DialogIds.h"

namespace {

BOOL CALLBACK findSettingsDialog(HWND window, LPARAM context) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::strcmp(name, "#32770") != 0 || !GetDlgItem(window, IDC_TABS)) return TRUE;
  *reinterpret_cast<HWND*>(context) = window;
  return FALSE;
}

// The version label is filled during the setup, so a label with text means the pages exist.
HWND waitForSetUpDialog(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  do {
    HWND dialog = nullptr;
    EnumWindows(findSettingsDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog && SendDlgItemMessageA(dialog, IDC_VERSION_LABEL, WM_GETTEXTLENGTH, 0, 0) > 0) return dialog;
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND dialog = waitForSetUpDialog(15000);
  if (!dialog) return 1;
  const int tab = std::atoi(argv[1]);
  if (tab < 0 || tab >= SendDlgItemMessageA(dialog, IDC_TABS, TCM_GETITEMCOUNT, 0, 0)) return 3;
  SendDlgItemMessageA(dialog, IDC_TABS, TCM_SETCURFOCUS, tab, 0);
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return 0;
}
