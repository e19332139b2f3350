/*
 * Creates the effect, links it and the run state to each other, lets the platform carry out the
 * one action the run mode selects, then destroys the effect.
 */
#include "app/EntrySequence.h"

#include "base/ResultCode.h"
#include "shell/RunState.h"
#include "shell/SaverFramework.h"

int runEntrySequence(RunState& run, WindowHandle parentWindow, int showCommand, EntryPlatform& platform) {
  std::unique_ptr<SaverFramework> effect = platform.createEffect();
  // Leaves before run is touched, so activeSaver keeps its earlier value.
  if (!effect) {
    platform.reportCreationFailure(parentWindow);
    return kResultOutOfMemory;
  }
  run.activeSaver = effect.get();
  effect->runState = &run;

  switch (run.runMode) {
    case ChangePassword:
      platform.changePassword(parentWindow);
      break;
    case Configure:
      platform.configure(parentWindow);
      break;
    case Preview:
    case FullScreen:
      platform.runSaver(*effect, parentWindow, showCommand);
      break;
    // Any other mode does nothing and still returns 0.
    default:
      break;
  }

  effect.reset();  // through the virtual destructor
  // Cleared last, so activeSaver still points to the effect while its destructor runs.
  run.activeSaver = nullptr;
  return 0;
}
