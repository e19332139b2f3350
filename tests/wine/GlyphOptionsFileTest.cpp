// "Export..." and "Import..." of the glyph options through the real dialog and
// its file choosers: what one dialog exports another imports, shows on its
// pages and stores on OK (Cancel drops it), and a damaged, oversized or
// later-version file is refused with a message naming what is wrong, nothing
// changed.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProductTexts.h"
#include "effect/CharacterSets.h"
#include "effect/ColorThemes.h"
#include "effect/GlowLook.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphOptionsFile.h"
#include "effect/GlyphRainSettings.h"
#include "shell/ChoiceTable.h"
#include "shell/DialogIds.h"
#include "support/ConfigDialogDriver.h"
#include "support/SaverProcess.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {

// Works the real dialog against the registry settings it reads and writes. A test seeds values
// through stored::, opens a ConfigDialog, lets exportTo or importFrom find the page, press the
// button and answer the file chooser, and then compares the controls, the stored bytes or the
// message box with what it expects. The settings key and one export file in the temp folder are
// shared by the tests, so the fixture removes both around each of them. Values must be seeded
// before the dialog opens, and stored results are read after OK or Cancel has closed it.
class GlyphOptionsFileTest : public ::testing::Test {
 protected:
  // Clears up beforehand too, because a run that was killed never reaches TearDown and would leave
  // its settings and export to the next one.
  void SetUp() override {
    deleteSettingsKey();
    DeleteFileA(exported().c_str());
  }
  void TearDown() override {
    deleteSettingsKey();
    DeleteFileA(exported().c_str());
  }

  static std::string exported() { return inTemp("glyph options export.txt"); }

  // The temp folder comes back with a trailing backslash, so the name is simply appended. The full
  // form matters because the tests look for this very spelling of the path in the saver's
  // messages.
  static std::string inTemp(const std::string& name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    char full[MAX_PATH] = {};
    GetFullPathNameA((std::string(folder) + name).c_str(), MAX_PATH, full, nullptr);
    return full;
  }
};

// Turns each char into one wide character without any code page, so it is right for ASCII text
// only.
std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be opened gives
// an empty string.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Options away from their defaults, stored before the dialog opens.
void storeUnusualOptions() {
  stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kInvaders);
  stored::putInteger(numberOf(&GlyphRainSettings::density), 2500);
  stored::putReal(numberOf(&GlyphRainSettings::fallSpeed), 2.5f);
  stored::putReal(numberOf(&GlyphRainSettings::zoomSpeed), -20.0f);
  stored::putInteger(numberOf(&GlyphRainSettings::colorTheme), kCustomTheme);
  // A COLORREF holds red in its lowest byte: 0x00123456 is red 56, green 34, blue 12, which the
  // file must show as #563412.
  stored::putInteger(numberOf(&GlyphRainSettings::baseColor), 0x00123456);
  stored::putInteger(numberOf(&GlyphRainSettings::sparks), 0);
  stored::putInteger(numberOf(&GlyphRainSettings::glow), kGlowStrong);
  stored::putInteger(numberOf(&GlyphRainSettings::look), kCustomLook);
  stored::putInteger(numberOf(&GlyphRainSettings::fontItalic), 1);
  // The quotes are there to make the export escape them, as \"me\" inside the quoted value.
  stored::putText(numberOf(&GlyphRainSettings::messageLine1), "Export \"me\"");
  // Five bytes of UTF-8 and, through the length of 6, the literal's closing zero, which is stored
  // with them.
  stored::putBytes(numberOf(&GlyphRainSettings::fontSigns), REG_BINARY, std::string("\xD0\x94\xE6\x97\xA5", 6));
  stored::putText(numberOf(&GlyphRainSettings::picturePath), "C:\\pictures\\mine.png");
}

// The stored bytes of every option a file holds, by value number.
std::map<int, std::optional<std::vector<unsigned char>>> storedOptions() {
  // Raw bytes let options of different types be compared alike. An option with no stored value
  // stays an empty optional, so "absent" and "stored as the default" remain distinct.
  std::map<int, std::optional<std::vector<unsigned char>>> options;
  for (int number : glyphOptionsFileNumbers()) options[number] = stored::bytes(number);
  return options;
}

