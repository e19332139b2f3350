// The crash handler: any exception nothing else handles writes a minidump and a
// report. In the configure mode the report is shown at once; in every other
// mode it goes to a log file that the next configuration start shows and
// deletes. Both files sit next to the program file; when that folder cannot
// be written (a saver installed in a system folder) they go to the user's own
// application-data folder for the product instead. Windows only (_win.cpp).
#pragma once
#include <cstdint>
#include <string>

#include "diagnostics/CrashReport.h"

struct _EXCEPTION_POINTERS;
struct RunState;

// Makes crashFilter the process's top-level exception filter (for every
// thread), and sends std::terminate (an uncaught C++ exception) to the same
// report, with the exception's type and text where known and, in its dump,
// the place it was thrown from (kept for each throw by a vectored handler).
// A report reads the mode of `run`, which must outlive the filter (the
// process's own).
void installCrashFilter(const RunState& run);

// The filter: reportCrash, then 1 (EXCEPTION_EXECUTE_HANDLER), so the process
// ends after it. A C++ exception that nothing caught continues instead, so
// that the runtime calls std::terminate, which reports it.
long crashFilter(_EXCEPTION_POINTERS* exception);

// Undoes what a saver run had set in the system, then writes the dump and
// shows or logs the report with `note` and the crash's facts appended (the
// exception, the address with its module and offset, the thread, the
// program's version and the time: CrashReport.h). A saver run holds still
// meanwhile (shell/CrashHold.h); a crash on another thread during a report
// waits for it instead of writing its own.
void reportCrash(_EXCEPTION_POINTERS* exception, const std::string& note);

// Writes a minidump of this process to `path` (UTF-8) on a separate thread,
// naming `threadId` and `exception` (may be null) as the failure. A DumpResult code.
int writeMiniDump(int dumpType, const char* path, std::uint32_t threadId, _EXCEPTION_POINTERS* exception);

// Shows the report a crash outside the configure mode left behind, once, and deletes it.
void showPreviousCrash();
