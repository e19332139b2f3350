// The crash handler: any exception nothing else handles writes a minidump and a
// report. In the configure mode the report is shown at once; in every other
// mode it goes to a log file that the next configuration start shows and
// deletes. Both files sit next to the program file; when that folder cannot
// be written (a saver installed in a system folder) they go to the user's own
// application-data folder for the product instead. Windows only (_win.cpp).
#pragma once
#include <cstdint>

#include "diagnostics/CrashReport.h"

struct _EXCEPTION_POINTERS;

// Makes crashFilter the process's top-level exception filter (for every thread).
void installCrashFilter();

// The filter: writes the dump and shows or logs the report. Returns 1
// (EXCEPTION_EXECUTE_HANDLER), so the process ends after it.
long crashFilter(_EXCEPTION_POINTERS* exception);

// Writes a minidump of this process to `path` (ANSI) on a separate thread,
// naming `threadId` and `exception` (may be null) as the failure. A DumpResult code.
int writeMiniDump(int dumpType, const char* path, std::uint32_t threadId, _EXCEPTION_POINTERS* exception);

// Shows the report a crash outside the configure mode left behind, once, and deletes it.
void showPreviousCrash();
