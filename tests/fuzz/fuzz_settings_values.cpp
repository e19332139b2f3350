// Loads the saver's settings from a store holding arbitrary values: the input is
// a list of records (value number selector, registry type, length, data). The
// numbers are those of every row of the framework's and the effect's tables,
// and one the bulk load never reads, so that a new row is planted without an
// edit here. Every text field must end inside its buffer and the fall speed
// must be usable; saving what was loaded leaves every stored text too long for
// its field as it was, and loading again gives the same fields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "TestEffectServices.h"
#include "effect/GlyphRainEffect.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsStore.h"
#include "shell/FrameworkSettings.h"

namespace {

constexpr int kUnreadNumber = 6;

// The value numbers of both tables' rows, in table order.
std::vector<int> rowNumbers() {
  std::vector<int> numbers;
  for (const FrameworkSetting& row : frameworkSettings()) numbers.push_back(row.number);
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) numbers.push_back(row.number);
  return numbers;
}

// The targets of every row of both tables on one effect, in table order.
std::vector<ValueTarget> targetsOf(GlyphRainEffect& effect) {
  std::vector<ValueTarget> targets;
  for (const FrameworkSetting& row : frameworkSettings()) targets.push_back(row.target(effect));
  for (const GlyphRainSetting& row : glyphRainSettingsTable()) targets.push_back(row.target(effect.settings));
  return targets;
}

void requireTerminated(const ValueTarget& target) {
  if (target.kind == ValueTarget::Kind::Text &&
      !std::memchr(target.field, 0, static_cast<std::size_t>(target.capacity)))
    std::abort();
}

// The field's meaningful bytes: a text up to its terminator, a number whole.
bool sameValue(const ValueTarget& a, const ValueTarget& b) {
  if (a.kind == ValueTarget::Kind::Text)
    return std::strcmp(static_cast<const char*>(a.field), static_cast<const char*>(b.field)) == 0;
  return std::memcmp(a.field, b.field, static_cast<std::size_t>(a.capacity)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<int> rows = rowNumbers();
  static const std::vector<int> numbers = [] {
    std::vector<int> planted = rowNumbers();
    planted.push_back(kUnreadNumber);
    return planted;
  }();
  MemorySettingsBackend store;
  TestServices services{store};
  auto key = store.createKey(SettingsRoot::CurrentUser, settingsKeyPath(), key_access::kWrite);
  std::size_t at = 0;
  while (at + 4 <= size) {
    const int number = numbers[data[at] % numbers.size()];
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
  const std::vector<ValueTarget> loaded = targetsOf(effect);
  for (const ValueTarget& target : loaded) requireTerminated(target);
  if (!(effect.settings.fallSpeed > 0.0f)) std::abort();

  std::vector<std::optional<StoredValue>> before;
  for (int number : rows) before.push_back(store.storedValue(SettingsRoot::CurrentUser, settingsKeyPath(), valueName(0, number)));
  effect.loadOrSaveSettings(nullptr, 1, 0);  // whatever was loaded saves again
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (loaded[i].kind != ValueTarget::Kind::Text || !before[i]) continue;
    const std::vector<unsigned char>& data = before[i]->data;
    const std::size_t storedLength = static_cast<std::size_t>(std::find(data.begin(), data.end(), 0) - data.begin());
    if (storedLength < static_cast<std::size_t>(loaded[i].capacity)) continue;
    const auto after = store.storedValue(SettingsRoot::CurrentUser, settingsKeyPath(), valueName(0, rows[i]));
    if (!after || after->data != data || after->type != before[i]->type) std::abort();  // cut by a save
  }
  GlyphRainEffect again(effectServices(services));
  again.loadOrSaveSettings(nullptr, 0, 0);
  const std::vector<ValueTarget> reloaded = targetsOf(again);
  for (std::size_t i = 0; i < loaded.size(); ++i)
    if (!sameValue(loaded[i], reloaded[i])) std::abort();
  return 0;
}
