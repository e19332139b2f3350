// The platform services the shell works through, handed to the framework at
// construction: the program's entry makes the machine's own in one place
// (app/PlatformServices), a test makes fakes. Each must outlive the objects it
// is handed to; nothing in the program swaps them afterwards.
#pragma once
#include "settings/SettingsBackend.h"
#include "shell/FrameClock.h"
#include "shell/FramePacing.h"
#include "shell/OnlineCheckPlatform.h"

struct SaverServices {
  SettingsBackend& settings;         // where the settings live (the user's registry hive)
  const ClockSource& clock;          // the counters behind every clock of a run
  const PacingWaits& pacingWaits;    // how the frame loop waits for a frame's time
  OnlineCheckPlatform& onlineCheck;  // the version check's downloads, timers and messages
};
