// The user's choice of screen saver through installs, updates and removals:
// Glyph Rain becomes the current saver only when asked, an update never takes
// the choice back, removal puts back only a saver that still exists, and no
// step leaves SCRNSAVE.EXE naming a deleted file. Also: one install, one
// record (the uninstaller knows its install wherever it is started; a second
// folder moves the install). Needs dist/ (scripts/release.sh).
#include <gtest/gtest.h>

#include <string>

#include "InstallerFixture.h"
#include "support/SetupProgram.h"

using namespace wine_test;

TEST_F(Installer, AnUpdateKeepsTheSaverTheUserChoseSinceAndSoDoesTheRemoval) {
  setChoice({otherSaver(), "1"});
  ASSERT_EQ(runSetup("/S"), 0u);
  ASSERT_EQ(currentChoice().saver.value_or(""), shortPath(saver_));
  setChoice({laterSaver(), "0"});
  writeText(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", std::string("2.0.0"));

  ASSERT_EQ(runSetup("/S"), 0u);
  EXPECT_EQ(currentChoice().saver.value_or(""), laterSaver());
  EXPECT_EQ(currentChoice().active.value_or(""), "0");
  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
  EXPECT_EQ(currentChoice().saver.value_or(""), laterSaver());
  EXPECT_EQ(currentChoice().active.value_or(""), "0");
}

TEST_F(Installer, TheSwitchesDecideWhetherGlyphRainBecomesTheCurrentSaver) {
  setChoice({otherSaver(), "0"});
  ASSERT_EQ(runSetup("/S /KEEPCURRENT"), 0u);
  EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
  EXPECT_EQ(currentChoice().active.value_or(""), "0");
  // An update keeps that choice too, unless told otherwise.
  ASSERT_EQ(runSetup("/S"), 0u);
  EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
  ASSERT_EQ(runSetup("/S /MAKECURRENT"), 0u);
  EXPECT_EQ(currentChoice().saver.value_or(""), shortPath(saver_));
  EXPECT_EQ(currentChoice().active.value_or(""), "1");
  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
  EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
  EXPECT_EQ(currentChoice().active.value_or(""), "0");
}

// A removal puts back the saver Glyph Rain took over only when that saver
// still exists: an install for the user and one for everyone, removed in
// either order, never leave the choice naming a deleted file.
TEST_F(Installer, TwoInstallsRemovedInTurnNeverLeaveTheChoiceNamingADeletedFile) {
  const struct Case {
    const char* what;
    HKEY first;
    bool endsWithOther;  // the choice at the end: the other saver, or none
  } cases[] = {
      {"the user's install removed first", HKEY_CURRENT_USER, false},
      {"the install for everyone removed first", HKEY_LOCAL_MACHINE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setChoice({otherSaver(), "1"});
    ASSERT_EQ(runSetup("/S"), 0u);
    ASSERT_EQ(runSetup("/ALLUSERS /MAKECURRENT /S"), 0u);
    ASSERT_EQ(currentChoice().saver.value_or(""), shortPath(allUsersSaver()));
    const HKEY second = c.first == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    ASSERT_EQ(runQuietRemoval(c.first), 0u);
    EXPECT_TRUE(choiceNamesNoMissingFile()) << currentChoice().saver.value_or("");
    ASSERT_EQ(runQuietRemoval(second), 0u);
    EXPECT_TRUE(choiceNamesNoMissingFile()) << currentChoice().saver.value_or("");
    if (c.endsWithOther)
      EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
    else
      EXPECT_EQ(currentChoice().saver, std::nullopt);
    EXPECT_FALSE(fileExists(allUsersSaver()));
    EXPECT_TRUE(waitUntilGone(folder_, 5000));
  }
}

// The uninstaller of an install for everyone removes that install wherever and
// however it is started, also without /ALLUSERS.
TEST_F(Installer, AnAllUsersInstallIsRemovedByItsUninstallerWithoutTheSwitch) {
  const struct Case {
    const char* what;
    bool inPlace;
  } cases[] = {{"Uninstall.exe /S", false}, {"Uninstall.exe /S, run in place", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setChoice({otherSaver(), "1"});
    ASSERT_EQ(runSetup("/ALLUSERS /MAKECURRENT /S"), 0u);
    const std::string location = entryText(HKEY_LOCAL_MACHINE, "InstallLocation");
    ASSERT_FALSE(location.empty());
    const std::string command =
        "\"" + location + "\\Uninstall.exe\" /S" + (c.inPlace ? " _?=" + location : std::string());
    ASSERT_EQ(runUninstaller(command, kSetupMs), 0u);
    EXPECT_FALSE(fileExists(allUsersSaver()));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_TRUE(waitUntilGone(location, 5000)) << location;
    EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
  }
}

TEST_F(Installer, ASecondFolderMovesTheInstallAndTheChoiceFollowsIt) {
  const std::string first = "C:\\Glyph Rain first", second = "C:\\Glyph Rain second";
  setChoice({otherSaver(), "1"});
  ASSERT_EQ(runSetup("/S /D=" + first), 0u);
  ASSERT_EQ(currentChoice().saver.value_or(""), shortPath(first + "\\glyphrain.scr"));
  ASSERT_EQ(runSetup("/S /D=" + second), 0u);
  EXPECT_TRUE(waitUntilGone(first, 5000)) << "the first folder was left behind";
  EXPECT_EQ(entryText(HKEY_CURRENT_USER, "InstallLocation"), second);
  EXPECT_TRUE(sameBytes(second + "\\glyphrain.scr", releasedSaver()));
  EXPECT_EQ(currentChoice().saver.value_or(""), shortPath(second + "\\glyphrain.scr"));
  ASSERT_EQ(runQuietRemoval(HKEY_CURRENT_USER), 0u);
  EXPECT_TRUE(waitUntilGone(second, 5000));
  EXPECT_EQ(currentChoice().saver.value_or(""), otherSaver());
}
