/*
 * Gives a preview a real parent window in the test process and finds the saver's child window
 * inside it. The thread that made the host has to keep handling messages while it waits, because a
 * child from another process can cause messages to its parent.
 */
#include "support/PreviewHost.h"

#include <cstdint>

#include "support/SaverRunHelpers.h"

namespace wine_test {

PreviewHost::PreviewHost() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "GlyphRainTestPreviewHost";
  RegisterClassA(&windowClass);
  window = CreateWindowExA(0, windowClass.lpszClassName, "preview host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 40,
                           320, 240, nullptr, nullptr, windowClass.hInstance, nullptr);
}

PreviewHost::~PreviewHost() {
  // The window may already have been destroyed during the test.
  if (IsWindow(window)) DestroyWindow(window);
}

std::string PreviewHost::handleText() const { return std::to_string(reinterpret_cast<std::intptr_t>(window)); }

HWND PreviewHost::waitForPreview(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  HWND child = nullptr;
  while (!(child && IsWindowVisible(child)) && GetTickCount() - start < timeoutMs) {
    pumpMessagesFor(20);
    child = FindWindowExA(window, nullptr, saverClassName().c_str(), nullptr);
  }
  return child;
}

}  // namespace wine_test
