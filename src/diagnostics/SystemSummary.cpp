/*
 * Puts already gathered machine facts into labelled lines of text, one helper each for the Windows
 * and memory lines. A missing processor or OpenGL fact is replaced by an error text, so the
 * summary is always produced.
 */
#include "diagnostics/SystemSummary.h"

#include <cstdio>

#include "diagnostics/WindowsVersionName.h"
#include "base/ProductTexts.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string windowsLine(const WindowsVersionFacts& v) {
  // Windows 95 and its successors keep version numbers in the upper half: 0x040003B6 becomes
  // 0x3B6, build 950.
  const std::uint32_t build = v.build & 0xFFFF;
  char numbers[128];
  std::snprintf(numbers, sizeof numbers, plainText(texts::kSummaryVersionFormat).c_str(), static_cast<int>(v.major),
                static_cast<int>(v.minor), static_cast<int>(build), v.servicePack.c_str());
  std::string line = plainText(texts::kSummaryWindowsLabel) + windowsVersionName(v.platform, v.major, v.minor, build);
  if (v.isServer) line += plainText(texts::kSummaryServerWord);
  return line + " " + numbers;
}

std::string memoryLine(std::uint64_t bytes) {
  char line[64];
  // Shifting by 20 gives whole mebibytes, rounded down: 536,870,912 bytes become 512.
  std::snprintf(line, sizeof line, plainText(texts::kSummaryMemoryFormat).c_str(), static_cast<int>(bytes >> 20));
  return line;
}

}  // namespace

std::string assembleSystemSummary(const SystemFacts& facts) {
  std::string summary = windowsLine(facts.windows) + kLineEnd;
  summary += plainText(texts::kSummaryProcessorLabel) +
             (facts.processor ? *facts.processor : plainText(texts::kSummaryProcessorError)) + kLineEnd;
  summary += memoryLine(facts.physicalMemoryBytes) + kLineEnd;
  if (facts.openGl) {
    summary += plainText(texts::kSummaryGlVendorLabel) + facts.openGl->vendor + kLineEnd;
    summary += plainText(texts::kSummaryGlRendererLabel) + facts.openGl->renderer + kLineEnd;
    summary += plainText(texts::kSummaryGlVersionLabel) + facts.openGl->version + kLineEnd;
  } else {
    // One line stands in for all three OpenGL lines, so the summary then has four lines.
    summary += plainText(texts::kSummaryGlError) + kLineEnd;
  }
  return summary;
}
