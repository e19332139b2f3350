// When the configuration dialog tells the user about a newer version. The online
// check stores the newest version as a text whose number starts after its first
// character ("v2.10"; the dialog remembers the last one announced the same way).
// Versions compare part by part as numbers, so 2.10 is newer than 2.9.
#pragma once
#include <string>

#include "base/VersionNumber.h"
#include "shell/SaverFramework.h"

// The version after the text's first character; all zeros when none reads
// (also for an empty or null text).
VersionNumber readVersionNumber(const char* versionText);

// The version as the notice names it after the word "version": the text as the
// server wrote it, less a leading "v" or "V" ("v2.5" reads 2.5, not v2.5).
std::string versionForNotice(const char* latestVersion);

// A newer version than `program` (this program's) is known.
bool isNewerVersionKnown(const char* latestVersion, const VersionNumber& program = programVersion);

// The notice is due: not switched off, newer than `program` (this program's)
// and newer than the version last announced.
bool isVersionNoticeDue(int noVersionNotice, const char* latestVersion, const char* notifiedVersion,
                        const VersionNumber& program = programVersion);
