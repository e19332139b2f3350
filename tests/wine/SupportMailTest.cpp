// The about page's e-mail button and the new-version notice's download page,
// opened through the shell with a stand-in program registered for the address
// kinds, and the one message a user gets when nothing can open an address.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "shell/DialogIds.h"
#include "settings/SettingsStore.h"
#include "support/ConfigDialogDriver.h"

using namespace wine_test;

namespace {

// The registered command's program leaves its command line here. The fixture deletes the file
// around each test, so text found in it belongs to the current one.
const std::string kRecordPath = besideTestProgram("recorded-command.txt");

// Registers a command for an address kind (HKEY_CLASSES_ROOT "<kind>\shell\open\command")
// and puts the previous one back at the end of the scope.
class RegisteredCommand {
 public:
  // The previous command has to be read before set() overwrites it, since the destructor has
  // nothing else to restore from.
  RegisteredCommand(const std::string& kind, const std::string& command)
      : path_(kind + "\\shell\\open\\command") {
    char old[1024] = {};
    DWORD size = sizeof old;
    hadOld_ = RegGetValueA(HKEY_CLASSES_ROOT, path_.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, old, &size) == 0;
    old_ = old;
    set(command);
  }
  // Where no command was registered before, only the default value is deleted, so an empty string
  // is not left behind as a command.
  ~RegisteredCommand() {
    if (hadOld_) set(old_);
    else RegDeleteKeyValueA(HKEY_CLASSES_ROOT, path_.c_str(), nullptr);
  }

 private:
  void set(const std::string& command) {
    // The size counts the terminating null, as REG_SZ data requires.
    RegSetKeyValueA(HKEY_CLASSES_ROOT, path_.c_str(), nullptr, REG_SZ, command.c_str(),
                    static_cast<DWORD>(command.size() + 1));
  }
  std::string path_;
  bool hadOld_ = false;
  std::string old_;
};

// The program's path is quoted because it may contain spaces; the shell puts the address in place
// of %1.
std::string recorderCommand() { return "\"" + besideTestProgram("address_recorder.exe") + "\" %1"; }

// What the stand-in program was started with, polled until it appears.
std::optional<std::string> recordedCommand(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  do {
    // Share mode 0 makes the open fail while another process still has the file open, so a
    // half-written record is not read but tried again after the pause.
    HANDLE file = CreateFileA(kRecordPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      std::string text(GetFileSize(file, nullptr), '\0');
      DWORD got = 0;
      ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &got, nullptr);
      CloseHandle(file);
      text.resize(got);
      // A file that exists but is still empty counts as not written yet.
      if (!text.empty()) return text;
    }
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return std::nullopt;
}

// Turns each %XX into the byte it encodes: for "%2E" the digits "2E" read in base 16 give 46, a
// dot, and i skips both digits. A '%' with fewer than two characters after it is copied as it is.
// The two characters must be hex digits, as std::stoi throws when it finds no number.
std::string percentDecoded(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      plain.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      plain.push_back(text[i]);
    }
  }
  return plain;
}

