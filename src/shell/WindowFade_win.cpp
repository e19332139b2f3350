#include <windows.h>

#include "base/ProductTexts.h"
#include "shell/RunMode.h"
#include "shell/SaverFramework.h"
#include "shell/SaverRunWindow.h"
#include "base/ScopedHandles.h"
#include "shell/WindowFade.h"

namespace {
using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

int applyAlpha(HMODULE library, HWND window, int alpha) {
  auto setAttributes = reinterpret_cast<SetLayeredWindowAttributesFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, plainText(texts::kLayeredAlphaFunctionName).c_str())));
  if (!setAttributes) return 0;
  return setAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}
}  // namespace

ModuleHandle layeredWindowLibrary() {
  static const LoadedLibrary library(plainText(texts::kLayeredLibraryName).c_str());
  return library.handle();
}

int setWindowAlpha(ModuleHandle library, WindowHandle window, int alpha) {
  if (library) return applyAlpha(library, window, alpha);
  LoadedLibrary user32(plainText(texts::kLayeredLibraryName).c_str());
  if (!user32.isLoaded()) return 1;
  return applyAlpha(user32.handle(), window, alpha);
}

void removeLayeredStyle(WindowHandle window) {
  SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_LAYERED);
}

void addLayeredStyle(WindowHandle window) {
  SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_LAYERED);
}

bool openingFadeStep(SaverFramework& saver, SaverRunWindow& run) {
  if (!saver.openFadeClock) saver.openFadeClock.emplace(saver.services.clock);
  saver.currentAlpha = openingFadeAlpha(saver.openFadeClock->elapsedSeconds());
  if (saver.currentAlpha < kOpaque) {
    setWindowAlpha(saver.layeredLibrary, mainWindow, saver.currentAlpha);
    return true;
  }

  saver.currentAlpha = kOpaque;
  saver.blendOnOpen = 0;
  setWindowAlpha(saver.layeredLibrary, mainWindow, kOpaque);
  removeLayeredStyle(mainWindow);

  // Replace the layered window by an ordinary twin at the same place, so the
  // effect no longer draws through the window system's alpha path.
  HWND oldWindow = mainWindow;
  HDC oldDc = run.deviceContext;
  RECT bounds{};
  GetWindowRect(oldWindow, &bounds);
  run.extendedStyle &= ~static_cast<std::uint32_t>(WS_EX_LAYERED);
  HWND newWindow = CreateWindowExA(run.extendedStyle, run.className, run.title, run.style, bounds.left, bounds.top,
                                   bounds.right - bounds.left, bounds.bottom - bounds.top, run.parent, nullptr,
                                   instanceHandle, nullptr);
  if (!newWindow) {
    MessageBoxA(nullptr, plainText(texts::kWindowErrorText).c_str(), plainText(texts::kRunErrorCaption).c_str(),
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  mainWindow = newWindow;
  run.deviceContext = GetDC(newWindow);
  saver.setUpGraphics(newWindow, run.deviceContext);
  saver.runFrame(newWindow, run.deviceContext);
  ShowWindow(newWindow, run.showCommand);
  // No longer mainWindow, so its destruction does not end the run.
  ReleaseDC(oldWindow, oldDc);
  DestroyWindow(oldWindow);
  return true;
}

bool closingFadeStep(SaverFramework& saver) {
  saver.currentAlpha = closingFadeAlpha(saver.closeFadeClock.elapsedSeconds());
  setWindowAlpha(saver.layeredLibrary, mainWindow, saver.currentAlpha);
  if (saver.currentAlpha > 0) return true;
  ShowWindow(mainWindow, SW_HIDE);
  return false;
}

bool startClosingFade(SaverFramework& saver, WindowHandle window) {
  if (!saver.layeredLibrary) saver.layeredLibrary = layeredWindowLibrary();
  if (!saver.layeredLibrary) return false;
  addLayeredStyle(window);
  saver.closeFadeClock.reset();
  saver.closingFade = 1;
  setWindowAlpha(saver.layeredLibrary, window, closingFadeAlpha(0.0f));
  return true;
}
