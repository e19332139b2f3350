/*
 * Applies the fades to the real window: each step turns the time on a fade clock into an opacity,
 * keeps it in the saver's currentAlpha and hands it to the window system. The opening step starts
 * its own clock and, once opaque, swaps the window in the run state for an ordinary one. The
 * closing step relies on startClosingFade having made the window layered again and restarted
 * closeFadeClock. A false result from either step ends the run.
 */
#include <windows.h>

#include <utility>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"
#include "shell/SaverRunWindow.h"
#include "base/ScopedHandles.h"
#include "shell/WindowFade.h"
#include "base/WideText.h"

namespace {
using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// Gives 0 when the library lacks the function, otherwise the call's own result. The cast to BYTE
// keeps only the low eight bits, so alpha must be within 0..255: 256 would turn into 0, fully
// transparent.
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
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) & ~WS_EX_LAYERED);
}

void addLayeredStyle(WindowHandle window) {
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
}

bool openingFadeStep(SaverFramework& saver, SaverRunWindow& run) {
  RunState& state = *saver.runState;
  // The clock starts with the first step, so time spent before it does not count: the opacity
  // begins at 1, is 61 after one second and reaches 255 after about 4.2 seconds.
  if (!saver.openFadeClock) saver.openFadeClock.emplace(saver.services.clock);
  saver.currentAlpha = openingFadeAlpha(saver.openFadeClock->elapsedSeconds());
  if (saver.currentAlpha < kOpaque) {
    setWindowAlpha(saver.layeredLibrary, state.mainWindow, saver.currentAlpha);
    return true;
  }

  saver.currentAlpha = kOpaque;
  saver.blendOnOpen = 0;
  setWindowAlpha(saver.layeredLibrary, state.mainWindow, kOpaque);
  removeLayeredStyle(state.mainWindow);

  // Replace the layered window by an ordinary twin at the same place, so the
  // effect no longer draws through the window system's alpha path.
  RECT bounds{};
  GetWindowRect(state.mainWindow, &bounds);
  run.extendedStyle &= ~static_cast<std::uint32_t>(WS_EX_LAYERED);
  HWND newWindow = CreateWindowExW(run.extendedStyle, run.className.c_str(), run.title.c_str(), run.style, bounds.left, bounds.top,
                                   bounds.right - bounds.left, bounds.bottom - bounds.top, run.parent, nullptr,
                                   state.instanceHandle, nullptr);
  if (!newWindow) {
    MessageBoxW(nullptr, wideOf(plainText(texts::kWindowErrorText)).c_str(),
                wideOf(fillPlaces(plainText(texts::kRunErrorCaption), {plainText(texts::kProductTitle)})).c_str(),
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // The old window and its device context go at the end, the context first;
  // the window is no longer mainWindow then, so its destruction does not end the run.
  const ScopedWindow oldWindow(state.mainWindow);
  // Declared after oldWindow because locals are destroyed in reverse order. Moving the context out
  // also frees run.deviceContext for the new window's.
  const WindowDeviceContext oldDc(std::move(run.deviceContext));
  state.mainWindow = newWindow;
  run.deviceContext.reset(newWindow);
  saver.setUpGraphics(newWindow, run.deviceContext.get());
  // A frame is painted before ShowWindow, while the old window still exists until the return.
  saver.runFrame(newWindow, run.deviceContext.get());
  ShowWindow(newWindow, run.showCommand);
  return true;
}

bool closingFadeStep(SaverFramework& saver) {
  saver.currentAlpha = closingFadeAlpha(saver.closeFadeClock.elapsedSeconds());
  const WindowHandle window = saver.runState->mainWindow;
  setWindowAlpha(saver.layeredLibrary, window, saver.currentAlpha);
  if (saver.currentAlpha > 0) return true;
  ShowWindow(window, SW_HIDE);
  return false;
}

bool startClosingFade(SaverFramework& saver, WindowHandle window) {
  if (!saver.layeredLibrary) saver.layeredLibrary = layeredWindowLibrary();
  // Checked before anything is changed, so a failure leaves the window's style and closingFade as
  // they were.
  if (!saver.layeredLibrary) return false;
  // The style must come before the opacity, which can only be set on a layered window.
  addLayeredStyle(window);
  saver.closeFadeClock.reset();
  saver.closingFade = 1;
  setWindowAlpha(saver.layeredLibrary, window, closingFadeAlpha(0.0f));
  return true;
}
