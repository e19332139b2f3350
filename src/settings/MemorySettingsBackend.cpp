/*
 * Keeps settings in a map from root and path to a map of values, with paths and value names
 * lowered before each lookup or store. Creating or opening a key hands out a small object that
 * refers to the backend's own value map, so two keys open on one path see each other's writes at
 * once. Such an object must not outlive the backend.
 */
#include "settings/MemorySettingsBackend.h"

#include <cctype>
#include <cstring>

namespace {

// Works byte by byte; the cast to unsigned char is needed because tolower is undefined for
// negative values other than EOF, which a plain char above 0x7F may be.
std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class MemoryKey : public SettingsKey {
 public:
  MemoryKey(MemorySettingsBackend::ValueMap& values, std::uint32_t access) : values_(values), access_(access) {}

  bool queryValue(const char* name, void* buffer, std::uint32_t capacity, std::uint32_t& type,
                  std::uint32_t& byteCount) override {
    // Tests the single right, not the whole mask: kRead (0x20019) contains bit 0x0001 and passes,
    // kWrite (0x20006) does not.
    if (!(access_ & key_access::kQueryValue) || !name) return false;
    auto found = values_.find(lowerCase(name));
    // Data of exactly capacity bytes still fits. On failure type and byteCount stay untouched, as
    // they are set only after this check.
    if (found == values_.end() || found->second.data.size() > capacity) return false;
    type = found->second.type;
    byteCount = static_cast<std::uint32_t>(found->second.data.size());
    if (byteCount) std::memcpy(buffer, found->second.data.data(), byteCount);
    return true;
  }

  bool queryWholeValue(const char* name, std::vector<unsigned char>& data, std::uint32_t& type) override {
    if (!(access_ & key_access::kQueryValue) || !name) return false;
    auto found = values_.find(lowerCase(name));
    if (found == values_.end() || found->second.data.size() > kLargestWholeValueBytes) return false;
    type = found->second.type;
    data = found->second.data;
    return true;
  }

  bool setValue(const char* name, std::uint32_t type, const void* data, std::uint32_t byteCount) override {
    // Null data is accepted with a zero byteCount and stores an empty value, which exists and
    // reads back with zero bytes.
    if (!(access_ & key_access::kSetValue) || !name || (byteCount && !data)) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    values_[lowerCase(name)] = StoredValue{type, std::vector<unsigned char>(bytes, bytes + byteCount)};
    return true;
  }

 private:
  MemorySettingsBackend::ValueMap& values_;
  std::uint32_t access_;
};

}  // namespace

MemorySettingsBackend::KeyId MemorySettingsBackend::keyId(SettingsRoot root, const std::string& path) {
  return {root, lowerCase(path)};
}

std::unique_ptr<SettingsKey> MemorySettingsBackend::createKey(SettingsRoot root, const std::string& path,
                                                              std::uint32_t access) {
  // operator[] adds an empty value map for a new path and leaves an existing key's values in
  // place.
  return std::make_unique<MemoryKey>(keys_[keyId(root, path)], access);
}

std::unique_ptr<SettingsKey> MemorySettingsBackend::openKey(SettingsRoot root, const std::string& path,
                                                            std::uint32_t access) {
  auto found = keys_.find(keyId(root, path));
  if (found == keys_.end()) return nullptr;
  return std::make_unique<MemoryKey>(found->second, access);
}

// Uses find, so asking about a key never creates it. The pointer leads into the live map, not to a
// copy.
const MemorySettingsBackend::ValueMap* MemorySettingsBackend::findKey(SettingsRoot root, const std::string& path) const {
  auto found = keys_.find(keyId(root, path));
  return found == keys_.end() ? nullptr : &found->second;
}

bool MemorySettingsBackend::hasKey(SettingsRoot root, const std::string& path) const {
  return findKey(root, path) != nullptr;
}

std::vector<std::string> MemorySettingsBackend::valueNames(SettingsRoot root, const std::string& path) const {
  std::vector<std::string> names;
  if (const ValueMap* values = findKey(root, path))
    for (const auto& [name, value] : *values) names.push_back(name);
  return names;
}

std::optional<StoredValue> MemorySettingsBackend::storedValue(SettingsRoot root, const std::string& path,
                                                              const std::string& name) const {
  const ValueMap* values = findKey(root, path);
  if (!values) return std::nullopt;
  auto found = values->find(lowerCase(name));
  if (found == values->end()) return std::nullopt;
  return found->second;
}
