// The crash handler end to end: a driver linked with it fails on purpose; the
// dump and the report land where a user finds them, and the real saver's next
// settings start shows the report once.
#include <windows.h>
#include <dbghelp.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/VersionNumber.h"
#include "diagnostics/CrashReport.h"
#include "shell/SaverFramework.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"

using wine_test::besideTestProgram;
using wine_test::SaverProcess;

namespace {

// Makes a driver program crash in several ways and checks what it leaves behind: a minidump, a
// text report and the warning that the saver's settings show afterwards. A test notes the time,
// runs the driver as a child process, checks its exit code, then reads the files back through
// readDump and factsOfReport, and expectReport compares the two. The file names are fixed, so the
// fixture clears both possible folders before and after each test; a leftover would otherwise pass
// for a fresh result. The log has to be read before the settings are started, because that start
// shows it and removes it.
constexpr DWORD kAccessViolation = 0xC0000005;
constexpr DWORD kUncaughtCppException = 0xE06D7363;
// Exists only during the test of the missing or wrong helper, which creates it, puts a substitute
// dbghelp.dll there and removes both at its end.
const char* const kWrongHelperFolder = "C:\\Program Files\\Debugging Tools for Windows";

// Gives nothing when the file can't be opened, but an empty string for an empty file, so callers
// can tell the two apart. Only reading is shared: the open also fails while another process still
// holds the file open for writing.
std::optional<std::string> fileContents(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string data(GetFileSize(file, nullptr), '\0');
  DWORD got = 0;
  ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &got, nullptr);
  CloseHandle(file);
  // The string was sized from the file's length; cutting it to the bytes really read keeps padding
  // zeros from passing for content.
  data.resize(got);
  return data;
}

// True for folders as well as files. It doesn't open the file, so it also answers while the driver
// is still writing the dump.
bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The result ends in a backslash because crashFileName gets its folders here in that form.
std::string userCrashFolder() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path);
  return std::string(path) + "\\Glyph Rain\\";
}

// A file that isn't there just makes its deletion fail, which is ignored, so this can run at any
// time.
void removeCrashFiles(const std::string& folder) {
  DeleteFileA(crashFileName(folder, ".dmp").c_str());
  DeleteFileA(crashFileName(folder, ".log").c_str());
}

// What a written dump holds: its threads and the recorded exception. (Wine's
// dbghelp writes no handle data, so that stream is not looked for.)
struct DumpFacts {
  // Set only once the whole stream directory was walked. The other fields may already be filled
  // when it is still false.
  bool valid = false;
  bool hasThreads = false;
  DWORD exceptionCode = 0;
  ULONG64 exceptionAddress = 0;
  DWORD threadId = 0;
};

// The structures are copied out with memcpy because offsets in the file promise no alignment in
// memory. The directory is an array of 12-byte entries, so entry 2 starts 24 bytes after
// StreamDirectoryRva. A file that is too short, or lacks the signature, returns with valid still
// false.
DumpFacts readDump(const std::string& data) {
  DumpFacts facts;
  if (data.size() < sizeof(MINIDUMP_HEADER)) return facts;
  MINIDUMP_HEADER header;
  std::memcpy(&header, data.data(), sizeof header);
  if (std::memcmp(&header.Signature, "MDMP", 4) != 0) return facts;
  for (ULONG32 i = 0; i < header.NumberOfStreams; ++i) {
    const std::size_t at = header.StreamDirectoryRva + i * sizeof(MINIDUMP_DIRECTORY);
    if (at + sizeof(MINIDUMP_DIRECTORY) > data.size()) return facts;
    MINIDUMP_DIRECTORY entry;
    std::memcpy(&entry, data.data() + at, sizeof entry);
    if (entry.StreamType == ThreadListStream) facts.hasThreads = true;
    // An exception stream that would run past the end of the data isn't read. The code then stays
    // 0, which the tests' comparison with the expected code catches.
    if (entry.StreamType == ExceptionStream && entry.Location.Rva + sizeof(MINIDUMP_EXCEPTION_STREAM) <= data.size()) {
      MINIDUMP_EXCEPTION_STREAM exception;
      std::memcpy(&exception, data.data() + entry.Location.Rva, sizeof exception);
      facts.exceptionCode = exception.ExceptionRecord.ExceptionCode;
      facts.exceptionAddress = exception.ExceptionRecord.ExceptionAddress;
      facts.threadId = exception.ThreadId;
    }
  }
  facts.valid = true;
  return facts;
}

