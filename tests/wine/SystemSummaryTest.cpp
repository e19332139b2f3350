// The system summary built on this machine under Wine names what the machine
// is: the Windows version Wine reports, the real processor and its clock, the
// memory and Mesa's OpenGL strings.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/CapturedProcess.h"
#include "support/SaverProcess.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// A "name : value" entry of a Linux /proc file, seen through Wine's Z: drive.
std::string procEntry(const char* file, const std::string& name) {
  std::ifstream in(std::string("Z:\\proc\\") + file);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name, 0) == 0) return line.substr(line.find(':') + 1);
  return {};
}

// The version the system itself reports, whatever a program's manifest says.
OSVERSIONINFOW systemVersion() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  auto query = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
  if (query) query(&version);
  return version;
}

}  // namespace

TEST(SystemSummary, NamesThisMachine) {
  const wine_test::CapturedRun run =
      wine_test::runCaptured("\"" + wine_test::besideTestProgram("system_summary_driver.exe") + "\"", 30000);
  ASSERT_EQ(run.exitCode, 0u);
  std::printf("%s", run.output.c_str());
  const std::vector<std::string> summary = lines(run.output);
  ASSERT_EQ(summary.size(), 6u);

  // Wine's Windows 10 is newer than the table, so it is named by its numbers.
  const OSVERSIONINFOW version = systemVersion();
  ASSERT_GE(version.dwMajorVersion, 6u);
  const std::string windows = "Windows:     unknown Windows version " + std::to_string(version.dwMajorVersion) + "." +
                              std::to_string(version.dwMinorVersion) + "." +
                              std::to_string(version.dwBuildNumber & 0xFFFF) + " ";
  EXPECT_EQ(summary[0].substr(0, windows.size()), windows);

  const std::string vendor = procEntry("cpuinfo", "vendor_id");
  const std::string maker = vendor.find("AuthenticAMD") != std::string::npos ? "AMD" : "Intel";
  std::smatch processor;
  ASSERT_TRUE(std::regex_match(summary[1], processor, std::regex("Processor:   (.*) ([0-9]+) MHz")));
  EXPECT_NE(processor[1].str().find(maker), std::string::npos) << vendor;
  // The processor's own brand text, which Linux shows as its model name.
  std::string brand = procEntry("cpuinfo", "model name");
  brand.erase(0, brand.find_first_not_of(' '));
  brand.erase(brand.find_last_not_of(' ') + 1);
  ASSERT_FALSE(brand.empty());
  EXPECT_NE(processor[1].str().find(" " + brand), std::string::npos) << brand;
  const double measuredMhz = std::stod(processor[2].str());
  const double reportedMhz = std::atof(procEntry("cpuinfo", "cpu MHz").c_str());
  ASSERT_GT(reportedMhz, 0.0);
  EXPECT_LT(std::fabs(measuredMhz - reportedMhz) / reportedMhz, 0.25) << measuredMhz << " vs " << reportedMhz;

  std::smatch memory;
  ASSERT_TRUE(std::regex_match(summary[2], memory, std::regex("Memory:      ([0-9]+) MB")));
  const double kib = std::atof(procEntry("meminfo", "MemTotal").c_str());
  EXPECT_LT(std::fabs(std::stod(memory[1].str()) - kib / 1024) / (kib / 1024), 0.05);

  EXPECT_EQ(summary[3], "GL_VENDOR:   Mesa/X.org");
  EXPECT_EQ(summary[4].rfind("GL_RENDERER: llvmpipe", 0), 0u);
  EXPECT_TRUE(std::regex_match(summary[5], std::regex("GL_VERSION:  [0-9]+\\.[0-9]+.* Mesa .*")));
}
