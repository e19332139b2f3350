#include <windows.h>

#include "config/DialogKeys.h"
#include "config/PageContainer.h"

namespace {

// The watched dialog's pages and the thread's message-filter hook.
PageContainer* watchedPages = nullptr;
HHOOK keyHook = nullptr;

bool isDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// Sees every message of the modal dialog's loop before the dialog manager does.
LRESULT CALLBACK dialogKeyFilter(int code, WPARAM w, LPARAM l) {
  const auto* message = reinterpret_cast<const MSG*>(l);
  if (code == MSGF_DIALOGBOX && watchedPages && message && message->message == WM_KEYDOWN &&
      (message->hwnd == watchedPages->dialog || IsChild(watchedPages->dialog, message->hwnd))) {
    const int step = pageStepForKey(static_cast<unsigned>(message->wParam), isDown(VK_CONTROL), isDown(VK_SHIFT));
    if (step != 0) {
      watchedPages->showNeighbourPage(step);
      return 1;  // taken: neither the dialog manager nor the control sees it
    }
  }
  return CallNextHookEx(keyHook, code, w, l);
}

}  // namespace

void watchDialogKeys(PageContainer& pages) {
  watchedPages = &pages;
  if (!keyHook) keyHook = SetWindowsHookExA(WH_MSGFILTER, dialogKeyFilter, nullptr, GetCurrentThreadId());
}

void stopWatchingDialogKeys() {
  if (keyHook) UnhookWindowsHookEx(keyHook);
  keyHook = nullptr;
  watchedPages = nullptr;
}