// The page that holds the two buttons, shown.
HWND showOptionsFilePage(ConfigDialog& dialog) {
  // Tries the tabs in turn instead of relying on a fixed index, and leaves the found page's tab
  // selected. The pages are children of the dialog, hence the check for a visible one that has
  // both buttons.
  const int tabs = static_cast<int>(dialog.tabCaptions().size());
  for (int index = 0; index < tabs; ++index) {
    dialog.selectTab(index);
    for (HWND page = GetWindow(dialog.dialog(), GW_CHILD); page; page = GetWindow(page, GW_HWNDNEXT))
      if (IsWindowVisible(page) && GetDlgItem(page, IDC_EXPORT_OPTIONS) && GetDlgItem(page, IDC_IMPORT_OPTIONS))
        return page;
  }
  return nullptr;
}

// Returns void because the ASSERT macros need it. The click is posted since the chooser is modal:
// a click that waited for its handler would not return until the chooser had closed, and nobody
// would be left to answer it.
void exportTo(ConfigDialog& dialog, const std::string& path) {
  HWND page = showOptionsFilePage(dialog);
  ASSERT_NE(page, nullptr) << "no page shows Export... and Import...";
  postClick(page, IDC_EXPORT_OPTIONS);
  ASSERT_EQ(pickInFileChooser(dialog, plainText(texts::kExportChooserTitle), widened(path)), "");
}

// Ends when the chooser has been answered, which says nothing about the outcome of the import.
// Callers go on with settle, or with closeMessage first where a refusal is expected.
void importFrom(ConfigDialog& dialog, const std::string& path) {
  HWND page = showOptionsFilePage(dialog);
  ASSERT_NE(page, nullptr) << "no page shows Export... and Import...";
  postClick(page, IDC_IMPORT_OPTIONS);
  ASSERT_EQ(pickInFileChooser(dialog, plainText(texts::kImportChooserTitle), widened(path)), "");
}

// The message box the saver shows next: its caption and text; closed with its OK.
struct Message {
  std::string caption, text;
};
// Gives nothing if no box appears within ten seconds. The texts are read before OK is posted, as
// they vanish with the window, and the wait afterwards keeps the next step from meeting a box that
// is still closing.
std::optional<Message> closeMessage(ConfigDialog& dialog) {
  HWND box = dialog.waitForOtherDialog(0xFFFF, 10000);  // a message box's text
  if (!box) return std::nullopt;
  Message message{textOf(box), itemTextOf(box, 0xFFFF)};
  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  const DWORD start = GetTickCount();
  while (IsWindow(box) && GetTickCount() - start < 10000) Sleep(20);
  return message;
}

// The dialog's thread has handled everything posted before (the import's refresh among it).
void settle(ConfigDialog& dialog) { SendMessageA(dialog.dialog(), WM_NULL, 0, 0); }

}  // namespace

