#include <windows.h>

#include "config/DialogControls.h"
#include "config/DialogKeys.h"
#include "config/PageContainer.h"

namespace {

// The thread's message-filter hook and the watched dialog's pages: the system
// calls the hook with the message alone, so what it works on is kept here.
struct KeyWatch {
  PageContainer* pages = nullptr;
  HHOOK hook = nullptr;
  HWND helpShown = nullptr;  // the control whose help F1 shows, or none
} keyWatch;

bool isDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// Sees every message of the modal dialog's loop before the dialog manager does.
LRESULT CALLBACK dialogKeyFilter(int code, WPARAM w, LPARAM l) {
  const auto* message = reinterpret_cast<const MSG*>(l);
  const bool inDialog = code == MSGF_DIALOGBOX && keyWatch.pages && message &&
                        (message->hwnd == keyWatch.pages->dialog || IsChild(keyWatch.pages->dialog, message->hwnd));
  if (inDialog && (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN ||
                   message->message == WM_LBUTTONDOWN || message->message == WM_RBUTTONDOWN)) {
    hideKeyboardHelp(keyWatch.helpShown);  // the help shown lasts until the next key or click
    keyWatch.helpShown = nullptr;
    if (message->message == WM_KEYDOWN &&
        isHelpKey(static_cast<unsigned>(message->wParam), isDown(VK_CONTROL), isDown(VK_MENU))) {
      HWND focus = GetFocus();
      if (showKeyboardHelp(focus)) keyWatch.helpShown = focus;
      return 1;
    }
  }
  if (inDialog && message->message == WM_KEYDOWN) {
    const int step = pageStepForKey(static_cast<unsigned>(message->wParam), isDown(VK_CONTROL), isDown(VK_SHIFT));
    if (step != 0) {
      keyWatch.pages->showNeighbourPage(step);
      return 1;  // taken: neither the dialog manager nor the control sees it
    }
  }
  return CallNextHookEx(keyWatch.hook, code, w, l);
}

}  // namespace

void watchDialogKeys(PageContainer& pages) {
  keyWatch.pages = &pages;
  if (!keyWatch.hook) keyWatch.hook = SetWindowsHookExW(WH_MSGFILTER, dialogKeyFilter, nullptr, GetCurrentThreadId());
}

void stopWatchingDialogKeys() {
  if (keyWatch.hook) UnhookWindowsHookEx(keyWatch.hook);
  keyWatch.hook = nullptr;
  keyWatch.pages = nullptr;
  keyWatch.helpShown = nullptr;
}
