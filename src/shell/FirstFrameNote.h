// How long the program took to show its first frame, from the moment the
// system created its process: one debug line (DebugOutput.h), written once per
// process, after the first frame a run shows. scripts/startup-report.sh reads it.
#pragma once

// Milliseconds from the creation of the calling process (before any of its
// libraries were loaded) to now; negative when the system cannot tell.
double processAgeMilliseconds();

// After each frame shown: writes the line unless `noted` (the process's own
// flag, SaverFramework::firstFrameNoted) says it was written, and sets it.
void noteFrameShown(bool& noted);
