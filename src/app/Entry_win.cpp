// The program's entry point on Windows: the first steps that must come before
// anything else, then the portable sequence (EntrySequence.h) with the Win32
// side of each of its steps. The only file that knows every subsystem.
#include <windows.h>
#include <commctrl.h>

#include <new>

#include "config/ConfigDialog.h"
#include "diagnostics/CrashHandler.h"
#include "effect/GlyphRainEffect.h"
#include "shell/CommandLine.h"
#include "shell/DialogIds.h"
#include "app/EntrySequence.h"
#include "app/PlatformServices.h"
#include "base/ProductTexts.h"
#include "shell/RunState.h"
#include "base/ScopedHandles.h"
#include "base/WideText.h"

namespace {

std::int32_t foregroundWindowValue() {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(GetForegroundWindow()));
}

// A handle from the command line that names no window would make the dialog or
// message box fail to appear at all; they then go without an owner instead.
HWND ownerOrNone(HWND owner) { return owner && IsWindow(owner) ? owner : nullptr; }

class Win32EntryPlatform final : public EntryPlatform {
 public:
  explicit Win32EntryPlatform(const RunState& run) : run_(run) {}

  std::unique_ptr<SaverFramework> createEffect() override {
    try {
      auto effect = std::make_unique<GlyphRainEffect>(platformServices().effect);
      effect_ = effect.get();
      return effect;
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }

  void reportCreationFailure(HWND owner) override {
    MessageBoxW(ownerOrNone(owner), wideOf(plainText(texts::kOutOfMemoryText)).c_str(),
                wideOf(plainText(texts::kOutOfMemoryCaption)).c_str(), MB_OK);
  }

  void changePassword(HWND owner) override {
    // Windows 9x kept screen-saver passwords with a password provider; where the
    // library or its function is missing the system owns the password: nothing to do.
    using ChangePasswordFunction = DWORD(WINAPI*)(LPCSTR provider, HWND owner, DWORD, DWORD);
    const LoadedLibrary library(plainText(texts::kPasswordLibrary).c_str());
    const auto change =
        reinterpret_cast<ChangePasswordFunction>(library.function(plainText(texts::kPasswordChangeFunction).c_str()));
    if (change) change(plainText(texts::kPasswordProvider).c_str(), owner, 0, 0);
  }

  void configure(HWND owner) override {
    InitCommonControls();  // the dialog's controls; the library loads here, as no other mode needs it
    showPreviousCrash();
    ConfigDialog dialog(*effect_, platformServices().processor);
    dialog.run(run_.instanceHandle, IDD_SETTINGS, ownerOrNone(owner));
  }

  void runSaver(SaverFramework& saver, HWND parentWindow, int showCommand) override {
    saver.runSaver(parentWindow, showCommand);
  }

 private:
  const RunState& run_;
  GlyphRainEffect* effect_ = nullptr;  // the object createEffect made; the sequence owns it
};

// The entry operation: parse the switches, create the one effect object, run
// the mode's part of the program, destroy the object. Returns the exit code.
int runEntry(HINSTANCE instance, int showCommand) {
  RunState run;
  installCrashFilter(run);  // before anything else runs, so every failure is reported
  run.instanceHandle = instance;

  const ParsedCommandLine parsed = parseCommandLine(utf8OfWide(GetCommandLineW()).c_str(), foregroundWindowValue);
  run.runMode = parsed.runMode;

  Win32EntryPlatform platform(run);
  return runEntrySequence(run, windowFromCommandLine(parsed.parentWindow), showCommand, platform);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) { return runEntry(instance, showCommand); }
