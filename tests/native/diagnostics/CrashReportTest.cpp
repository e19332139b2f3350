/*
 * Pins the wording of the crash texts shown to the user and the facts recorded about a crash. A
 * result code selects the main text through crashReportText, which names the reason with
 * dumpResultName when no dump was written. Other tests cover the warning at the next start, the
 * names of the crash files and the note on an uncaught exception. The last two fill a CrashFacts
 * by hand, so no real crash is needed to check its text.
 */
#include "diagnostics/CrashReport.h"

#include <gtest/gtest.h>

#include "BuildConfig.h"

namespace {
// The expected texts below spell this path out again, so both have to change together.
const std::string kDump = "C:\\Savers\\Tolv Glyph Rain.dmp";
}

// Code 0 shares its name with the codes outside the table, here 8, -1 and 1000, so negative and
// large numbers must not be used as an index unchecked.
TEST(CrashReport, ResultNamesFollowTheCodesAndUnknownCodesAreInvalid) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{0, "INVALID_ERROR"},    {1, "DEATH_ERROR"},        {2, "DUMP_SUCCEEDED"},
               {3, "MINIDUMPWRITEDUMP_FAILED"}, {4, "OPEN_DUMP_FAILED"}, {5, "DBGHELP_MISSING_EXPORTS"},
               {6, "DBGHELP_NOT_FOUND"}, {7, "BAD_PARAM"},          {8, "INVALID_ERROR"},
               {-1, "INVALID_ERROR"},   {1000, "INVALID_ERROR"}};
  for (const auto& c : cases) EXPECT_STREQ(dumpResultName(c.code), c.name) << c.code;
}

// Code 2 is the one success among the results and the only text that asks for the dump file
// itself. The address is joined in at compile time, so its macro has to be a string literal.
TEST(CrashReport, WrittenDumpNamesTheFileAndTheSupportAddress) {
  EXPECT_EQ(crashReportText(2, kDump),
            "A fatal program error occurred, the file \"C:\\Savers\\Tolv Glyph Rain.dmp\" has been created which "
            "contains details about the program error and will allow us to debug and fix the problem.  Please email "
            "this file to " GLYPHRAIN_SUPPORT_ADDRESS
            " at your earliest convenience, thank you.  You may be able to fix the problem now by installing the latest "
            "video card drivers, outdated drivers count for a large percentage of OpenGL problems.");
}

// Codes 6 and 5 share the opening and the tail and differ only in the phrase between them: the
// library is missing, or it lacks the needed exports.
TEST(CrashReport, MissingHelperLibrarySendsTheUserToTheDebuggingTools) {
  const std::string expectedTail =
      "\r\n\r\nIf you would like to help us in fixing this problem by issuing a report, then all you have to do is "
      "download and install the Microsoft Debugging Tools for your operating system.  Available at:\r\n\r\n" GLYPHRAIN_DEBUG_TOOLS_PAGE
      "\r\n\r\nAfter you have installed the debug tools simply run this program again to obtain a diagnostic file "
      "which you can send to us.";
  const std::string opening =
      "A fatal program error occurred, unfortunately the file \"C:\\Savers\\Tolv Glyph Rain.dmp\" could not be "
      "created to allow us to debug and fix the problem.  The reason the file could not be created was because the "
      "file DBGHELP.DLL is ";
  EXPECT_EQ(crashReportText(6, kDump), opening + "not on your system." + expectedTail);
  EXPECT_EQ(crashReportText(5, kDump), opening + "the wrong version on your system." + expectedTail);
}

// These are the named codes without a text of their own, plus the unknown 42. The expected reason
// comes from dumpResultName, whose names are checked separately by the table above.
TEST(CrashReport, OtherResultsNameTheReason) {
  for (int code : {0, 1, 3, 4, 7, 42}) {
    EXPECT_EQ(crashReportText(code, kDump),
              std::string("A fatal program error occurred, unfortunately the file \"C:\\Savers\\Tolv Glyph Rain.dmp\" "
                          "could not be created to allow us to debug and fix the problem.  The reason the file could "
                          "not be created was ") +
                  dumpResultName(code) +
                  ".  Please email a screenshot of this dialog as well as steps to reproduce the error to " GLYPHRAIN_SUPPORT_ADDRESS
                  " so we can look into this issue, thank you.")
        << code;
  }
}

// An empty report still gives the full introduction, with its two line breaks at the end.
TEST(CrashReport, WarningPutsTheSavedReportAfterTwoLineBreaks) {
  const std::string intro =
      "A fatal program error occurred the last time this program was run.  The details of the error are below.\r\n\r\n";
  EXPECT_EQ(previousCrashWarning("saved text"), intro + "saved text");
  EXPECT_EQ(previousCrashWarning(""), intro);
}

