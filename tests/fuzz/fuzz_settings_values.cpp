// Loads the saver's settings from a store holding arbitrary values: the input is
// a list of records (value number selector, registry type, length, data). Every
// text field must end inside its buffer and the fall speed must be usable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "TestEffectServices.h"
#include "effect/GlyphRainEffect.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsStore.h"

namespace {

template <int N>
void requireTerminated(const char (&text)[N]) {
  if (!std::memchr(text, 0, N)) std::abort();
}

// The numbers the bulk load reads, and one it never reads.
constexpr int kNumbers[] = {0,  1,  2,  3,  4,  5,  6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,
                            75, 76, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemorySettingsBackend store;
  TestServices services{store};
  auto key = store.createKey(SettingsRoot::CurrentUser, settingsKeyPath(), key_access::kWrite);
  std::size_t at = 0;
  while (at + 4 <= size) {
    const int number = kNumbers[data[at] % std::size(kNumbers)];
    const std::uint32_t type = data[at + 1] % 8;
    const std::size_t length = (data[at + 2] | data[at + 3] << 8) % 400;
    at += 4;
    const std::size_t available = length < size - at ? length : size - at;
    key->setValue(valueName(0, number).c_str(), type, data + at, static_cast<std::uint32_t>(available));
    at += available;
  }
  key.reset();

  GlyphRainEffect effect(effectServices(services));
  effect.loadOrSaveSettings(nullptr, 0, 0);
  requireTerminated(effect.musicPath.data);
  requireTerminated(effect.latestVersion.data);
  requireTerminated(effect.notifiedVersion.data);
  requireTerminated(effect.settings.messageLine1);
  requireTerminated(effect.settings.messageLine2);
  if (!(effect.settings.fallSpeed > 0.0f)) std::abort();
  effect.loadOrSaveSettings(nullptr, 1, 0);  // whatever was loaded saves again
  return 0;
}
