/*
 * Decides whether a newer version is known and should be announced, comparing version texts as
 * floats, with a missing or unreadable text counting as 0.
 */
#include "config/VersionNotice.h"

#include <cstdio>

#include "base/ProductTexts.h"
#include "shell/SaverFramework.h"

float readVersionNumber(const char* versionText) {
  if (!versionText || versionText[0] == '\0') return 0.0f;  // no second character to start from
  float number = 0.0f;
  if (std::sscanf(versionText + 1, plainText(texts::kVersionParseFormat).c_str(), &number) != 1) return 0.0f;
  return number;
}

std::string versionForNotice(const char* latestVersion) {
  if (!latestVersion) return {};
  if (latestVersion[0] == 'v' || latestVersion[0] == 'V') return latestVersion + 1;
  return latestVersion;
}

bool isNewerVersionKnown(const char* latestVersion) {
  return readVersionNumber(latestVersion) > static_cast<float>(programVersion);
}

bool isVersionNoticeDue(int noVersionNotice, const char* latestVersion, const char* notifiedVersion) {
  if (noVersionNotice == 1) return false;
  const float latest = readVersionNumber(latestVersion);
  // Both comparisons are strict. With program 2.0 and latest 2.5, an empty notified text (0) makes
  // the notice due; once 2.5 has been announced it is not.
  return readVersionNumber(notifiedVersion) < latest && static_cast<float>(programVersion) < latest;
}
