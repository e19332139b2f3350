#include "InstallerFixture.h"

#include "support/SaverProcess.h"

namespace wine_test {

std::string Installer::otherSaver() { return systemFolder() + "\\other.scr"; }
std::string Installer::laterSaver() { return systemFolder() + "\\chosen-later.scr"; }

DWORD Installer::runSetup(const std::string& switches) {
  return runToEnd("\"" + setupProgram() + "\" " + switches, kSetupMs);
}

DWORD Installer::runQuietRemoval(HKEY root) {
  const std::string quiet = entryText(root, "QuietUninstallString");
  return quiet.empty() ? STILL_ACTIVE : runUninstaller(quiet, kSetupMs);
}

bool Installer::choiceNamesNoMissingFile() {
  const auto saver = currentChoice().saver;
  return !saver || saver->empty() || fileExists(*saver);
}

void Installer::SetUp() {
  ASSERT_TRUE(fileExists(setupProgram())) << setupProgram() << " is missing: run scripts/release.sh first";
  // A failed earlier try (the tier runs a failed test again) may have left it installed.
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    const std::string location = entryText(root, "InstallLocation");
    if (keyExists(root, kUninstallKey)) runQuietRemoval(root);
    if (!location.empty()) waitUntilGone(location, 10000);
    ASSERT_FALSE(keyExists(root, kUninstallKey)) << "a leftover install could not be removed";
  }
  deleteSettingsKey();
  ASSERT_TRUE(writeFile(otherSaver(), "another screen saver"));
  ASSERT_TRUE(writeFile(laterSaver(), "a screen saver chosen later"));
  saved_ = currentChoice();
}

void Installer::TearDown() {
  setChoice(saved_);
  deleteSettingsKey();
  DeleteFileA(otherSaver().c_str());
  DeleteFileA(laterSaver().c_str());
}

}  // namespace wine_test
