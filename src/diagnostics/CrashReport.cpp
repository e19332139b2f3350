/*
 * Turns the numeric result of a dump attempt into the message a user reads, and builds the paths
 * of the crash files. The result code selects one of three message shapes, and the note for an
 * uncaught exception is made separately so that the caller can append it. Nothing here touches a
 * file or keeps state.
 */
#include "diagnostics/CrashReport.h"

#include "base/ProductTexts.h"

namespace {

// Indexed by the DumpResult value, so the order must follow the enum: 4 gives OPEN_DUMP_FAILED.
constexpr const char* kResultNames[] = {
    "INVALID_ERROR",           "DEATH_ERROR",      "DUMP_SUCCEEDED",    "MINIDUMPWRITEDUMP_FAILED",
    "OPEN_DUMP_FAILED",        "DBGHELP_MISSING_EXPORTS", "DBGHELP_NOT_FOUND", "BAD_PARAM",
};

constexpr const char* kTwoLineBreaks = "\r\n\r\n";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The report when the debugging-help library is missing or too old.
std::string helperProblemText(const std::string& dumpPath, const std::string& reason) {
  return plainText(texts::kCrashFailedOpening) + quoted(dumpPath) + plainText(texts::kCrashNotCreated) + reason +
         kTwoLineBreaks + plainText(texts::kCrashInstallTools) + kTwoLineBreaks +
         plainText(texts::kDebugToolsAddress) + kTwoLineBreaks + plainText(texts::kCrashRunAgain);
}

}  // namespace

const char* dumpResultName(int code) {
  if (code < 0 || code >= static_cast<int>(std::size(kResultNames))) return kResultNames[0];
  return kResultNames[code];
}

std::string crashReportText(int code, const std::string& dumpPath) {
  // DumpResult has int as its fixed underlying type, so casting an unknown code is well defined.
  // Such a code reaches the default branch, where dumpResultName reports it as INVALID_ERROR.
  switch (static_cast<DumpResult>(code)) {
    case DumpResult::DumpSucceeded:
      return plainText(texts::kCrashOpening) + quoted(dumpPath) + plainText(texts::kCrashDumpWritten) +
             plainText(texts::kSupportAddress) + plainText(texts::kCrashDumpWrittenClosing);
    case DumpResult::DbghelpNotFound:
      return helperProblemText(dumpPath, plainText(texts::kCrashHelperMissing));
    case DumpResult::DbghelpMissingExports:
      return helperProblemText(dumpPath, plainText(texts::kCrashHelperWrongVersion));
    default:
      return plainText(texts::kCrashFailedOpening) + quoted(dumpPath) + plainText(texts::kCrashNotCreated) +
             dumpResultName(code) + plainText(texts::kCrashOtherReason) + plainText(texts::kSupportAddress) +
             plainText(texts::kCrashOtherClosing);
  }
}

std::string uncaughtExceptionNote(const std::string& typeName, const std::string& text) {
  std::string note = kTwoLineBreaks + plainText(texts::kCrashUncaughtException);
  if (!typeName.empty()) note += plainText(texts::kCrashExceptionOfType) + typeName;
  if (!text.empty()) note += ": " + quoted(text);
  return note + ".";
}

std::string previousCrashWarning(const std::string& savedReport) {
  return plainText(texts::kPreviousCrashText) + kTwoLineBreaks + savedReport;
}

// The name holds no time or counter, so the next start can find the log by building the same path
// again, and a later crash overwrites the earlier files.
std::string crashFileName(const std::string& directory, const std::string& extension) {
  return directory + plainText(texts::kCrashFilePrefix) + plainText(texts::kProductTitle) + extension;
}

std::string programDirectory(const std::string& programPath) {
  // For "C:\Games\a.exe" the last backslash is at index 8, so the first 9 characters, "C:\Games\",
  // are kept.
  const std::size_t slash = programPath.find_last_of('\\');
  return slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
}
