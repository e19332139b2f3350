// A fresh in-memory store for one test, handed to what the test exercises, with
// helpers to plant and inspect values under the settings key.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsStore.h"

// The test framework builds a new object of this class for each test, so no value or key carries
// over from one test to the next.
class MemoryStoreTest : public ::testing::Test {
 protected:
  MemorySettingsBackend store;
  const std::string keyPath = settingsKeyPath();

  // A failed ASSERT leaves only this helper, and the test itself goes on.
  void plant(const std::string& name, std::uint32_t type, const std::vector<unsigned char>& data) {
    auto key = store.createKey(SettingsRoot::CurrentUser, keyPath, key_access::kWrite);
    ASSERT_TRUE(key->setValue(name.c_str(), type, data.data(), static_cast<std::uint32_t>(data.size())));
  }
  void plantText(const std::string& name, const std::string& text) {
    // The added 1 takes in the terminator, so "ab" is stored as 3 bytes. A text without one has to
    // go through plant.
    plant(name, value_type::kText, std::vector<unsigned char>(text.c_str(), text.c_str() + text.size() + 1));
  }
  void plantInteger(const std::string& name, std::uint32_t value) {
    plant(name, value_type::kInteger, littleEndian(value));
  }
  // Uses the form in which accessValue saves a float: 1.5f becomes 00 00 C0 3F.
  void plantFloat(const std::string& name, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    plant(name, value_type::kBinary, littleEndian(bits));
  }
  static std::vector<unsigned char> littleEndian(std::uint32_t value) {
    return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  }
  // Looks into the store without opening a key, so it also shows what a write-only key has saved.
  std::optional<StoredValue> stored(const std::string& name) const {
    return store.storedValue(SettingsRoot::CurrentUser, keyPath, name);
  }
  std::unique_ptr<SettingsKey> openForReading() {
    return store.openKey(SettingsRoot::CurrentUser, keyPath, key_access::kRead);
  }
};
