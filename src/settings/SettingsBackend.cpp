/*
 * Hands out the platform's settings backend unless a scoped replacement is installed.
 */
#include "settings/SettingsBackend.h"

// Defined per platform (SettingsBackend_win.cpp, SettingsBackend_posix.cpp).
SettingsBackend& platformSettingsBackend();

namespace {
SettingsBackend* replacementBackend = nullptr;
}

SettingsBackend& settingsBackend() { return replacementBackend ? *replacementBackend : platformSettingsBackend(); }

ScopedSettingsBackend::ScopedSettingsBackend(SettingsBackend& replacement) : previous_(replacementBackend) {
  replacementBackend = &replacement;
}

// Nested replacements must end in reverse order of creation, since each restores the pointer it
// found.
ScopedSettingsBackend::~ScopedSettingsBackend() { replacementBackend = previous_; }
