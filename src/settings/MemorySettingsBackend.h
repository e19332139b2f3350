// An in-memory settings backend with the registry's semantics as the store uses
// them: keys exist or not, values keep their type and exact bytes, data longer
// than the reader's buffer is not returned (a whole read takes any length), rights follow the access asked for,
// key and value names compare without regard to case. The native build keeps its
// settings here; tests use it to look inside the store.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsBackend.h"

struct StoredValue {
  std::uint32_t type = 0;
  std::vector<unsigned char> data;
};

class MemorySettingsBackend : public SettingsBackend {
 public:
  std::unique_ptr<SettingsKey> createKey(SettingsRoot root, const std::string& path, std::uint32_t access) override;
  std::unique_ptr<SettingsKey> openKey(SettingsRoot root, const std::string& path, std::uint32_t access) override;

  // Inspection for tests.
  bool hasKey(SettingsRoot root, const std::string& path) const;
  // The value names of a key (lower case, sorted); empty when the key does not exist.
  std::vector<std::string> valueNames(SettingsRoot root, const std::string& path) const;
  std::optional<StoredValue> storedValue(SettingsRoot root, const std::string& path, const std::string& name) const;

  using ValueMap = std::map<std::string, StoredValue>;  // by lower-case name

 private:
  using KeyId = std::pair<SettingsRoot, std::string>;  // lower-case path
  static KeyId keyId(SettingsRoot root, const std::string& path);
  const ValueMap* findKey(SettingsRoot root, const std::string& path) const;

  std::map<KeyId, ValueMap> keys_;  // node-based: open keys keep stable references
};
