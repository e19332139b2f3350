// The base of the one effect object: the shell's own settings, the per-run
// state the saver run and window share, and the thirteen virtual operations
// (in fixed slot order) through which the shell drives the picture. Every
// operation has a harmless default, so an effect overrides only what it needs.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "BuildConfig.h"
#include "base/TextBuffer.h"
#include "base/VersionNumber.h"
#include "shell/ExitRules.h"
#include "shell/FrameClock.h"
#include "shell/MonitorChoice.h"
#include "shell/MonitorLayout.h"
#include "shell/OnlineCheck.h"
#include "shell/PowerPacing.h"
#include "shell/SaverServices.h"
#include "base/PlatformTypes.h"

class SettingsKey;  // an open settings-store key (settings/SettingsStore.h)
struct RunState;    // shell/RunState.h

// The program's version (the project's, set in the top CMakeLists.txt), compared
// with the online version text and shown as its text.
inline constexpr VersionNumber programVersion{GLYPHRAIN_VERSION_MAJOR, GLYPHRAIN_VERSION_MINOR, GLYPHRAIN_VERSION_PATCH};

class SaverFramework {
 public:
  // `services` must outlive the framework.
  explicit SaverFramework(const SaverServices& services);
  SaverFramework(const SaverFramework&) = delete;
  SaverFramework& operator=(const SaverFramework&) = delete;

  // Slot 0: load (save == 0) or save the effect's own values, numbered from firstNumber.
  virtual void accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) {}
  // Slot 1.
  virtual ~SaverFramework();
  // Slot 2: once per run after the window exists; negative ends the run.
  virtual int initialize(WindowHandle window, DeviceContext dc) { return 0; }
  // Slot 3: (re)creates graphics state for the window; result unused.
  virtual int setUpGraphics(WindowHandle window, DeviceContext dc) { return 0; }
  // Slot 4: one paced frame; negative stops the frame loop.
  virtual int runFrame(WindowHandle window, DeviceContext dc) { return 0; }
  // Slot 5: on each paint message once the effect is ready; result unused.
  virtual int paint(WindowHandle window, DeviceContext dc) { return 0; }
  // Slot 6: once after the frame loop; result unused.
  virtual int shutDown(WindowHandle window, DeviceContext dc) { return 0; }
  // Slot 7: every effect setting to its default.
  virtual void setDefaults(WindowHandle owner, int unused) {}
  // Slot 8: the saver window's client area changed size (a preview following its host).
  virtual void resize(WindowHandle window) {}
  // Slot 9: after settings load and run clock start, before the class is registered.
  virtual void beforeRun() {}
  // Slot 10: first look at every saver-window message; 1 consumes it.
  virtual int windowMessageHook(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) { return 0; }
  // Slot 11: full screen, when the display is asked to power down.
  virtual void displayPoweringDown() {}
  // Slot 12: formats programVersion's text with the product's version format.
  virtual TextBuffer<32>& versionText(TextBuffer<32>& text);

  // Loads (save == 0; only the low byte counts) or saves every stored setting:
  // on a load the effect's defaults first, then the framework's values, then the
  // effect's (slot 0). False when the settings key could not be opened.
  bool loadOrSaveSettings(WindowHandle owner, int save, int group);

  // Posts the quit message (exit code 0) that ends the frame loop.
  void quit();

  // One run of the saver in Preview (inside parentWindow) or FullScreen, the
  // mode of runState (which must be set): loads the settings, makes the window
  // (runState->mainWindow), drives the effect in the paced frame loop until
  // the window closes, then undoes what it changed (SaverRun_win.cpp).
  void runSaver(WindowHandle parentWindow, int showCommand);

  // The saver window procedure's body: the exit rules, paint and power changes
  // (SaverWindow_win.cpp).
  MessageResult handleWindowMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l);

  // Non-zero when the saver may close: the platform's screen-saver password
  // check where the saver owns it, otherwise always.
  int verifyPassword(WindowHandle window);

  // --- fields, in declaration order; construction sets the defaults ---------
  // Those without an initialiser are stored settings: construction gives each
  // the default of its row (FrameworkSettings.cpp).
  const SaverServices services;
  bool notReady = true;
  bool displayAsleep = false;
  int reserved000;
  int reserved003;
  int showFrameRate;
  int supportPowerDown;
  int reserved012;
  int noVersionNotice;
  int showDateTime;
  int targetFrameRate;  // a TargetFrameRate (FramePacing.h)
  int monitors;         // which monitors a full-screen run covers (MonitorChoice.h)
  int pictureShape;     // how the picture meets its view's shape (PictureShape.h)
  int smoothEdges;      // whether the picture is multisampled (SmoothEdges.h)
  int useOtherMode;
  int modeWidth;
  int modeHeight;
  int modeDepth;
  int modeRefresh;
  int blendOnOpen;
  int blendOnClose;
  int exitOnEscapeOnly;
  int onBattery;  // an OnBatteryChoice (PowerPacing.h)
  ModuleHandle layeredLibrary = nullptr;  // the layered-window functions' library while a fade needs them
  float reserved005;
  TextBuffer<32> latestVersion;
  TextBuffer<32> notifiedVersion;
  DeviceContext dialogPaintDc = nullptr;
  int currentAlpha = 0;
  FrameClock closeFadeClock{services.clock};
  // Made by the first opening fade step, and by the first paced frame, of the process.
  std::optional<FrameClock> openFadeClock;
  std::optional<FrameClock> pacingClock;  // shared by all runs; measures from the last frame's start
  int closingFade = 0;
  TextBuffer<260, utf8BytesForCharacters(260)> musicPath;  // a path of up to 259 characters, any script
  OnlineCheck onlineCheck{services.onlineCheck, services.settings};  // the once-per-user version check of full-screen runs
  // A full-screen run over every monitor: one viewport per monitor inside the
  // window, in physical pixels, and the index of the primary's. Empty when the
  // run draws into its whole window (preview, primary monitor only).
  std::vector<Viewport> monitorViewports;
  int primaryViewport = 0;
  // What the system told a full-screen run about its display and power supply.
  PowerPacing power;
  // The process's run state, handed on by the entry sequence (or a test driver)
  // for the object's life; not owned. Null in a framework that never runs.
  RunState* runState = nullptr;
  // What the exit rules remember across the saver windows of the process.
  ExitRuleState exitRuleState;
  bool firstFrameNoted = false;  // the start-up line about the first frame shown is written (FirstFrameNote.h)
};
