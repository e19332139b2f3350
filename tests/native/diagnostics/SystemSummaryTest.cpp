/*
 * Checks the plain-text machine report at two levels. The first tests feed version numbers and
 * product types straight to the lookups that name a Windows release and recognise a server. The
 * later ones pass a hand-filled set of facts to the assembler and compare its text exactly, which
 * pins line order, label padding and CRLF endings. They start from one working machine and replace
 * just the facts under test, so the expected text doesn't depend on the computer running them.
 */
#include "diagnostics/SystemSummary.h"

#include <gtest/gtest.h>

#include "diagnostics/WindowsVersionName.h"

using namespace windows_platform;

TEST(WindowsVersionName, TableRows) {
  // Rows sit on both sides of the build boundaries: 950 is plain Windows 95 and 951 is SP1, 1080
  // is still SP1 and 1081 is OSR2, 2182 is 98 SP1 and 2183 is SE. The 5.0 row with build 950 shows
  // that a known build can't name an unknown major version.
  const struct {
    std::uint32_t platform, major, minor, build;
    const char* name;
  } cases[] = {
      {kWindows9x, 4, 0, 950, "Windows 95"},         {kWindows9x, 4, 0, 951, "Windows 95 SP1"},
      {kWindows9x, 4, 0, 1080, "Windows 95 SP1"},    {kWindows9x, 4, 0, 1081, "Windows 95 OSR2"},
      {kWindows9x, 4, 3, 1212, "Windows 95 OSR2"},   {kWindows9x, 4, 0, 900, "unknown Windows version"},
      {kWindows9x, 4, 10, 1998, "Windows 98"},       {kWindows9x, 4, 10, 1999, "Windows 98 SP1"},
      {kWindows9x, 4, 10, 2182, "Windows 98 SP1"},   {kWindows9x, 4, 10, 2183, "Windows 98 SE"},
      {kWindows9x, 4, 10, 2222, "Windows 98 SE"},    {kWindows9x, 4, 90, 3000, "Windows ME"},
      {kWindows9x, 5, 0, 950, "unknown Windows version"},
      {kNt, 3, 51, 1057, "Windows NT 3.51"},         {kNt, 4, 0, 1381, "Windows NT 4"},
      {kNt, 5, 0, 2195, "Windows 2000"},             {kNt, 5, 1, 2600, "Windows XP"},
      {kNt, 6, 0, 6002, "unknown Windows version"},  {kNt, 10, 0, 19045, "unknown Windows version"},
      {kCe, 5, 2, 1, "Windows CE"},                  {kWin32s, 3, 10, 0, "unknown Windows version"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(windowsVersionName(c.platform, c.major, c.minor, c.build), c.name)
        << c.platform << " " << c.major << "." << c.minor << "." << c.build;
}

// The match ignores case but needs the whole string, so a trailing X fails. Null and empty input
// both count as not a server.
TEST(WindowsVersionName, OnlyServerNtIsAServer) {
  EXPECT_TRUE(isServerProductType("SERVERNT"));
  EXPECT_TRUE(isServerProductType("ServerNT"));
  EXPECT_FALSE(isServerProductType("WINNT"));
  EXPECT_FALSE(isServerProductType("LANMANNT"));
  EXPECT_FALSE(isServerProductType("SERVERNTX"));
  EXPECT_FALSE(isServerProductType(""));
  EXPECT_FALSE(isServerProductType(nullptr));
}

namespace {
SystemFacts workingMachine() {
  SystemFacts facts;
  // The high word 0x040A repeats version 4.10, so the summary has to mask it off; printed whole,
  // the build would read 67766446.
  facts.windows = {kWindows9x, 4, 10, 0x040A08AE, "A", false};  // build 2222 in the low word
  facts.processor = "Original OEM Intel Pentium III 733 MHz";
  facts.physicalMemoryBytes = 512ull << 20;
  facts.openGl = OpenGlStrings{"Vendor Co", "Renderer 1", "1.1.0"};
  return facts;
}
}  // namespace

// Values start in column 14 on each line, the width set by the longest label, "GL_RENDERER:", plus
// one space. The last line ends in CRLF too.
TEST(SystemSummary, SixLinesWithPaddedLabels) {
  EXPECT_EQ(assembleSystemSummary(workingMachine()),
            "Windows:     Windows 98 SE 4.10.2222 A\r\n"
            "Processor:   Original OEM Intel Pentium III 733 MHz\r\n"
            "Memory:      512 MB\r\n"
            "GL_VENDOR:   Vendor Co\r\n"
            "GL_RENDERER: Renderer 1\r\n"
            "GL_VERSION:  1.1.0\r\n");
}

// "Server" goes between name and version when the flag is set. An empty service pack still leaves
// its separating space at the line's end.
TEST(SystemSummary, WindowsLineForServersAndUnknownVersions) {
  const struct {
    WindowsVersionFacts windows;
    const char* line;
  } cases[] = {
      {{kNt, 4, 0, 1381, "Service Pack 6", true}, "Windows:     Windows NT 4 Server 4.0.1381 Service Pack 6"},
      {{kNt, 4, 0, 1381, "Service Pack 6", false}, "Windows:     Windows NT 4 4.0.1381 Service Pack 6"},
      {{kNt, 6, 0, 6002, "Service Pack 2", false}, "Windows:     unknown Windows version 6.0.6002 Service Pack 2"},
      {{kNt, 10, 0, 19045, "", false}, "Windows:     unknown Windows version 10.0.19045 "},
  };
  for (const auto& c : cases) {
    SystemFacts facts = workingMachine();
    facts.windows = c.windows;
    const std::string summary = assembleSystemSummary(facts);
    EXPECT_EQ(summary.substr(0, summary.find("\r\n")), c.line);
  }
}

TEST(SystemSummary, MemoryInWholeMebibytes) {
  SystemFacts facts = workingMachine();
  // 536870911 is one byte short of 512 MB and gives 511, so the division truncates. The 16 GB row
  // needs more than 32 bits.
  const struct {
    std::uint64_t bytes;
    const char* line;
  } cases[] = {{512ull << 20, "Memory:      512 MB"}, {536870911ull, "Memory:      511 MB"},
               {16ull << 30, "Memory:      16384 MB"}, {0, "Memory:      0 MB"}};
  for (const auto& c : cases) {
    facts.physicalMemoryBytes = c.bytes;
    // The CRLF on both sides forces a whole-line match; the leading one exists because the Windows
    // line comes first.
    EXPECT_NE(assembleSystemSummary(facts).find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << c.bytes;
  }
}

// A missing processor keeps its padded label in front of the fill-in text, while a missing OpenGL
// part replaces all three GL lines with one.
TEST(SystemSummary, FailedPartsBecomeFillInLines) {
  SystemFacts facts = workingMachine();
  facts.processor.reset();
  facts.openGl.reset();
  EXPECT_EQ(assembleSystemSummary(facts),
            "Windows:     Windows 98 SE 4.10.2222 A\r\n"
            "Processor:   CPU:         There was an error getting your CPU info, please fill this in.\r\n"
            "Memory:      512 MB\r\n"
            "OpenGL: There was an error getting your OpenGL info, please fill this in.\r\n");
}
