/*
 * Takes the process from its command line to its exit code. The parsed switches set the global run
 * mode and parent window, which decide between a modal settings dialog and running the saver. The
 * effect object exists in every mode and is reachable through the global activeSaver until it is
 * deleted.
 */
#include <windows.h>
#include <commctrl.h>

#include <new>

#include "effect/GlyphRainEffect.h"
#include "shell/CommandLine.h"
#include "shell/Entry.h"
#include "shell/ProductTexts.h"
#include "shell/RunMode.h"

namespace {
INT_PTR CALLBACK configureDialogProcedure(HWND dialog, UINT message, WPARAM w, LPARAM) {
  if (message == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(w));
    return TRUE;
  }
  // TRUE for WM_INITDIALOG lets Windows set the initial focus; FALSE for other messages leaves
  // them to default dialog handling.
  return message == WM_INITDIALOG;
}

std::int32_t foregroundWindowValue() {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(GetForegroundWindow()));
}
}  // namespace

int runEntry(ModuleHandle instance, int showCommand) {
  // (The crash filter is installed here, before anything else runs.)
  InitCommonControls();
  instanceHandle = instance;

  const ParsedCommandLine parsed = parseCommandLine(GetCommandLineA(), foregroundWindowValue);
  runMode = parsed.runMode;
  const HWND parentWindow = windowFromCommandLine(parsed.parentWindow);

  // With nothrow, a failed allocation of the object gives null, which the next check turns into a
  // message.
  activeSaver = new (std::nothrow) GlyphRainEffect();
  if (!activeSaver) {
    MessageBoxA(parentWindow, plainText(texts::kOutOfMemoryText).c_str(),
                plainText(texts::kOutOfMemoryCaption).c_str(), MB_OK);
    return static_cast<int>(0x8007000Eu);
  }

  switch (runMode) {
    case Configure:
      DialogBoxParamA(instance, MAKEINTRESOURCEA(106), parentWindow, configureDialogProcedure, 0);
      break;
    case Preview:
    case FullScreen:
      activeSaver->runSaver(parentWindow, showCommand);
      break;
    default:
      break;
  }

  delete activeSaver;
  activeSaver = nullptr;
  return 0;
}
