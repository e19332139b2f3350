// The words of the crash report: the dump results with the names the user sees,
// the report text for each result, the warning shown at the next configuration
// start, and the names of the two crash files. Portable; the handler that
// writes the files and shows the texts is CrashHandler_win.cpp.
#pragma once
#include <cstdint>
#include <string>

enum class DumpResult : int {
  InvalidError = 0,            // no result was produced
  DeathError = 1,              // the worker thread that writes the dump could not be started
  DumpSucceeded = 2,           // the dump file was written
  MiniDumpWriteDumpFailed = 3, // the dump function reported failure
  OpenDumpFailed = 4,          // the dump file could not be created
  DbghelpMissingExports = 5,   // the debugging-help library lacks the dump function
  DbghelpNotFound = 6,         // the debugging-help library could not be found
  BadParam = 7,                // the path or the exception record was not readable
};

// "DUMP_SUCCEEDED" and so on; any code outside the table is "INVALID_ERROR".
const char* dumpResultName(int code);

// The report for a dump attempt that ended with `code`; dumpPath is the dump
// file's name as written (or tried).
std::string crashReportText(int code, const std::string& dumpPath);

// What the report adds for an uncaught C++ exception: two line breaks, then
// its type and text where they are known (either may be empty).
std::string uncaughtExceptionNote(const std::string& typeName, const std::string& text);

// A calendar time to the second.
struct CrashClock {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// What the handler knows of a crash, for the lines that let a report stand on
// its own when no dump could be written.
struct CrashFacts {
  std::uint32_t exceptionCode = 0;
  std::uint64_t address = 0;       // where it failed (an uncaught C++ exception: where it was thrown); 0: not known
  std::string moduleName;          // the file name of the module holding the address; empty: none holds it
  std::uint64_t moduleOffset = 0;  // the address less the module's base
  // An access violation's access: 0 read, 1 write, 8 execute (the platform's
  // numbers); -1 none or another exception.
  int accessKind = -1;
  std::uint64_t accessAddress = 0;
  std::uint32_t threadId = 0;
  std::string version;             // the program's, "2.1.0"
  CrashClock localTime;
  CrashClock universalTime;
};

// The exception code's platform name ("EXCEPTION_ACCESS_VIOLATION", ...);
// "unknown exception" for a code outside the table.
std::string exceptionCodeName(std::uint32_t code);

// Two line breaks, then the facts one line each: the exception code and its
// name (with the access of an access violation), the address with its module
// and offset, the thread, the version and the time, local and UTC.
std::string crashFactsText(const CrashFacts& facts);

// The message of the next configuration start, with the saved report appended.
std::string previousCrashWarning(const std::string& savedReport);

// "<directory>Tolv Glyph Rain<extension>"; directory ends in a separator or is empty.
std::string crashFileName(const std::string& directory, const std::string& extension);
// The directory part of a program path, its last backslash kept; empty when there is none.
std::string programDirectory(const std::string& programPath);
