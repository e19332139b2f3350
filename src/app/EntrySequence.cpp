/*
 * Runs one mode between creating and destroying the effect object, with activeSaver pointing at it
 * throughout. A mode without a case does nothing and still returns 0.
 */
#include "app/EntrySequence.h"

#include "base/ResultCode.h"
#include "shell/RunMode.h"
#include "shell/SaverFramework.h"

int runEntrySequence(int mode, WindowHandle parentWindow, int showCommand, EntryPlatform& platform) {
  std::unique_ptr<SaverFramework> effect = platform.createEffect();
  if (!effect) {
    platform.reportCreationFailure(parentWindow);
    return kResultOutOfMemory;
  }
  activeSaver = effect.get();

  switch (mode) {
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
    default:
      break;
  }

  // activeSaver is cleared only afterwards, so code reached from the destructor still finds it
  // set.
  effect.reset();  // through the virtual destructor
  activeSaver = nullptr;
  return 0;
}
