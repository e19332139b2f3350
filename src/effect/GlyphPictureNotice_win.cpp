/*
 * Writes the refusal to the debug output and, only in FullScreen mode, also shows a topmost box
 * that blocks until it is closed.
 */
#include <windows.h>

#include "base/DebugOutput.h"
#include "base/ProductTexts.h"
#include "effect/GlyphPictureNotice.h"
#include "shell/RunMode.h"

void tellGlyphPictureRefused(const std::string& text) {
  writeDebugLine((text + "\n").c_str());
  if (runMode != FullScreen) return;
  MessageBoxA(nullptr, text.c_str(), plainText(texts::kPictureRefusedCaption).c_str(),
              MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
}