// The facts a report ends with (CrashReport.h), read back from its text.
struct ReportFacts {
  // True only when all five lines had the expected form; expectReport checks it before it uses the
  // other fields.
  bool found = false;
  unsigned code = 0;
  std::string exceptionLine;
  unsigned long long address = 0;
  std::string module;
  unsigned long thread = 0;
  std::string version;
  std::string universalTime;  // "YYYY-MM-DD HH:MM:SS"
};

// Looks for the blank line before the exception line, so the opening in front of it may have any
// length, then cuts the rest at each line break and parses line by line.
ReportFacts factsOfReport(const std::string& report) {
  ReportFacts facts;
  const std::size_t at = report.find("\r\n\r\nException: 0x");
  if (at == std::string::npos) return facts;
  std::vector<std::string> lines;
  // Skipping 4 characters passes the two line breaks, so the first line begins with "Exception: ".
  for (std::size_t from = at + 4;;) {
    const std::size_t end = report.find("\r\n", from);
    lines.push_back(report.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  // The facts are the last thing in a report. One more line, even an empty one after a closing
  // line break, makes six and is refused.
  if (lines.size() != 5) return facts;
  char module[MAX_PATH] = {}, version[64] = {};
  unsigned long long offset = 0;
  facts.exceptionLine = lines[0];
  // The chain stops at the first line that doesn't parse. The widths 259 and 63 leave room for the
  // terminating zero in buffers of 260 and 64. %s ends at a blank, so the module's name must not
  // contain one; the offset is read only to prove that it is there.
  facts.found = std::sscanf(lines[0].c_str(), "Exception: 0x%X", &facts.code) == 1 &&
                std::sscanf(lines[1].c_str(), "Address: 0x%llX, %259s + 0x%llX", &facts.address, module, &offset) == 3 &&
                std::sscanf(lines[2].c_str(), "Thread: %lu", &facts.thread) == 1 &&
                std::sscanf(lines[3].c_str(), "Version: %63s", version) == 1 && lines[4].rfind("Time: ", 0) == 0;
  facts.module = module;
  facts.version = version;
  const std::size_t utc = lines[4].find(" local, ");
  // " local, " is 8 characters long, and the 19 after it are exactly "YYYY-MM-DD HH:MM:SS".
  if (utc != std::string::npos) facts.universalTime = lines[4].substr(utc + 8, 19);
  return facts;
}

// The fields run from year to second with fixed widths and leading zeros, so comparing two texts
// compares the times: "09-30" sorts before "10-01". Fractions of a second are dropped, so a crash
// within the same second as the start still counts as not earlier.
std::string universalNow() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  return text;
}

// A report is its opening (the dump's result and any note), then its facts:
// the code, an address in the driver that matches the dump's where there is
// one, the failing thread, the program's version and a time between `since`
// and now.
void expectReport(const std::string& report, const std::string& opening, DWORD code, const std::string& since,
                  const DumpFacts* dump) {
  // rfind with position 0 tests only the beginning. The blank line must follow the opening
  // directly, so a note that the caller didn't expect fails here.
  EXPECT_EQ(report.rfind(opening + "\r\n\r\nException: ", 0), 0u) << report;
  const ReportFacts facts = factsOfReport(report);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(facts.found) << report;
  EXPECT_EQ(facts.code, code);
  EXPECT_EQ(facts.module, "crash_driver.exe");
  EXPECT_NE(facts.address, 0u);
  EXPECT_EQ(facts.version, versionNumberText(programVersion));
  EXPECT_GE(facts.universalTime, since);
  EXPECT_LE(facts.universalTime, universalNow());
  if (code == kAccessViolation)
    EXPECT_NE(facts.exceptionLine.find("EXCEPTION_ACCESS_VIOLATION, writing address 0x0000000000000000"), std::string::npos);
  // Callers pass null where there is no dump, or where they don't compare with it; the address is
  // then only required not to be 0.
  if (dump) {
    EXPECT_EQ(facts.address, dump->exceptionAddress);
    EXPECT_EQ(facts.thread, dump->threadId);
  }
  std::printf("report facts:%s\n", report.substr(report.find("\r\n\r\nException: ")).c_str());
}

// Carries the wanted process and caption into matchBox through the LPARAM, and the window found
// back out.
struct BoxSearch {
  DWORD processId;
  const char* caption;
  HWND found = nullptr;
};

// TRUE goes on to the next window, FALSE ends the enumeration. "#32770" is the class of every
// standard dialog, the saver's settings included, so only the caption tells a certain message box
// from the others.
BOOL CALLBACK matchBox(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<BoxSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  if (owner != search->processId || !IsWindowVisible(window) || lstrcmpA(className, "#32770") != 0) return TRUE;
  if (wine_test::windowText(window) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

// The process's visible message box with this caption, polled until the time-out.
HWND waitForMessageBox(DWORD processId, const char* caption, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    BoxSearch search{processId, caption};
    EnumWindows(matchBox, reinterpret_cast<LPARAM>(&search));
    // The windows are searched before the clock is looked at, so even a time-out of 0 gets one
    // search. The unsigned difference stays right when the tick count wraps round to 0.
    if (search.found || GetTickCount() - start > timeoutMs) return search.found;
    Sleep(20);
  }
}

// The text of a message box (its static control, id 0xFFFF), however long.
std::string messageBoxText(HWND box) {
  HWND label = GetDlgItem(box, 0xFFFF);
  // The length excludes the terminating zero, which WM_GETTEXT also writes: hence one character
  // more in the buffer, cut off again at the end.
  const LRESULT length = SendMessageA(label, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(label, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Posted rather than sent, so the test doesn't wait inside the call while the other process
// handles the click.
void pressOk(HWND box) { PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }

// Starts the real saver's settings and tells whether the crash warning came first;
// on the way it checks the warning's text and closes it and then the settings.
std::optional<std::string> warningAtNextSettingsStart() {
  SaverProcess settings("/c");
  EXPECT_TRUE(settings.started());
  std::optional<std::string> warning;
  // Whichever dialog comes first is taken, the warning or the settings; its caption decides
  // between them.
  HWND first = wine_test::waitForVisibleWindow(settings.processId(), "#32770", 15000);
  EXPECT_NE(first, nullptr);
  if (first && wine_test::windowText(first) == "Fatal Program Warning") {
    EXPECT_NE(GetWindowLongA(first, GWL_STYLE) & WS_VISIBLE, 0);
    warning = messageBoxText(first);
    pressOk(first);
    // Waits up to 5 seconds (500 times 10 ms) for the warning to go. Without this the next search
    // could find the same box again and take it for the settings.
    for (int i = 0; i < 500 && IsWindow(first); ++i) Sleep(10);
    first = wine_test::waitForVisibleWindow(settings.processId(), "#32770", 15000);
  }
  EXPECT_NE(first, nullptr);
  if (first) {
    // A second warning in the same start fails here.
    EXPECT_NE(wine_test::windowText(first), "Fatal Program Warning");
    PostMessageA(GetDlgItem(first, IDCANCEL), BM_CLICK, 0, 0);
  }
  EXPECT_EQ(settings.waitForExit(15000), 0u);
  return warning;
}

// Both paths are built from programFolder, so it has to stay declared before them: members are
// initialised in the order of their declaration.
class CrashHandler : public ::testing::Test {
 protected:
  const std::string programFolder = besideTestProgram("");
  const std::string dumpPath = crashFileName(programFolder, ".dmp");
  const std::string logPath = crashFileName(programFolder, ".log");

  void SetUp() override {
    removeCrashFiles(programFolder);
    removeCrashFiles(userCrashFolder());
  }
  // Runs after a failed ASSERT too, so a broken test leaves no crash files for the next one.
  void TearDown() override { SetUp(); }

  // Returns the driver's exit code, which the tests expect to be the code of the exception that
  // ended it.
  DWORD crash(const std::string& driver, const std::string& arguments, bool* showedWindow) {
    SaverProcess process(driver, arguments);
    EXPECT_TRUE(process.started());
    return process.waitForExitWatchingWindows(30000, showedWindow);
  }
};

}  // namespace

TEST_F(CrashHandler, CrashOutsideSettingsLeavesDumpAndLogAndTheNextSettingsShowThemOnce) {
  for (const char* arguments : {"s", "p thread", "a"}) {
    SCOPED_TRACE(arguments);
    const std::string since = universalNow();
    // Preset to the opposite of what is expected, so a flag that was never written fails the
    // check.
    bool showedWindow = true;
    EXPECT_EQ(crash(besideTestProgram("crash_driver.exe"), arguments, &showedWindow), kAccessViolation);
    EXPECT_FALSE(showedWindow);

    const std::optional<std::string> dump = fileContents(dumpPath);
    ASSERT_TRUE(dump.has_value());
    const DumpFacts facts = readDump(*dump);
    EXPECT_TRUE(facts.valid);
    EXPECT_TRUE(facts.hasThreads);
    EXPECT_EQ(facts.exceptionCode, kAccessViolation);
    EXPECT_GT(dump->size(), 4096u);
    std::printf("dump %s: %zu bytes\n", arguments, dump->size());

    const std::optional<std::string> log = fileContents(logPath);
    ASSERT_TRUE(log.has_value());
    expectReport(*log, crashReportText(static_cast<int>(DumpResult::DumpSucceeded), dumpPath), kAccessViolation, since,
                 &facts);
    // Spelled out here because the check above takes its text from crashReportText and would
    // follow any change of wording there.
    EXPECT_EQ(log->rfind("A fatal program error occurred, the file \"" + dumpPath + "\" has been created", 0), 0u);

    EXPECT_EQ(warningAtNextSettingsStart(), previousCrashWarning(*log));
    EXPECT_FALSE(exists(logPath));
    // The dump is therefore still in place when the next round begins, and the driver has to
    // replace it.
    EXPECT_TRUE(exists(dumpPath));  // the dump stays for the user to send
    EXPECT_EQ(warningAtNextSettingsStart(), std::nullopt);
  }
}

// The box belongs to the crashing driver itself, so its text must be read before OK is pressed;
// the driver's exit is awaited only after that.
TEST_F(CrashHandler, CrashInSettingsShowsTheReportAtOnceAndLogsNothing) {
  const std::string since = universalNow();
  SaverProcess driver(besideTestProgram("crash_driver.exe"), "c");
  ASSERT_TRUE(driver.started());
  HWND box = waitForMessageBox(driver.processId(), "Fatal Program Error", 30000);
  ASSERT_NE(box, nullptr);
  expectReport(messageBoxText(box), crashReportText(static_cast<int>(DumpResult::DumpSucceeded), dumpPath),
               kAccessViolation, since, nullptr);
  EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
  pressOk(box);
  EXPECT_EQ(driver.waitForExit(15000), kAccessViolation);
  EXPECT_TRUE(exists(dumpPath));
  EXPECT_FALSE(exists(logPath));
}

TEST_F(CrashHandler, ProgramFolderThatCannotTakeTheFilesSendsThemToTheUserFolder) {
  // The driver runs from a copy in a folder of its own, so blocking the files there leaves the
  // test program's folder usable.
  const std::string locked = programFolder + "locked\\";
  CreateDirectoryA(locked.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(besideTestProgram("crash_driver.exe").c_str(), (locked + "crash_driver.exe").c_str(), FALSE));
  // Folders in the files' places: neither file can be created there.
  CreateDirectoryA(crashFileName(locked, ".dmp").c_str(), nullptr);
  CreateDirectoryA(crashFileName(locked, ".log").c_str(), nullptr);

  const std::string since = universalNow();
  bool showedWindow = true;
  EXPECT_EQ(crash(locked + "crash_driver.exe", "s", &showedWindow), kAccessViolation);
  const std::string userDump = crashFileName(userCrashFolder(), ".dmp");
  const std::optional<std::string> log = fileContents(crashFileName(userCrashFolder(), ".log"));
  ASSERT_TRUE(log.has_value());
  // A missing dump becomes empty data, which readDump reports as not valid, so the test fails on
  // the check and not on an empty optional.
  const DumpFacts facts = readDump(fileContents(userDump).value_or(""));
  EXPECT_TRUE(facts.valid);
  expectReport(*log, crashReportText(static_cast<int>(DumpResult::DumpSucceeded), userDump), kAccessViolation, since,
               &facts);

  // The saver in its own folder finds the report in the user's folder.
  EXPECT_EQ(warningAtNextSettingsStart(), previousCrashWarning(*log));
  EXPECT_FALSE(exists(crashFileName(userCrashFolder(), ".log")));

  // RemoveDirectory takes only empty folders, so the contents go first and the folder itself last.
  RemoveDirectoryA(crashFileName(locked, ".dmp").c_str());
  RemoveDirectoryA(crashFileName(locked, ".log").c_str());
  DeleteFileA((locked + "crash_driver.exe").c_str());
  RemoveDirectoryA(locked.c_str());
}

// Wine's load order for dbghelp in the crash driver only (its per-program
// settings in the registry), removed again at the end of the scope.
class DriverDbghelpLoadOrder {
 public:
  // Must exist before the driver is started, since the setting is looked up when that process
  // loads the library.
  explicit DriverDbghelpLoadOrder(const char* order) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) == 0) {
      // The size of a text value counts its terminating zero: "native" is stored as 7 bytes.
      RegSetValueExA(key, "dbghelp", 0, REG_SZ, reinterpret_cast<const BYTE*>(order), lstrlenA(order) + 1);
      RegCloseKey(key);
    }
  }
  // Deletes one level above kKey, so the driver's whole entry goes and not just the overrides
  // below it.
  ~DriverDbghelpLoadOrder() { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\crash_driver.exe"); }

 private:
  static constexpr const char* kKey = "Software\\Wine\\AppDefaults\\crash_driver.exe\\DllOverrides";
};

TEST_F(CrashHandler, MissingOrWrongDebuggingHelperIsNamedInTheReport) {
  CreateDirectoryA(kWrongHelperFolder, nullptr);
  const std::string helper = std::string(kWrongHelperFolder) + "\\dbghelp.dll";
  ASSERT_TRUE(CopyFileA(besideTestProgram("dbghelp_without_dump.dll").c_str(), helper.c_str(), FALSE));
  const struct {
    const char* loadOrder;  // Wine's own dbghelp is built in; these make it use the file or nothing
    DumpResult result;
    const char* reason;
  } cases[] = {
      {"native", DumpResult::DbghelpMissingExports, "DBGHELP.DLL is the wrong version on your system."},
      {"", DumpResult::DbghelpNotFound, "DBGHELP.DLL is not on your system."},
  };
  // The order of the cases matters: the first needs the copied helper file, the second deletes it.
  // Each round's load order is taken back when the round ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadOrder);
    if (c.result == DumpResult::DbghelpNotFound) DeleteFileA(helper.c_str());
    DriverDbghelpLoadOrder loadOrder(c.loadOrder);
    const std::string since = universalNow();
    bool showedWindow = true;
    EXPECT_EQ(crash(besideTestProgram("crash_driver.exe"), "s", &showedWindow), kAccessViolation);
    const std::optional<std::string> log = fileContents(logPath);
    ASSERT_TRUE(log.has_value());
    expectReport(*log, crashReportText(static_cast<int>(c.result), dumpPath), kAccessViolation, since, nullptr);
    EXPECT_NE(log->find(c.reason), std::string::npos);
    EXPECT_FALSE(exists(dumpPath));
    // Otherwise the next round could read this round's report if the driver wrote none.
    DeleteFileA(logPath.c_str());
  }
  DeleteFileA(helper.c_str());
  RemoveDirectoryA(kWrongHelperFolder);
}

TEST_F(CrashHandler, AnUncaughtExceptionInARunIsReportedWithItsTypeAndShownAtTheNextSettingsStart) {
  const std::string since = universalNow();
  bool showedWindow = false;
  EXPECT_EQ(crash(besideTestProgram("crash_driver.exe"), "run-throw", &showedWindow), kUncaughtCppException);
  EXPECT_TRUE(showedWindow);  // the run's own window, before its tenth frame

  const std::optional<std::string> dump = fileContents(dumpPath);
  ASSERT_TRUE(dump.has_value());
  const DumpFacts facts = readDump(*dump);
  EXPECT_TRUE(facts.valid);
  EXPECT_TRUE(facts.hasThreads);
  EXPECT_EQ(facts.exceptionCode, kUncaughtCppException);

  const std::optional<std::string> log = fileContents(logPath);
  ASSERT_TRUE(log.has_value());
  // The note follows the result text directly. It names the exception's type and its message,
  // which are the same text for this exception.
  expectReport(*log,
               crashReportText(static_cast<int>(DumpResult::DumpSucceeded), dumpPath) +
                   uncaughtExceptionNote("std::bad_alloc", "std::bad_alloc"),
               kUncaughtCppException, since, &facts);
  EXPECT_EQ(warningAtNextSettingsStart(), previousCrashWarning(*log));
  EXPECT_FALSE(exists(logPath));
}

// The dump of an uncaught C++ exception, and the report's address, point into
// the function that threw it.
TEST_F(CrashHandler, AnUncaughtExceptionIsDumpedWhereItWasThrown) {
  for (const char* arguments : {"throw", "throw thread"}) {
    SCOPED_TRACE(arguments);
    // The driver writes the first and last address of the throwing function into this file. They
    // hold only for the process that wrote them, so an old file is deleted before the run.
    const std::string site = besideTestProgram("crash_driver.throw-site");
    DeleteFileA(site.c_str());
    const std::string since = universalNow();
    bool showedWindow = true;
    EXPECT_EQ(crash(besideTestProgram("crash_driver.exe"), arguments, &showedWindow), kUncaughtCppException);
    unsigned long long begin = 0, end = 0;
    ASSERT_EQ(std::sscanf(fileContents(site).value_or("").c_str(), "%llX %llX", &begin, &end), 2);
    DeleteFileA(site.c_str());

    const DumpFacts facts = readDump(fileContents(dumpPath).value_or(""));
    ASSERT_TRUE(facts.valid);
    EXPECT_EQ(facts.exceptionCode, kUncaughtCppException);
    EXPECT_GE(facts.exceptionAddress, begin);
    EXPECT_LE(facts.exceptionAddress, end);
    std::printf("thrown between 0x%llX and 0x%llX, dumped at 0x%llX\n", begin, end,
                static_cast<unsigned long long>(facts.exceptionAddress));

    const std::optional<std::string> log = fileContents(logPath);
    ASSERT_TRUE(log.has_value());
    // expectReport requires the report's address to equal the dump's, so the range checked above
    // holds for the report as well.
    expectReport(*log,
                 crashReportText(static_cast<int>(DumpResult::DumpSucceeded), dumpPath) +
                     uncaughtExceptionNote("std::runtime_error", "thrown on purpose"),
                 kUncaughtCppException, since, &facts);
    // The fixture cleans up only between tests, so the second round needs this to start without
    // the first one's files.
    removeCrashFiles(programFolder);
  }
}

TEST_F(CrashHandler, AKeyPressedWhileADumpIsWrittenLeavesACompleteDumpAndLogAndTheRunningStateIsCleared) {
  const std::string since = universalNow();
  // Written by the driver and compared as a whole below; a missing file fails the comparison too.
  const std::string runningReport = besideTestProgram("crash_driver.running");
  DeleteFileA(runningReport.c_str());
  SaverProcess driver(besideTestProgram("crash_driver.exe"), "run-thread");
  ASSERT_TRUE(driver.started());
  HWND window = wine_test::waitForSaverWindow(driver.processId(), 15000);
  ASSERT_NE(window, nullptr);
  // The dump file appears when its writing starts; a user's key comes then.
  const DWORD start = GetTickCount();
  while (!exists(dumpPath) && GetTickCount() - start < 30000) Sleep(5);
  ASSERT_TRUE(exists(dumpPath)) << "no dump was begun";
  wine_test::sendKey(VK_SPACE, false);
  wine_test::sendKey(VK_SPACE, true);
  // A posted message reaches the window whether or not it has the keyboard focus.
  PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
  // The window must outlive the key: had the key ended the run, the process could be gone before
  // the dump was complete.
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(driver.waitForExit(30000), kAccessViolation);  // ended by the crash, not by the key
  EXPECT_EQ(fileContents(runningReport), std::optional<std::string>("running=0"));
  DeleteFileA(runningReport.c_str());

  const std::optional<std::string> dump = fileContents(dumpPath);
  ASSERT_TRUE(dump.has_value());
  const DumpFacts facts = readDump(*dump);
  EXPECT_TRUE(facts.valid);
  EXPECT_TRUE(facts.hasThreads);
  EXPECT_EQ(facts.exceptionCode, kAccessViolation);
  const std::optional<std::string> log = fileContents(logPath);
  ASSERT_TRUE(log.has_value());
  expectReport(*log, crashReportText(static_cast<int>(DumpResult::DumpSucceeded), dumpPath), kAccessViolation, since,
               &facts);
}
