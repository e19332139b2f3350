// The saver window: its class, its procedure, and the message handling that
// decides when a full-screen run ends (the decisions are in ExitRules), what
// the power notifications tell the run (PowerPacing) and how a full-screen
// window follows a change of the display layout (DisplayLayout).
#include <windows.h>

#include "shell/DisplayLayout.h"
#include "shell/ExitRules.h"
#include "shell/FirstFrameNote.h"
#include "shell/PowerNotifications.h"
#include "base/ProductTexts.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"
#include "shell/SaverWindow.h"
#include "base/ScopedHandles.h"
#include "shell/WindowFade.h"

namespace {
constexpr WORD kProgramIcon = 100;

// The run state of the run that registered the class: the window procedure is
// a plain function the system calls with the window alone, and every message of
// every saver window goes to that state's activeSaver.
const RunState* windowClassRun = nullptr;

LRESULT CALLBACK saverWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (!windowClassRun || !windowClassRun->activeSaver) return DefWindowProcW(window, message, w, l);
  return windowClassRun->activeSaver->handleWindowMessage(window, message, w, l);
}

// Marks that input asked to close and lets the close message apply the password rule.
void requestClose(ExitRuleState& state, HWND window) {
  state.closeRequested = true;
  PostMessageW(window, WM_CLOSE, 0, 0);
}

// The close the rules allowed: the closing fade when it is wanted and possible, else at once.
void closeSaverWindow(SaverFramework& saver, HWND window) {
  if (saver.blendOnClose && startClosingFade(saver, window)) return;
  DestroyWindow(window);
}

bool platformVerifiesPasswords() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}
}  // namespace

bool registerSaverWindowClass(const wchar_t* className, const RunState& run) {
  windowClassRun = &run;
  WNDCLASSW windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  windowClass.lpfnWndProc = saverWindowProcedure;
  windowClass.hInstance = run.instanceHandle;
  windowClass.hIcon = LoadIconW(run.instanceHandle, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = className;
  return RegisterClassW(&windowClass) != 0;
}

void SaverFramework::quit() { PostQuitMessage(0); }

int SaverFramework::verifyPassword(WindowHandle window) {
  if (platformVerifiesPasswords()) return 1;
  LoadedLibrary passwordLibrary(plainText(texts::kPasswordVerifyLibraryName).c_str());
  if (!passwordLibrary.isLoaded()) return 1;
  using VerifyFunction = BOOL(WINAPI*)(HWND);
  auto verify = reinterpret_cast<VerifyFunction>(
      passwordLibrary.function(plainText(texts::kVerifyPasswordFunctionName).c_str()));
  if (!verify) return 1;
  return verify(window);
}

MessageResult SaverFramework::handleWindowMessage(WindowHandle window, MessageId message, MessageWParam w,
                                                  MessageLParam l) {
  if (windowMessageHook(window, message, w, l) == 1) return 1;

  const RunState& run = *runState;
  // The online version check reacts to its timer and its download results only.
  onlineCheck.handleCheckMessage(window, message, w, l, run.mainWindow);

  const bool fullScreen = run.runMode == FullScreen;
  ExitRules rules(exitRuleState, fullScreen, exitOnEscapeOnly != 0);
  switch (message) {
    case WM_CREATE:
      rules.onWindowCreated(GetTickCount());
      break;

    case WM_DESTROY:
      // The layered window replaced at the end of the opening fade is not mainWindow any more.
      if (window == run.mainWindow) quit();
      break;

    case WM_ACTIVATE:
      // Deactivated in favour of the window that is mainWindow now: the hand-over to the twin.
      if (rules.activationLossClosesSaver(LOWORD(w) != WA_INACTIVE,
                                          window != run.mainWindow && reinterpret_cast<HWND>(l) == run.mainWindow))
        requestClose(exitRuleState, window);
      break;
    case WM_ACTIVATEAPP:
      if (rules.activationLossClosesSaver(w != 0, false)) requestClose(exitRuleState, window);
      break;

    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:  // the run's own layout, not the platform's suggested rectangle
      if (fullScreen && window == run.mainWindow && !notReady) {
        followDisplayLayout(*this, window);
        return 0;
      }
      break;

    case WM_SIZE:  // a preview that follows its host, a full-screen window re-laid over a new display layout;
                   // the twin's own creation is not the run's size
      if (window == run.mainWindow && !notReady) resize(window);
      break;

    case WM_PAINT:
      if (notReady) return 0;
      displayAsleep = false;
      {
        WindowDeviceContext dc(run.mainWindow);
        paint(run.mainWindow, dc.get());
      }
      noteFrameShown(firstFrameNoted);
      break;

    case WM_CLOSE:
      if (!fullScreen) break;  // the default destroys the preview window
      if (closingFade) return 0;
      switch (rules.onClose(GetTickCount())) {
        case CloseAction::Ignore:
          break;
        case CloseAction::Destroy:
          closeSaverWindow(*this, window);
          break;
        case CloseAction::AskPassword: {
          exitRuleState.passwordCheckActive = true;
          SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
          const int allowed = verifyPassword(window);
          exitRuleState.passwordCheckActive = false;
          SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
          if (allowed) closeSaverWindow(*this, window);
          break;
        }
      }
      return 0;

    case WM_SETCURSOR:
      if (rules.hidesCursor()) {
        SetCursor(nullptr);
        return 1;
      }
      break;

    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:  // Alt, F10 and keys pressed with Alt are keys as well
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (rules.keyOrButtonClosesSaver()) requestClose(exitRuleState, window);
      break;

    case WM_KEYUP:
    case WM_SYSKEYUP:
      switch (rules.onKeyUp(w)) {
        case KeyUpAction::RequestClose: requestClose(exitRuleState, window); break;
        case KeyUpAction::Quit: quit(); break;
        case KeyUpAction::None: break;
      }
      break;

    case WM_SYSCOMMAND:
      switch (rules.onSystemCommand(w, l)) {
        case SystemCommandAction::Swallow:
          return 0;
        case SystemCommandAction::DisplayPowerDown:
          displayAsleep = true;
          displayPoweringDown();
          break;
        case SystemCommandAction::DisplayPowerUp:
          displayAsleep = false;
          break;
        case SystemCommandAction::Default:
          break;
      }
      break;

    case WM_POWERBROADCAST:
      if (w != PBT_POWERSETTINGCHANGE) break;
      if (const std::optional<PowerReport> report = powerReportFrom(l)) power.apply(*report);
      return TRUE;

    case WM_MOUSEMOVE:
      if (rules.onMouseMove(l)) {
        displayAsleep = false;
        requestClose(exitRuleState, window);
      }
      break;

    case WM_APP:
      return verifyPassword(window);

    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}