class SupportMail : public ::testing::Test {
 protected:
  void SetUp() override {
    deleteSettingsKey();
    DeleteFileA(kRecordPath.c_str());
  }
  // The same cleanup runs after the test, so neither settings nor a record reach the next one.
  void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(SupportMail, EmailButtonOpensAMailWithTheMachineSummary) {
  RegisteredCommand mail("mailto", recorderCommand());
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  dialog.selectTab(4);  // About
  postClick(dialog.aboutPage(), IDC_EMAIL_BUTTON);
  const std::optional<std::string> command = recordedCommand(30000);
  ASSERT_TRUE(command.has_value()) << "no program was given the mail address";
  std::printf("%s\n", command->c_str());

  // The mail's query encodes every dot of the version, the download page's keeps them.
  std::string version = "Version%20" GLYPHRAIN_VERSION_TEXT;
  // Each search resumes at the replaced position; "%2E" holds no dot, so the loop moves on and
  // ends. "2.5" becomes "2%2E5".
  for (std::size_t dot = version.find('.'); dot != std::string::npos; dot = version.find('.', dot))
    version.replace(dot, 1, "%2E");
  const std::string start = "mailto:" GLYPHRAIN_SUPPORT_ADDRESS
                            "?cc=&bcc=&subject=Glyph%20Rain&x-glyphrain-version=" + version + "&body=";
  // Searched for rather than compared whole, because the recorded command may have other text
  // before the address.
  const std::size_t at = command->find(start);
  ASSERT_NE(at, std::string::npos);
  const std::string body = percentDecoded(command->substr(at + start.size()));
  std::vector<std::string> lines;
  std::istringstream in(body);
  // Splitting at '\n' alone keeps the '\r' of each CRLF, which the checks below expect at the line
  // ends.
  for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
  ASSERT_EQ(lines.size(), 6u) << body;
  EXPECT_EQ(lines[0].rfind("Windows:     ", 0), 0u);
  EXPECT_EQ(lines[1].rfind("Processor:   ", 0), 0u);
  EXPECT_EQ(lines[2].rfind("Memory:      ", 0), 0u);
  EXPECT_EQ(lines[3], "GL_VENDOR:   Mesa/X.org\r");
  for (const std::string& line : lines) EXPECT_EQ(line.back(), '\r');
  EXPECT_EQ(dialog.pressCancel(), 0u);  // the dialog stays usable afterwards
}

TEST_F(SupportMail, WhenNothingOpensTheAddressOneMessageNamesIt) {
  const std::string missing = "\"C:\\nowhere\\no-such-program.exe\" %1";
  RegisteredCommand mail("mailto", missing);
  // With both kinds pointing to a missing program, neither a mail nor a web address can be opened.
  RegisteredCommand web("http", missing);
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  dialog.selectTab(4);  // About
  postClick(dialog.aboutPage(), IDC_EMAIL_BUTTON);
  HWND box = dialog.waitForOtherDialog(IDOK, 30000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(textOf(box), "Error Opening Web Browser");
  // rfind from position 0 tests the beginning only; the rest of the address depends on the
  // machine.
  EXPECT_EQ(textOf(GetDlgItem(box, 0xFFFF)).rfind(
                "The web browser could not be started, please visit the mailto:" GLYPHRAIN_SUPPORT_ADDRESS "?cc=", 0),
            0u);
  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  // The click is only posted, so the box gets up to 200 times 20 ms, about four seconds, to close.
  for (int i = 0; i < 200 && IsWindow(box); ++i) Sleep(20);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(dialog.waitForOtherDialog(IDOK, 1000), nullptr);  // no second message
  EXPECT_EQ(dialog.pressCancel(), 0u);
}

TEST_F(SupportMail, NoticeOpensTheDownloadPageNamingProductVersionAndTag) {
  RegisteredCommand web("http", recorderCommand());
  // Stored before the dialog starts, so that the notice is due when it opens.
  stored::putText(kLatestVersionNumber, "v2.5");
  ConfigDialog dialog(false);  // the notice holds the setup up
  HWND notice = dialog.waitForOtherDialog(IDYES, 15000);
  ASSERT_NE(notice, nullptr);
  PostMessageA(GetDlgItem(notice, IDYES), BM_CLICK, 0, 0);
  const std::optional<std::string> command = recordedCommand(30000);
  ASSERT_TRUE(command.has_value());
  EXPECT_NE(command->find(GLYPHRAIN_DOWNLOAD_PAGE "?product=Glyph%20Rain&version=Version%20" GLYPHRAIN_VERSION_TEXT "&from=notice"),
            std::string::npos)
      << *command;
  // Nothing presses Cancel here: after Yes the process has to end on its own with exit code 0.
  EXPECT_EQ(dialog.process().waitForExit(15000), 0u);
}
