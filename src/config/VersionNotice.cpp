/*
 * Reads versions out of stored texts and decides by comparing them whether a newer one exists and
 * whether to announce it; a missing text counts as version zero.
 */
#include "config/VersionNotice.h"

VersionNumber readVersionNumber(const char* versionText) {
  if (!versionText || versionText[0] == '\0') return {};  // no second character to start from
  return readVersionNumberAt(versionText + 1);
}

std::string versionForNotice(const char* latestVersion) {
  if (!latestVersion) return {};
  if (latestVersion[0] == 'v' || latestVersion[0] == 'V') return latestVersion + 1;
  return latestVersion;
}

bool isNewerVersionKnown(const char* latestVersion, const VersionNumber& program) {
  return readVersionNumber(latestVersion) > program;
}

bool isVersionNoticeDue(int noVersionNotice, const char* latestVersion, const char* notifiedVersion,
                        const VersionNumber& program) {
  if (noVersionNotice == 1) return false;
  const VersionNumber latest = readVersionNumber(latestVersion);
  // Both comparisons are strict: with program 2.9 and latest "v2.10", a last notice of "v2.9"
  // makes it due, one of "v2.10" does not.
  return readVersionNumber(notifiedVersion) < latest && program < latest;
}
