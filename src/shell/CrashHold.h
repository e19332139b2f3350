// What the crash handler and a saver run share while a crash report is being
// written. A crash on any thread marks the report begun; until it is complete
// the run holds still (no frames, no input, the window stays up) so that
// nothing ends the process under the dump writer, and what the run set in the
// system that would outlive the process (the screen-saver-running state) is
// undone by the handler. The crash handler sits on a floor above the shell,
// so the shell keeps this state and the handler calls in (CrashHold_win.cpp).
#pragma once

// The longest a run holds for a report: a dump of a large process can take a
// while, but a writer that hangs must not keep the screen dark for good.
inline constexpr unsigned kCrashReportHoldMilliseconds = 60000;

// Marks a report begun; false when another thread's report already is (that
// thread ends the process when it is done). Any thread. The writer of the
// report ends the process once it is complete.
bool beginCrashReport();
// True once a report has begun.
bool isCrashReportInProgress();
// While a report is in progress, blocks the calling thread until the writer
// ends the process, at most kCrashReportHoldMilliseconds; otherwise returns at once.
void holdWhileCrashReportIsWritten();

// Set by the run when it tells the system a screen saver is running and
// cleared when it tells it again that none is.
void noteScreenSaverRunning(bool running);
// Tells the system no screen saver is running when a run had said one was
// and has not said otherwise. Called by the crash handler.
void undoRunStateAfterCrash();
