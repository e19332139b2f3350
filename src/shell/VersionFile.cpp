/*
 * Finds a product's version in downloaded bytes by plain substring search: the signature is
 * checked first, then the section header is located, and the entry is read from there on.
 */
#include "shell/VersionFile.h"

#include <cstdio>

#include "base/ProductTexts.h"

namespace {

constexpr std::size_t kSignatureLength = 16;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string sectionHeader() {
  char header[300];
  std::snprintf(header, sizeof header, plainText(texts::kCheckSectionFormat).c_str(),
                plainText(texts::kProductTitle).c_str());
  return header;
}

}  // namespace

std::string readEntry(std::string_view data, std::string_view name) {
  const std::size_t at = data.find(name);
  if (at == std::string_view::npos) return {};
  std::size_t start = at + name.size();
  while (start < data.size() && isBlank(data[start])) ++start;
  // The line ends at its first CR or LF (a later CR does not stretch an LF-ended line).
  std::size_t end = data.find_first_of("\r\n", start);
  if (end == std::string_view::npos) end = data.size();
  // A value of 31 characters passes and one of 32 gives an empty result; trailing blanks still
  // count here, as they are trimmed only afterwards.
  if (end - start >= kVersionTextCapacity) return {};
  std::string value(data.substr(start, end - start));
  while (!value.empty() && isBlank(value.back())) value.pop_back();
  return value;
}

std::optional<std::string> latestVersionInFile(std::string_view data) {
  const std::string signature = plainText(texts::kCheckSignature);
  // A file under 16 bytes gives a shorter view here, so it fails the comparison instead of being
  // read past its end.
  if (signature.size() != kSignatureLength || data.substr(0, kSignatureLength) != signature) return std::nullopt;
  const std::size_t section = data.find(sectionHeader());
  if (section == std::string_view::npos) return std::nullopt;
  return readEntry(data.substr(section), plainText(texts::kCheckVersionKey));
}
