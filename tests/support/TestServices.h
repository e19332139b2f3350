// The services the native tests and benchmarks hand to what they exercise, made
// in this one place: an in-memory settings store, a clock that stands still
// until the test moves it, waits that return at once, and the native build's
// own online-check platform (never connected). The effect's own two are added
// by TestEffectServices.h.
#pragma once
#include "ManualClock.h"
#include "settings/MemorySettingsBackend.h"
#include "shell/SaverServices.h"

class TestServices {
 public:
  TestServices() : settings(ownSettings) {}
  // With a store the test plants and inspects itself.
  explicit TestServices(SettingsBackend& store) : settings(store) {}
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  SaverServices saver() { return {settings, clock.source(), kInstantWaits, platformOnlineCheck()}; }

  ManualClock clock;
  SettingsBackend& settings;  // its own in-memory store unless given one

 private:
  static void noSleep(unsigned) {}
  static void noYield() {}
  static constexpr PacingWaits kInstantWaits{noSleep, noYield, nullptr};
  MemorySettingsBackend ownSettings;
};
