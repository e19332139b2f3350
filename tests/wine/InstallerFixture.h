// The installer tests' common ground (the installer tier, after scripts/release.sh):
// every test starts with nothing of Glyph Rain installed and no settings, with
// stand-ins for two other screen savers in the system folder, and puts the
// user's saver choice back at its end.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/SetupProgram.h"

namespace wine_test {

inline constexpr DWORD kSetupMs = 60000;

class Installer : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Two other savers the user may have chosen: real files in the system folder.
  static std::string otherSaver();
  static std::string laterSaver();
  // Runs the setup program with the switches; its exit code.
  static DWORD runSetup(const std::string& switches);
  // Runs the quiet removal the entry under root registers; its exit code.
  static DWORD runQuietRemoval(HKEY root);
  // Whether SCRNSAVE.EXE is missing or names a file that exists.
  static bool choiceNamesNoMissingFile();

  const std::string folder_ = perUserInstallFolder();
  const std::string saver_ = folder_ + "\\glyphrain.scr";
  const std::string uninstaller_ = folder_ + "\\Uninstall.exe";

 private:
  SaverChoice saved_;
};

}  // namespace wine_test
