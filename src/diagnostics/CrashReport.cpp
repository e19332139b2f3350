/*
 * Turns the outcome and facts of a crash into text for the user and builds the names of the crash
 * files. The wording comes from the product texts: sentences with places go through fillPlaces,
 * printf-style formats through formatted(). The functions share no changing state and need no call
 * order. The exception note and the facts both open with two line breaks, so either can be
 * appended directly to a report.
 */
#include "diagnostics/CrashReport.h"

#include <cstdio>

#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

namespace {

// The index is the DumpResult value, so the order must follow that enum: 2 gives "DUMP_SUCCEEDED".
constexpr const char* kResultNames[] = {
    "INVALID_ERROR",           "DEATH_ERROR",      "DUMP_SUCCEEDED",    "MINIDUMPWRITEDUMP_FAILED",
    "OPEN_DUMP_FAILED",        "DBGHELP_MISSING_EXPORTS", "DBGHELP_NOT_FOUND", "BAD_PARAM",
};

constexpr const char* kTwoLineBreaks = "\r\n\r\n";

struct NamedCode {
  std::uint32_t code;
  const char* name;
};

// The codes a crash of this program can end with, by the platform's names.
constexpr NamedCode kExceptionNames[] = {
    {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
    {0xC0000006, "EXCEPTION_IN_PAGE_ERROR"},
    {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
    {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {0xC0000095, "EXCEPTION_INT_OVERFLOW"},
    {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
    {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
    {0xC0000374, "STATUS_HEAP_CORRUPTION"},
    {0xC0000409, "STATUS_STACK_BUFFER_OVERRUN"},
    {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {0x80000003, "EXCEPTION_BREAKPOINT"},
    {0xE06D7363, "uncaught C++ exception"},
};

template <typename... Values>
std::string formatted(const std::string& format, Values... values) {
  // The result is cut at 511 characters, so a long module name shortens the line instead of
  // overrunning the buffer. Values pass through C varargs: strings must come as c_str() and
  // integers in the width the format names, which the compiler cannot check because the format is
  // known only at run time.
  char line[512];
  std::snprintf(line, sizeof line, format.c_str(), values...);
  return line;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

const char* dumpResultName(int code) {
  if (code < 0 || code >= static_cast<int>(std::size(kResultNames))) return kResultNames[0];
  return kResultNames[code];
}

std::string crashReportText(int code, const std::string& dumpPath) {
  switch (static_cast<DumpResult>(code)) {
    case DumpResult::DumpSucceeded:
      return fillPlaces(plainText(texts::kCrashDumpWritten), {quoted(dumpPath), plainText(texts::kSupportAddress)});
    case DumpResult::DbghelpNotFound:
      return fillPlaces(plainText(texts::kCrashHelperMissing), {quoted(dumpPath), plainText(texts::kDebugToolsAddress)});
    case DumpResult::DbghelpMissingExports:
      return fillPlaces(plainText(texts::kCrashHelperWrongVersion),
                        {quoted(dumpPath), plainText(texts::kDebugToolsAddress)});
    // Takes the remaining results and codes outside the enum; the result name tells them apart.
    // Code 4 supplies "OPEN_DUMP_FAILED", 99 supplies "INVALID_ERROR".
    default:
      return fillPlaces(plainText(texts::kCrashOtherFailure),
                        {quoted(dumpPath), dumpResultName(code), plainText(texts::kSupportAddress)});
  }
}

std::string uncaughtExceptionNote(const std::string& typeName, const std::string& text) {
  std::string sentence;
  // Both values are passed below in every case, so the text stays the second value even when the
  // type is empty.
  if (typeName.empty())
    sentence = text.empty() ? plainText(texts::kCrashUncaughtException) : plainText(texts::kCrashUncaughtExceptionSaying);
  else
    sentence = text.empty() ? plainText(texts::kCrashUncaughtExceptionOfType)
                            : plainText(texts::kCrashUncaughtExceptionOfTypeSaying);
  return kTwoLineBreaks + fillPlaces(sentence, {typeName, text});
}

std::string exceptionCodeName(std::uint32_t code) {
  // An unlisted code loses only its name: crashFactsText passes the number to its format as well.
  for (const NamedCode& named : kExceptionNames)
    if (named.code == code) return named.name;
  return "unknown exception";
}

std::string crashFactsText(const CrashFacts& facts) {
  std::string exception = formatted(plainText(texts::kCrashExceptionFormat), static_cast<unsigned>(facts.exceptionCode),
                                    exceptionCodeName(facts.exceptionCode).c_str());
  // Other kinds, such as -1, add nothing; these three extend the exception's own line.
  if (facts.accessKind == 0 || facts.accessKind == 1 || facts.accessKind == 8) {
    const std::string access = facts.accessKind == 0   ? plainText(texts::kCrashAccessReading)
                               : facts.accessKind == 1 ? plainText(texts::kCrashAccessWriting)
                                                       : plainText(texts::kCrashAccessExecuting);
    exception += formatted(plainText(texts::kCrashAccessFormat), access.c_str(),
                           static_cast<unsigned long long>(facts.accessAddress));
  }
  std::string address;
  if (facts.address == 0)
    address = plainText(texts::kCrashAddressUnknown);
  else if (facts.moduleName.empty())
    address = formatted(plainText(texts::kCrashAddressFormat), static_cast<unsigned long long>(facts.address));
  else
    address = formatted(plainText(texts::kCrashAddressInModuleFormat), static_cast<unsigned long long>(facts.address),
                        facts.moduleName.c_str(), static_cast<unsigned long long>(facts.moduleOffset));
  const CrashClock& local = facts.localTime;
  const CrashClock& utc = facts.universalTime;
  const std::string lines[] = {
      exception,
      address,
      formatted(plainText(texts::kCrashThreadFormat), static_cast<unsigned long>(facts.threadId),
                static_cast<unsigned long>(facts.threadId)),
      formatted(plainText(texts::kCrashVersionFormat), facts.version.c_str()),
      formatted(plainText(texts::kCrashTimeFormat), local.year, local.month, local.day, local.hour, local.minute,
                local.second, utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second),
  };
  std::string text = kTwoLineBreaks;
  // Comparing addresses finds the first element, which gets no break of its own: five lines are
  // joined by four breaks. The loop must bind by reference, since a copy would never have the
  // array's address.
  for (const std::string& line : lines) text += (&line == lines ? "" : "\r\n") + line;
  return text;
}

std::string previousCrashWarning(const std::string& savedReport) {
  return plainText(texts::kPreviousCrashText) + kTwoLineBreaks + savedReport;
}

std::string crashFileName(const std::string& directory, const std::string& extension) {
  return directory + plainText(texts::kCrashFilePrefix) + plainText(texts::kProductTitle) + extension;
}

std::string programDirectory(const std::string& programPath) {
  const std::size_t slash = programPath.find_last_of('\\');
  // The + 1 keeps the backslash, as crashFileName needs: in "C:\Apps\x.exe" the last one is at
  // index 7, which gives "C:\Apps\". Forward slashes are not recognised as separators.
  return slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
}
