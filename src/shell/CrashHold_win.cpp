/*
 * Keeps two process-wide atomic flags, so that a crash on one thread can hold the others and undo
 * the system's screen-saver state.
 */
#include <windows.h>

#include <atomic>

#include "shell/CrashHold.h"

namespace {
std::atomic<bool> reportInProgress{false};
std::atomic<bool> screenSaverRunningSet{false};
}  // namespace

bool beginCrashReport() {
  bool expected = false;
  return reportInProgress.compare_exchange_strong(expected, true);
}

bool isCrashReportInProgress() { return reportInProgress; }

void holdWhileCrashReportIsWritten() {
  // The writer ends the process as soon as the report is complete.
  if (reportInProgress) Sleep(kCrashReportHoldMilliseconds);
}

void noteScreenSaverRunning(bool running) { screenSaverRunningSet = running; }

void undoRunStateAfterCrash() {
  // The exchange reads and clears the flag in one step, so a second call does nothing.
  if (!screenSaverRunningSet.exchange(false)) return;
  BOOL previous = FALSE;
  SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0);
}