TEST_F(GlyphOptionsFileTest, WhatOneDialogExportsAnotherImportsShowsAndStoresOnOkOnly) {
  storeUnusualOptions();
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    exportTo(dialog, exported());
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  // Taken after OK, which writes the options that were never seeded as well; the loop at the end
  // requires a stored value for each number.
  const std::map<int, std::optional<std::vector<unsigned char>>> exportedOptions = storedOptions();
  const std::string text = fileText(exported());
  EXPECT_EQ(text.rfind("Glyph Rain look, version 1\r\n", 0), 0u) << text;
  for (const char* line : {"character set = invaders\r\n", "density = 2500\r\n", "fall speed = 2.5\r\n",
                           "base color = #563412\r\n", "glow = strong\r\n", "message line 1 = \"Export \\\"me\\\"\"\r\n",
                           "font signs = \"\xD0\x94\xE6\x97\xA5\"\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_EQ(text.find("mine.png"), std::string::npos) << "the picture's path stays on this computer";

  // Starts the import from empty settings, so that whatever shows up must come from the file. The
  // different picture path shows at the end that an import leaves the local one alone.
  deleteSettingsKey();
  stored::putText(numberOf(&GlyphRainSettings::picturePath), "C:\\pictures\\other.png");
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    importFrom(dialog, exported());
    settle(dialog);
    HWND glyph = dialog.glyphPage();
    // The lists report a position, not the stored number, so placeOfNumber translates the number
    // through the same choice table.
    EXPECT_EQ(selectionOf(glyph, IDC_CHARACTER_SET), placeOfNumber(kCharacterSetChoices, kInvaders));
    EXPECT_EQ(sliderPositionOf(glyph, IDC_DENSITY_SLIDER), 2500);
    EXPECT_EQ(itemTextOf(glyph, IDC_DENSITY_READ_OUT), "2500");
    EXPECT_EQ(itemTextOf(glyph, IDC_MESSAGE_LINE_1), "Export \"me\"");
    EXPECT_EQ(checkOf(glyph, IDC_SPARKS), 0);
    HWND looks = dialog.looksPage();
    EXPECT_EQ(selectionOf(looks, IDC_GLOW), placeOfNumber(kGlowChoices, kGlowStrong));
    EXPECT_EQ(selectionOf(looks, IDC_COLOR_THEME), placeOfNumber(kColorThemeChoices, kCustomTheme));
    EXPECT_EQ(selectionOf(looks, IDC_LOOK), placeOfNumber(kGlyphLookChoices, kCustomLook));
    ASSERT_EQ(dialog.pressCancel(), 0u);
  }
  EXPECT_FALSE(stored::integer(numberOf(&GlyphRainSettings::characterSet)).has_value()) << "Cancel keeps nothing";
  EXPECT_FALSE(stored::integer(numberOf(&GlyphRainSettings::density)).has_value());
  {
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    importFrom(dialog, exported());
    settle(dialog);
    ASSERT_EQ(dialog.pressOk(), 0u);
  }
  const std::map<int, std::optional<std::vector<unsigned char>>> importedOptions = storedOptions();
  for (const auto& [number, bytes] : exportedOptions) {
    SCOPED_TRACE(number);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(importedOptions.at(number), bytes);
  }
  EXPECT_EQ(stored::text(numberOf(&GlyphRainSettings::picturePath)), "C:\\pictures\\other.png");
}

TEST_F(GlyphOptionsFileTest, ADamagedOversizedOrLaterFileIsRefusedWithItsReasonAndChangesNothing) {
  const std::string damaged = inTemp("glyph options damaged.txt");
  const std::string oversized = inTemp("glyph options oversized.txt");
  const std::string later = inTemp("glyph options later.txt");
  const std::string picture = besideTestProgram("glyph-picture.png");
  std::ofstream(damaged, std::ios::binary) << "Glyph Rain look, version 1\r\ncharacter set = binary\r\n"
                                              "density = 99999\r\nglow = off\r\n";
  // 70 * 1024 is 71680 bytes, and the first line and the tail add 43. The 71723 bytes are a little
  // over 70 KB, which the message rounds up to 71.
  std::ofstream(oversized, std::ios::binary)
      << "Glyph Rain look, version 1\r\n"
      << std::string(70 * 1024, '#') << "\r\ndensity = 5\r\n";
  // Carries an option name of its own besides the higher version, and the message must speak of
  // the version.
  std::ofstream(later, std::ios::binary) << "Glyph Rain look, version 2\r\ndensity = 5\r\nsparkle = lots\r\n";
  const struct {
    std::string file;
    std::vector<std::string> said;
  } cases[] = {
      {damaged, {"Line 3 of \"" + damaged + "\": the value of density must be a whole number from 0 to 30000."}},
      {oversized, {"is too large for glyph options: it holds 71 KB", "at most 64 KB"}},
      {later, {"was made by a later version of Glyph Rain", "version 2", "Please update Glyph Rain"}},
      {picture, {"holds no glyph options: its first line must be \"Glyph Rain look, version 1\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    deleteSettingsKey();
    // Neither value occurs in any of the files, so a value that slipped through would be noticed.
    // Seeded anew for each case because the OK at the end of the last one stored everything.
    stored::putInteger(numberOf(&GlyphRainSettings::density), 4321);
    stored::putInteger(numberOf(&GlyphRainSettings::characterSet), kRain2);
    ConfigDialog dialog;
    ASSERT_TRUE(dialog.ready());
    importFrom(dialog, c.file);
    const std::optional<Message> message = closeMessage(dialog);
    ASSERT_TRUE(message.has_value()) << "no message about the file";
    EXPECT_EQ(message->caption, plainText(texts::kOptionsNotImportedCaption));
    EXPECT_NE(message->text.find("\"" + c.file + "\""), std::string::npos) << message->text;
    for (const std::string& part : c.said) EXPECT_NE(message->text.find(part), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("No option was changed."), std::string::npos) << message->text;
    settle(dialog);
    HWND glyph = dialog.glyphPage();
    EXPECT_EQ(sliderPositionOf(glyph, IDC_DENSITY_SLIDER), 4321);
    EXPECT_EQ(selectionOf(glyph, IDC_CHARACTER_SET), placeOfNumber(kCharacterSetChoices, kRain2));
    ASSERT_EQ(dialog.pressOk(), 0u);
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::density)), 4321u);
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::characterSet)), static_cast<DWORD>(kRain2));
    // Never seeded, so OK stores the default; the "glow = off" of the damaged file would show
    // here.
    EXPECT_EQ(stored::integer(numberOf(&GlyphRainSettings::glow)), static_cast<DWORD>(kGlowAutomatic));
  }
  // The picture is left out: it lies beside the test program and was not made here.
  for (const std::string& file : {damaged, oversized, later}) DeleteFileA(file.c_str());
}

