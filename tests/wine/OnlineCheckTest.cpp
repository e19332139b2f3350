// The online version check against real HTTP servers on 127.0.0.1 through
// WinInet: a driver hosts the check on a window of its own and reports every
// download message; the real saver fetches and stores the version in a
// full-screen run. The test build's version-file address is a loopback one.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "BuildConfig.h"
#include "base/ProductTexts.h"
#include "shell/DialogIds.h"
#include "settings/SettingsStore.h"
#include "support/CapturedProcess.h"
#include "support/ConfigDialogDriver.h"
#include "support/LoopbackHttpServer.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"

using wine_test::LoopbackHttpServer;

namespace {

const char* const kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
// The section of another saver stands first and the value has spaces around it, so "v2.5" is
// stored only if the check picks its own section and trims " v2.5 ".
const std::string kGoodFile = "#QFG-VERSIONS-1#\r\n[Other Saver]\r\nlatest=v9.9\r\n[Glyph Rain]\r\nlatest= v2.5 \r\n";

// The value is written to the current user's real Internet settings; RegSetKeyValueA creates the
// key if it is missing.
void setAutodial(DWORD value) {
  RegSetKeyValueA(HKEY_CURRENT_USER, kInternetSettings, "EnableAutodial", REG_DWORD, &value, sizeof value);
}

DWORD autodial() {
  // 99 is neither of the two states the tests expect, so a value that cannot be read fails them
  // instead of passing for 0 or 1.
  DWORD value = 99, size = sizeof value;
  RegGetValueA(HKEY_CURRENT_USER, kInternetSettings, "EnableAutodial", RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

// Gives nullopt for every failed read: no key, no value, another type, or a text that does not fit
// the 64 bytes with its terminator.
std::optional<std::string> storedText(int number) {
  char value[64] = {};
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, settingsKeyPath().c_str(), valueName(kSettingsGroup, number).c_str(),
                   RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::string(value);
}

// An absent value gives nullopt and a stored 0 gives 0, so the waiting loops below, which test the
// optional itself, end as soon as any number is stored.
std::optional<DWORD> storedNumber(int number) {
  DWORD value = 0, size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, settingsKeyPath().c_str(), valueName(kSettingsGroup, number).c_str(),
                   RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
    return std::nullopt;
  return value;
}

// The driver's report: the download codes in order and the attempts left at the end.
struct CheckReport {
  bool scheduled = false;
  std::string codes;  // "10 11 12"
  // Stays -1 when the driver reports no count, which matches no expected value.
  int attemptsLeft = -1;
};

// Reads the driver's output as pairs of a word and a number: "scheduled 1 code 10 code 11 code 12
// attemptsLeft 3" gives the codes "10 11 12". A word without a number after it fails the stream
// and ends the loop, so the rest would be lost.
CheckReport runDriver() {
  const wine_test::CapturedRun run =
      wine_test::runCaptured("\"" + wine_test::besideTestProgram("online_check_driver.exe") + "\"", 60000);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns a report.
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  CheckReport report;
  std::istringstream in(run.output);
  for (std::string word; in >> word;) {
    int value = -1;
    in >> value;
    if (word == "scheduled") report.scheduled = value == 1;
    if (word == "code") report.codes += (report.codes.empty() ? "" : " ") + std::to_string(value);
    if (word == "attemptsLeft") report.attemptsLeft = value;
  }
  return report;
}

class VersionCheck : public ::testing::Test {
 protected:
  // The port comes from the address built into the program, so the test's server must listen on
  // exactly this one.
  const unsigned short port = wine_test::portOf(GLYPHRAIN_VERSION_FILE_URL);
  void SetUp() override {
    // Also removes the mark of a finished check, which would keep the next check from being
    // scheduled.
    wine_test::deleteSettingsKey();
    // A known start value: 0 during a run then shows that the run switched it off, and 1
    // afterwards that it was put back.
    setAutodial(1);
  }
  void TearDown() override { wine_test::deleteSettingsKey(); }
};

}  // namespace

TEST_F(VersionCheck, EachServerGetsTheCheckItDeserves) {
  const std::string padding = std::string(3000, '.') + "\r\n";
  // Three paddings of 3002 bytes put the program's section 9024 bytes into the file, so the
  // version is found only if the check reads on that far.
  const std::string longFile = "#QFG-VERSIONS-1#\r\n" + padding + padding + padding + "[Glyph Rain]\r\nlatest=v2.5\r\n";
  const struct {
    const char* name;
    std::string response;      // empty: nothing listens, the connection is refused
    const char* lastCode;      // the last download code
    int requests;              // requests the server saw
    int attemptsLeft;
    // Code 12 alone does not mean a usable file: the garbage body ends with 12 too, yet nothing
    // may be stored.
    std::optional<std::string> stored;
  } cases[] = {
      {"declared length", wine_test::httpResponse(kGoodFile, true), "12", 1, 3, "v2.5"},
      {"no content length", wine_test::httpResponse(longFile, false), "12", 1, 3, "v2.5"},
      {"garbage body", wine_test::httpResponse("<html><body>Not here</body></html>\x01\x02", true), "12", 1, 3,
       std::nullopt},
      {"huge declared length", "HTTP/1.1 200 OK\r\nContent-Length: 2000000000\r\n\r\n#QFG-VERSIONS-1#", "7", 1, 3,
       std::nullopt},
      {"huge body", wine_test::httpResponse(std::string(200000, 'x'), false), "7", 1, 3, std::nullopt},
      {"refused", "", "6", 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest calls SetUp once per test, not per row; without this call the mark left by the
    // first row would stop the check in the second.
    SetUp();
    // Lives until the end of the row, so it serves the whole driver run and is destroyed before
    // the next row needs the same port. It stays null in the refused row.
    std::unique_ptr<LoopbackHttpServer> server;
    if (!c.response.empty()) {
      server = std::make_unique<LoopbackHttpServer>(port, c.response);
      ASSERT_TRUE(server->isListening()) << "port " << port;
    }
    const CheckReport report = runDriver();
    std::printf("%s: codes %s, attempts left %d\n", c.name, report.codes.c_str(), report.attemptsLeft);
    EXPECT_TRUE(report.scheduled);
    ASSERT_FALSE(report.codes.empty());
    // Takes what follows the last space: "10 11 12" gives "12". With a single code rfind returns
    // npos, and npos + 1 wraps to 0, which keeps the whole text.
    EXPECT_EQ(report.codes.substr(report.codes.rfind(' ') + 1), c.lastCode);
    EXPECT_EQ(report.attemptsLeft, c.attemptsLeft);
    if (c.attemptsLeft == 0) {
      // Each of the three attempts is refused and reports its own 6, which uses up all the
      // attempts.
      EXPECT_EQ(report.codes, "6 6 6");
    }
    if (server) {
      const auto requests = server->requests();
      EXPECT_EQ(static_cast<int>(requests.size()), c.requests);
      if (!requests.empty()) {
        EXPECT_EQ(requests[0].rfind("GET /glyphrain/version.txt HTTP/1.1\r\n", 0), 0u) << requests[0];
        EXPECT_NE(requests[0].find("User-Agent: GlyphRain/19 (" GLYPHRAIN_VERSION_TEXT ")\r\n"), std::string::npos) << requests[0];
        EXPECT_NE(requests[0].find("no-cache"), std::string::npos) << requests[0];
      }
    }
    EXPECT_EQ(storedText(kLatestVersionNumber), c.stored);
    // The mark is expected exactly where a version was stored; a row without one must leave the
    // value absent, not 0.
    EXPECT_EQ(storedNumber(kVersionCheckDoneNumber), c.stored ? std::optional<DWORD>(1) : std::nullopt);
    EXPECT_EQ(autodial(), 1u);  // put back
  }
}

TEST_F(VersionCheck, DoneCheckIsNotRepeated) {
  LoopbackHttpServer server(port, wine_test::httpResponse(kGoodFile, true));
  ASSERT_TRUE(server.isListening());
  EXPECT_EQ(runDriver().codes, "10 11 12");
  // The settings are not cleared between the two runs, so the first run's mark is still there. The
  // request count of 1 below shows that the second run never reached the server.
  const CheckReport again = runDriver();
  EXPECT_FALSE(again.scheduled);
  EXPECT_EQ(again.codes, "");
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(VersionCheck, FullScreenRunStoresTheVersionWithAutodialOffMeanwhile) {
  LoopbackHttpServer server(port, wine_test::httpResponse(kGoodFile, true));
  ASSERT_TRUE(server.isListening());
  wine_test::SaverProcess saver("/s");
  ASSERT_TRUE(saver.started());
  HWND window = wine_test::waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  // Waits up to 300 times 50 ms, 15 seconds. The version is read right after the mark appears, so
  // the test relies on it being stored no later than the mark.
  for (int i = 0; i < 300 && !storedNumber(kVersionCheckDoneNumber); ++i) Sleep(50);
  EXPECT_EQ(storedNumber(kVersionCheckDoneNumber), std::optional<DWORD>(1));
  EXPECT_EQ(storedText(kLatestVersionNumber), std::optional<std::string>("v2.5"));
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(autodial(), 0u);  // off until the run ends
  PostMessageA(window, WM_CLOSE, 0, 0);
  wine_test::sendKey(VK_SPACE, false);
  wine_test::sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(15000), 0u);
  // Read only after the process has exited, since the setting is put back at the end of the run
  // and not when the download is done.
  EXPECT_EQ(autodial(), 1u);
}

TEST_F(VersionCheck, RunEndsPromptlyWhileAServerHoldsItsBodyBack) {
  // Declares 4000 bytes but sends only 30, so the download can neither finish nor fail by itself
  // while the connection is held open.
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n#QFG-VERSIONS-1#\r\n[Glyph Rain]";
  LoopbackHttpServer server(port, head, /*holdOpen=*/true);
  ASSERT_TRUE(server.isListening());
  wine_test::SaverProcess saver("/s");
  ASSERT_TRUE(saver.started());
  HWND window = wine_test::waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 300 && server.requests().empty(); ++i) Sleep(50);
  ASSERT_EQ(server.requests().size(), 1u);
  Sleep(200);  // gives the worker time to reach its read of the missing body
  PostMessageA(window, WM_CLOSE, 0, 0);
  wine_test::sendKey(VK_SPACE, false);
  wine_test::sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(15000), 0u);
  // The part that arrived has a valid first line and the program's section, but an unfinished
  // download must leave neither a version nor a mark.
  EXPECT_EQ(storedText(kLatestVersionNumber), std::nullopt);
  EXPECT_EQ(storedNumber(kVersionCheckDoneNumber), std::nullopt);
  EXPECT_EQ(autodial(), 1u);
}

// What the saver fetched from a served file decides the dialog's notice: a
// version newer part by part (2.10 after 2.1, where a decimal reading would
// see the same number) is announced, the program's own version is not.
TEST_F(VersionCheck, AServedNewerVersionIsAnnouncedAndTheSameVersionIsNot) {
  const struct {
    const char* served;
    bool announced;
  } cases[] = {
      {"v" GLYPHRAIN_VERSION_TEXT, false},
      {"v2.10", true},
      {"v2.1.1", true},
  };
  // Stops the build once the program itself reaches 2.10 or another major version, when the served
  // v2.10 would no longer count as newer.
  static_assert(GLYPHRAIN_VERSION_MAJOR == 2 && GLYPHRAIN_VERSION_MINOR < 10,
                "the served versions above are newer than this program's");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.served);
    SetUp();
    const std::string file = std::string("#QFG-VERSIONS-1#\r\n[Glyph Rain]\r\nlatest=") + c.served + "\r\n";
    LoopbackHttpServer server(port, wine_test::httpResponse(file, true));
    ASSERT_TRUE(server.isListening());
    wine_test::SaverProcess saver("/s");
    ASSERT_TRUE(saver.started());
    HWND window = wine_test::waitForSaverWindow(saver.processId(), 10000);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 300 && !storedNumber(kVersionCheckDoneNumber); ++i) Sleep(50);
    ASSERT_EQ(storedText(kLatestVersionNumber), std::optional<std::string>(c.served));
    PostMessageA(window, WM_CLOSE, 0, 0);
    wine_test::sendKey(VK_SPACE, false);
    wine_test::sendKey(VK_SPACE, true);
    ASSERT_EQ(saver.waitForExit(15000), 0u);

    wine_test::ConfigDialog dialog(false);
    // The notice is recognised by its No button. Where none is expected the time limit is 0, so
    // this row does not wait here, and the look after the setup is the one that counts.
    const HWND notice = dialog.waitForOtherDialog(IDNO, c.announced ? 10000 : 0);
    if (c.announced) {
      ASSERT_NE(notice, nullptr) << "no new-version notice";
      // Posted, not sent, so the test does not block while the notice handles the click.
      PostMessageA(GetDlgItem(notice, IDNO), BM_CLICK, 0, 0);
    }
    ASSERT_TRUE(dialog.waitForSetup());
    // For an announced version this shows that the notice has gone and no second one follows; for
    // the program's own version, that none came up during the setup.
    EXPECT_EQ(dialog.waitForOtherDialog(IDNO, 0), nullptr);
    EXPECT_EQ(wine_test::itemTextOf(dialog.dialog(), IDC_VERSION_LABEL),
              c.announced ? plainText(texts::kNewVersionLabel) : std::string("Version " GLYPHRAIN_VERSION_TEXT));
    EXPECT_EQ(dialog.pressCancel(), 0u);
  }
}
