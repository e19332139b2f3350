// The settings backend on Windows: the registry, through the ANSI functions.
#include <windows.h>

#include <vector>

#include "base/ScopedHandles.h"
#include "settings/SettingsBackend.h"

namespace {

HKEY rootHandle(SettingsRoot root) {
  switch (root) {
    case SettingsRoot::CurrentUser:
      return HKEY_CURRENT_USER;
  }
  return HKEY_CURRENT_USER;
}

// One open registry key as the store reads and writes it.
class RegistrySettingsKey : public SettingsKey {
 public:
  // Where the opening call writes the key.
  HKEY* receive() { return key_.receive(); }

  bool queryValue(const char* name, void* buffer, std::uint32_t capacity, std::uint32_t& type,
                  std::uint32_t& byteCount) override {
    DWORD storedType = 0;
    DWORD size = capacity;
    // ERROR_MORE_DATA (data longer than the buffer) counts as missing, like any other failure.
    if (RegQueryValueExA(key_.get(), name, nullptr, &storedType, static_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
      return false;
    if (size > capacity) return false;
    type = storedType;
    byteCount = size;
    return true;
  }

  bool queryWholeValue(const char* name, std::vector<unsigned char>& data, std::uint32_t& type) override {
    // The value may grow between asking its size and reading it: then ask again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      DWORD storedType = 0;
      DWORD size = 0;
      if (RegQueryValueExA(key_.get(), name, nullptr, &storedType, nullptr, &size) != ERROR_SUCCESS) return false;
      if (size > kLargestWholeValueBytes) return false;
      data.assign(size, 0);
      DWORD read = size;
      const LONG result =
          RegQueryValueExA(key_.get(), name, nullptr, &storedType, data.empty() ? nullptr : data.data(), &read);
      if (result == ERROR_MORE_DATA) continue;
      if (result != ERROR_SUCCESS || read > size) return false;
      data.resize(read);  // a text through the ANSI function can come out shorter than its size was told
      type = storedType;
      return true;
    }
    return false;
  }

  bool setValue(const char* name, std::uint32_t type, const void* data, std::uint32_t byteCount) override {
    return RegSetValueExA(key_.get(), name, 0, type, static_cast<const BYTE*>(data), byteCount) == ERROR_SUCCESS;
  }

 private:
  ScopedRegistryKey key_;
};

class RegistryBackend : public SettingsBackend {
 public:
  std::unique_ptr<SettingsKey> createKey(SettingsRoot root, const std::string& path, std::uint32_t access) override {
    auto key = std::make_unique<RegistrySettingsKey>();
    if (RegCreateKeyExA(rootHandle(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        key->receive(), nullptr) != ERROR_SUCCESS)
      return nullptr;
    return key;
  }

  std::unique_ptr<SettingsKey> openKey(SettingsRoot root, const std::string& path, std::uint32_t access) override {
    auto key = std::make_unique<RegistrySettingsKey>();
    if (RegOpenKeyExA(rootHandle(root), path.c_str(), 0, access, key->receive()) != ERROR_SUCCESS) return nullptr;
    return key;
  }
};

}  // namespace

SettingsBackend& platformSettingsBackend() {
  static RegistryBackend backend;
  return backend;
}
