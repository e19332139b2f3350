// The entry operation after the switches are read: create the one effect
// object, serve the run mode, destroy the object, and pick the exit code.
// The platform's side of each step sits behind EntryPlatform (Entry_win.cpp),
// so the order and the failure rule are the same everywhere and testable.
#pragma once
#include <memory>

#include "base/PlatformTypes.h"

class SaverFramework;
struct RunState;

class EntryPlatform {
 public:
  virtual ~EntryPlatform() = default;
  // The one effect object with its defaults set, or null when it cannot be made.
  virtual std::unique_ptr<SaverFramework> createEffect() = 0;
  // Tells the user the effect object could not be made (a message box owned by owner).
  virtual void reportCreationFailure(WindowHandle owner) = 0;
  // ChangePassword: the platform's password-change dialog, if it has one.
  virtual void changePassword(WindowHandle owner) = 0;
  // Configure: the settings dialog, modal, owned by owner (null: no owner).
  virtual void configure(WindowHandle owner) = 0;
  // Preview (parent = the host window) and FullScreen (parent = null): the saver run.
  virtual void runSaver(SaverFramework& saver, WindowHandle parentWindow, int showCommand) = 0;
};

// Serves run.runMode with the effect object in run.activeSaver, and run as the
// object's runState, for the whole time. Returns the process exit code: 0, or
// kResultOutOfMemory when the object could not be made (then nothing else runs).
int runEntrySequence(RunState& run, WindowHandle parentWindow, int showCommand, EntryPlatform& platform);