// The directory keeps its closing backslash, so crashFileName can simply join the parts. A path
// without a backslash gives an empty directory, and the file name then stands alone.
TEST(CrashReport, FileNamesSitInTheProgramDirectory) {
  EXPECT_EQ(programDirectory("C:\\Windows\\System32\\glyphrain.scr"), "C:\\Windows\\System32\\");
  EXPECT_EQ(programDirectory("glyphrain.scr"), "");
  EXPECT_EQ(programDirectory(""), "");
  EXPECT_EQ(crashFileName("C:\\Savers\\", ".log"), "C:\\Savers\\Tolv Glyph Rain.log");
  EXPECT_EQ(crashFileName("", ".dmp"), "Tolv Glyph Rain.dmp");
}

// The text is quoted only when there is one, and the type is left out when it is empty, so the
// sentence ends properly in all three rows.
TEST(CrashReport, AnUncaughtExceptionIsNamedByTypeAndTextWhereKnown) {
  const struct {
    const char* type;
    const char* text;
    const char* note;
  } cases[] = {
      {"std::bad_alloc", "std::bad_alloc",
       "\r\n\r\nThe error was an uncaught exception of type std::bad_alloc: \"std::bad_alloc\"."},
      {"std::runtime_error", "", "\r\n\r\nThe error was an uncaught exception of type std::runtime_error."},
      {"", "", "\r\n\r\nThe error was an uncaught exception."},
  };
  for (const auto& c : cases) EXPECT_EQ(uncaughtExceptionNote(c.type, c.text), c.note) << c.type;
}

// The numbers fit together: 0x14001A2B3 less the offset 0x1A2B3 is a module base of 0x140000000,
// and thread 420 is 0x1A4. Addresses are padded to 16 hex digits, but the offset and the thread
// number are not. The two times differ by an hour, so swapping them would fail.
TEST(CrashReport, FactsNameTheExceptionAddressModuleThreadVersionAndTime) {
  CrashFacts facts;
  facts.exceptionCode = 0xC0000005;
  facts.address = 0x14001A2B3;
  facts.moduleName = "glyphrain.scr";
  facts.moduleOffset = 0x1A2B3;
  facts.accessKind = 1;
  facts.accessAddress = 0x10;
  facts.threadId = 420;
  facts.version = "2.1.0";
  facts.localTime = {2027, 1, 4, 19, 5, 9};
  facts.universalTime = {2027, 1, 4, 18, 5, 9};
  EXPECT_EQ(crashFactsText(facts),
            "\r\n\r\n"
            "Exception: 0xC0000005 EXCEPTION_ACCESS_VIOLATION, writing address 0x0000000000000010\r\n"
            "Address: 0x000000014001A2B3, glyphrain.scr + 0x1A2B3\r\n"
            "Thread: 420 (0x1A4)\r\n"
            "Version: 2.1.0\r\n"
            "Time: 2027-01-04 19:05:09 local, 2027-01-04 18:05:09 UTC");
}

// Address 0 reads as not known, while another address without a module name is in no module.
// Access kinds 0, 1 and 8 mean reading, writing and executing, and -1 leaves that part out.
// moduleOffset and accessAddress are not set here, which is why the expected lines show zeros for
// them.
TEST(CrashReport, FactsSayWhatIsNotKnown) {
  struct Case {
    std::uint32_t code;
    std::uint64_t address;
    std::string module;
    int access;
    const char* exceptionLine;
    const char* addressLine;
  } cases[] = {
      {0xE06D7363, 0, "", -1, "Exception: 0xE06D7363 uncaught C++ exception", "Address: not known"},
      {0x12345678, 0x5000, "", -1, "Exception: 0x12345678 unknown exception", "Address: 0x0000000000005000, in no module"},
      {0xC0000005, 0x10, "", 8, "Exception: 0xC0000005 EXCEPTION_ACCESS_VIOLATION, executing at address 0x0000000000000000",
       "Address: 0x0000000000000010, in no module"},
      {0xC0000005, 0x7000, "a.dll", 0, "Exception: 0xC0000005 EXCEPTION_ACCESS_VIOLATION, reading address 0x0000000000000000",
       "Address: 0x0000000000007000, a.dll + 0x0"},
      {0xC0000094, 0x7001, "a.dll", -1, "Exception: 0xC0000094 EXCEPTION_INT_DIVIDE_BY_ZERO",
       "Address: 0x0000000000007001, a.dll + 0x0"},
  };
  for (const Case& c : cases) {
    CrashFacts facts;
    facts.exceptionCode = c.code;
    facts.address = c.address;
    facts.moduleName = c.module;
    facts.accessKind = c.access;
    const std::string text = crashFactsText(facts);
    // The line breaks on both sides make the search match a whole line; without the closing one,
    // "+ 0x0" would also match the start of a longer line.
    EXPECT_NE(text.find(std::string("\r\n\r\n") + c.exceptionLine + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\r\n") + c.addressLine + "\r\n"), std::string::npos) << text;
  }
}
