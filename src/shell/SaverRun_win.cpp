// One run of the saver, in the preview host window or on the whole screen:
// settings, window, music, the effect's set-up, the paced message and frame
// loop, and the teardown that undoes every change the run made to the system.
#include <windows.h>

#include <shellapi.h>

#include <cassert>

#include "settings/SettingsStore.h"
#include "shell/CrashHold.h"
#include "shell/DisplayLayout.h"
#include "shell/FirstFrameNote.h"
#include "shell/DisplayModeSwitch.h"
#include "shell/FramePacing.h"
#include "shell/PowerNotifications.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"
#include "shell/SaverRunWindow.h"
#include "shell/SaverWindow.h"
#include "shell/WindowFade.h"
#include "base/WideText.h"

namespace {
void showRunError(HWND owner, const std::string& text, const std::string& caption) {
  MessageBoxW(owner, wideOf(text).c_str(), wideOf(caption).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// What a run changed in the system. The teardown undoes it step by step in its
// order; whatever an early way out leaves is undone by the destructor.
class RunRestorations {
 public:
  RunRestorations(SaverFramework& saver, SaverRunWindow& run) : saver_(saver), run_(run) {}
  ~RunRestorations() {
    freeLayeredLibrary();
    releaseDeviceContext();
    endScreenSaverRunning();
    restoreDisplayMode();
  }
  RunRestorations(const RunRestorations&) = delete;
  RunRestorations& operator=(const RunRestorations&) = delete;

  void displayModeWasSwitched() { displayModeSwitched_ = true; }
  void screenSaverRunningWasSet() { screenSaverRunningSet_ = true; }

  void freeLayeredLibrary() { saver_.layeredLibrary = nullptr; }  // the library itself stays for the process
  void releaseDeviceContext() { run_.deviceContext.reset(); }
  void endScreenSaverRunning() {
    if (!screenSaverRunningSet_) return;
    BOOL previous = FALSE;
    SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0);
    noteScreenSaverRunning(false);
    screenSaverRunningSet_ = false;
  }
  void restoreDisplayMode() {
    if (!displayModeSwitched_) return;
    switchDisplayMode(0, 0, 0, 0);
    displayModeSwitched_ = false;
  }

 private:
  SaverFramework& saver_;
  SaverRunWindow& run_;
  bool displayModeSwitched_ = false;
  bool screenSaverRunningSet_ = false;
};

// Adds one run's length to the stored total running time (0 when never stored).
void addToTotalShownSeconds(SettingsBackend& settings, float seconds) {
  float total = 0.0f;
  accessSingleValue(settings, 0, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kTotalShownSecondsNumber,
                    ValueTarget::real(total), sizeof total);
  total += seconds;
  accessSingleValue(settings, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kTotalShownSecondsNumber,
                    ValueTarget::real(total), sizeof total);
}

// A preview host may change its size (a settings window the user resizes): the
// child keeps covering the host's client area, and its WM_SIZE resizes the picture.
void followPreviewHost(HWND host, HWND preview) {
  RECT hostClient{}, ownClient{};
  if (!GetClientRect(host, &hostClient) || !GetClientRect(preview, &ownClient)) return;
  if (EqualRect(&hostClient, &ownClient)) return;
  SetWindowPos(preview, nullptr, 0, 0, hostClient.right, hostClient.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

enum class LoopEnd {
  Finished,            // quit message, a frame asked to stop, or the closing fade is done
  WindowReplaceFailed  // the opening fade could not re-create the window
};

// No frames before the first paint, while the effect is not ready, or while
// nobody can see the display; a granted close still fades out.
bool framesWait(const SaverFramework& saver) {
  if (saver.notReady || (saver.displayAsleep && saver.supportPowerDown)) return true;
  return !saver.power.displayVisible() && !saver.closingFade;
}

LoopEnd runFrameLoop(SaverFramework& saver, SaverRunWindow& run, PowerNotifications& notifications) {
  const RunState& state = *saver.runState;
  bool versionCheckScheduled = state.runMode == Preview;  // a preview never checks
  for (;;) {
    // A crash report under way on another thread: no input, no frames, until it ends the process.
    holdWhileCrashReportIsWritten();
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return LoopEnd::Finished;
      TranslateMessage(&message);
      DispatchMessageW(&message);
      // The check loads the network libraries: only once the first frame is on the screen, not before it.
      if (message.message == WM_PAINT && !versionCheckScheduled) {
        saver.onlineCheck.scheduleVersionCheck(state.mainWindow);
        versionCheckScheduled = true;
      }
      continue;  // one message per pass; frames only on an empty queue
    }
    if (framesWait(saver)) {
      WaitMessage();  // sleeps until a message, such as the display's coming back, arrives
      continue;
    }
    if (state.runMode == FullScreen) {
      if (saver.blendOnOpen && saver.currentAlpha < kOpaque) {
        if (!openingFadeStep(saver, run)) return LoopEnd::WindowReplaceFailed;
        notifications.follow(state.mainWindow);  // the fade's last step puts a twin in the layered window's place
      }
      if (saver.closingFade && !closingFadeStep(saver)) return LoopEnd::Finished;
    }
    if (state.runMode == Preview) followPreviewHost(run.parent, state.mainWindow);
    if (!saver.pacingClock) saver.pacingClock.emplace(saver.services.clock);
    paceFrame(*saver.pacingClock, saver.power.pacedFrameRate(saver.targetFrameRate, saver.onBattery),
              saver.services.pacingWaits);
    saver.pacingClock->reset();
    if (saver.runFrame(state.mainWindow, run.deviceContext.get()) < 0) return LoopEnd::Finished;
    noteFrameShown(saver.firstFrameNoted);
    Sleep(0);
  }
}
}  // namespace

void SaverFramework::runSaver(WindowHandle parentWindow, int showCommand) {
  assert(runState && "a run needs the process's run state");
  RunState& state = *runState;
  SaverRunWindow run;
  run.className = wideOf(plainText(texts::kSaverClassName));
  run.title = wideOf(plainText(texts::kProductTitle));
  run.showCommand = showCommand;

  loadOrSaveSettings(parentWindow, 0, kSettingsGroup);
  FrameClock runClock(services.clock);
  runClock.start();
  runClock.reset();
  beforeRun();

  if (!registerSaverWindowClass(run.className.c_str(), state)) {
    showRunError(nullptr, plainText(texts::kClassErrorText), fillPlaces(plainText(texts::kRunErrorCaption), {plainText(texts::kProductTitle)}));
    return;
  }

  int x = 0, y = 0, width = 0, height = 0;
  if (state.runMode == Preview) {
    if (!parentWindow || !IsWindow(parentWindow)) return;
    RECT client{};
    GetClientRect(parentWindow, &client);
    x = client.left;
    y = client.top;
    width = client.right - client.left;
    height = client.bottom - client.top;
    run.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    run.extendedStyle = 0;
    run.title = wideOf(plainText(texts::kPreviewTitle));
  } else {
    // Only one full-screen saver at a time: a second start brings the first forward.
    HWND running = FindWindowW(run.className.c_str(), run.title.c_str());
    if (running && IsWindow(running)) {
      SetForegroundWindow(running);
      return;
    }
    run.style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    run.extendedStyle = WS_EX_TOPMOST | (blendOnOpen ? WS_EX_LAYERED : 0);
  }
  run.parent = parentWindow;

  RunRestorations restorations(*this, run);
  PowerNotifications powerNotifications;  // full screen only; undone when the run ends
  if (state.runMode == FullScreen && useOtherMode == 1) {
    switch (switchDisplayMode(modeWidth, modeHeight, modeDepth, modeRefresh)) {
      case ModeSwitchResult::Failed:
        showRunError(parentWindow, plainText(texts::kModeErrorText), plainText(texts::kProductTitle));
        return;
      case ModeSwitchResult::InRequestedMode:
        restorations.displayModeWasSwitched();
        break;
      case ModeSwitchResult::NotListed:  // the current mode stays
        break;
    }
  }
  // Laid out after the switch, which changes the primary monitor and can move
  // the others, from the mode in force, which a fallback may have made other
  // than the request.
  if (state.runMode == FullScreen) {
    const ScreenLayout layout = currentFullScreenLayout(coversEveryMonitor(monitors));
    x = layout.window.left;
    y = layout.window.top;
    width = static_cast<int>(layout.window.width());
    height = static_cast<int>(layout.window.height());
    if (coversEveryMonitor(monitors)) {
      monitorViewports = layout.viewports;
      primaryViewport = layout.primary;
    }
  }

  displayAsleep = true;  // until the first paint
  power = PowerPacing{};  // a display in sight and mains power, until the system tells otherwise
  state.mainWindow = CreateWindowExW(run.extendedStyle, run.className.c_str(), run.title.c_str(), run.style, x, y, width, height,
                                     parentWindow, nullptr, state.instanceHandle, nullptr);
  if (!state.mainWindow) {
    showRunError(nullptr, plainText(texts::kWindowErrorText), fillPlaces(plainText(texts::kRunErrorCaption), {plainText(texts::kProductTitle)}));
    return;
  }

  if (blendOnOpen) {
    layeredLibrary = layeredWindowLibrary();
    if (layeredLibrary) {
      currentAlpha = kOpacityAtCreation;
      setWindowAlpha(layeredLibrary, state.mainWindow, currentAlpha);
    } else {
      blendOnOpen = 0;
      currentAlpha = kOpaque;
    }
  }

  if (state.runMode == FullScreen) {
    // The supply now, then the display's state and the supply as the system reports them.
    startFromSystemPowerStatus(power);
    powerNotifications.follow(state.mainWindow);
  }

  if (state.runMode == FullScreen) {
    noteScreenSaverRunning(true);  // first, so that a crash from here on clears it
    BOOL previous = FALSE;
    SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, 1, &previous, 0);
    restorations.screenSaverRunningWasSet();
  }

  if (musicPath.data[0]) {
    ShellExecuteW(nullptr, wideOf(plainText(texts::kOpenVerb)).c_str(), wideOf(musicPath.c_str()).c_str(), nullptr,
                  nullptr, SW_MINIMIZE);
  }

  run.deviceContext.reset(state.mainWindow);
  if (initialize(state.mainWindow, run.deviceContext.get()) < 0) return;
  notReady = false;
  if (state.runMode != Preview) SetForegroundWindow(state.mainWindow);
  ShowWindow(state.mainWindow, showCommand);

  if (runFrameLoop(*this, run, powerNotifications) == LoopEnd::WindowReplaceFailed) return;

  restorations.freeLayeredLibrary();
  shutDown(state.mainWindow, run.deviceContext.get());
  restorations.releaseDeviceContext();
  restorations.endScreenSaverRunning();
  restorations.restoreDisplayMode();
  addToTotalShownSeconds(services.settings, runClock.elapsedSeconds());
  holdWhileCrashReportIsWritten();  // a report begun meanwhile is not cut short by the process's end
}
