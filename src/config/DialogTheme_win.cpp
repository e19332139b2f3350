/*
 * Looks the texture function up at run time instead of linking to it, so where it is not found the
 * window simply keeps its look.
 */
#include <windows.h>

#include "base/ScopedHandles.h"
#include "config/DialogTheme.h"

void applyDialogTheme(WindowHandle window) {
  using EnableThemeDialogTextureFunction = HRESULT(WINAPI*)(HWND, DWORD);
  const LoadedLibrary library("uxtheme.dll");  // from the system folder only
  const auto enable = reinterpret_cast<EnableThemeDialogTextureFunction>(library.function("EnableThemeDialogTexture"));
  constexpr DWORD kEnableWithTabTexture = 6;  // ETDT_ENABLE | ETDT_USETABTEXTURE
  if (enable) enable(window, kEnableWithTabTexture);
}
