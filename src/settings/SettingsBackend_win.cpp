// The settings backend on Windows: the registry, through the ANSI functions.
#include <windows.h>

#include "settings/SettingsBackend.h"

namespace {

HKEY rootHandle(SettingsRoot root) {
  switch (root) {
    case SettingsRoot::CurrentUser:
      return HKEY_CURRENT_USER;
  }
  return HKEY_CURRENT_USER;
}

// Owns one open registry key.
class RegistryKey : public SettingsKey {
 public:
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey() override { RegCloseKey(key_); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool queryValue(const char* name, void* buffer, std::uint32_t capacity, std::uint32_t& type,
                  std::uint32_t& byteCount) override {
    DWORD storedType = 0;
    DWORD size = capacity;
    // ERROR_MORE_DATA (data longer than the buffer) counts as missing, like any other failure.
    if (RegQueryValueExA(key_, name, nullptr, &storedType, static_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
      return false;
    if (size > capacity) return false;
    type = storedType;
    byteCount = size;
    return true;
  }

  bool setValue(const char* name, std::uint32_t type, const void* data, std::uint32_t byteCount) override {
    return RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), byteCount) == ERROR_SUCCESS;
  }

 private:
  HKEY key_;
};

class RegistryBackend : public SettingsBackend {
 public:
  std::unique_ptr<SettingsKey> createKey(SettingsRoot root, const std::string& path, std::uint32_t access) override {
    HKEY key = nullptr;
    if (RegCreateKeyExA(rootHandle(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return nullptr;
    return std::make_unique<RegistryKey>(key);
  }

  std::unique_ptr<SettingsKey> openKey(SettingsRoot root, const std::string& path, std::uint32_t access) override {
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootHandle(root), path.c_str(), 0, access, &key) != ERROR_SUCCESS) return nullptr;
    return std::make_unique<RegistryKey>(key);
  }
};

}  // namespace

SettingsBackend& platformSettingsBackend() {
  static RegistryBackend backend;
  return backend;
}
