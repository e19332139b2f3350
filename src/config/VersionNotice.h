// When the configuration dialog tells the user about a newer version. The online
// check stores the newest version as a text whose number starts after its first
// character (the dialog remembers the last one announced the same way).
#pragma once
#include <string>

// The number after the text's first character; 0 when none parses (also for an empty text).
float readVersionNumber(const char* versionText);

// The version as the notice names it after the word "version": the text as the
// server wrote it, less a leading "v" or "V" ("v2.5" reads 2.5, not v2.5).
std::string versionForNotice(const char* latestVersion);

// A newer version than this program is known.
bool isNewerVersionKnown(const char* latestVersion);

// The notice is due: not switched off, newer than this program and newer than
// the version last announced.
bool isVersionNoticeDue(int noVersionNotice, const char* latestVersion, const char* notifiedVersion);