// A file another program holds open: the export says that it cannot write
// there, and the file stays as it was.
TEST_F(GlyphOptionsFileTest, AnExportThatCannotBeWrittenIsTold) {
  ConfigDialog dialog;
  ASSERT_TRUE(dialog.ready());
  HWND page = showOptionsFilePage(dialog);
  ASSERT_NE(page, nullptr);
  const std::string folder = inTemp("glyph options locked");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string target = folder + "\\options.txt";
  // The temporary stream closes at the end of this statement. That has to happen before the next
  // open, which asks for exclusive use and would fail while the stream was open.
  std::ofstream(target) << "held open";
  HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);  // shared with no one
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  postClick(page, IDC_EXPORT_OPTIONS);
  // The chooser's file name box (cmb13). The chooser is worked step by step here, as the existing
  // target brings up a further question to be answered.
  constexpr int kFileNameBox = 0x47C;
  HWND chooser = dialog.waitForOtherDialog(kFileNameBox, 10000);
  ASSERT_NE(chooser, nullptr);
  typeText(chooser, kFileNameBox, widened(target));
  PostMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  // The chooser asks whether to replace the existing file: Yes.
  HWND ask = nullptr;
  const DWORD start = GetTickCount();
  while (!ask && GetTickCount() - start < 10000) {
    ask = dialog.waitForOtherDialog(IDYES, 200);
    if (!ask) Sleep(20);
  }
  ASSERT_NE(ask, nullptr) << "the chooser did not ask before replacing the file";
  PostMessageA(GetDlgItem(ask, IDYES), BM_CLICK, 0, 0);
  // Both windows must be gone before closeMessage searches, since it takes a dialog by its text
  // control and could catch the question instead of the saver's message.
  for (const DWORD asked = GetTickCount(); (IsWindow(ask) || IsWindow(chooser)) && GetTickCount() - asked < 10000;)
    Sleep(20);
  const std::optional<Message> message = closeMessage(dialog);
  // Released only after the message has come, so the file was locked for the whole attempt, and
  // before fileText, which could not open it otherwise.
  CloseHandle(held);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->caption, plainText(texts::kOptionsNotExportedCaption));
  EXPECT_NE(message->text.find("cannot be written to \"" + target + "\""), std::string::npos) << message->text;
  EXPECT_EQ(fileText(target), "held open") << "the file held by another is left as it was";
  ASSERT_EQ(dialog.pressCancel(), 0u);
  // The file goes first, as only an empty folder can be removed.
  DeleteFileA(target.c_str());
  RemoveDirectoryA(folder.c_str());
}
