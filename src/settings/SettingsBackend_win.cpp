// The settings backend on Windows: the registry, through the wide functions.
// Texts (REG_SZ) are UTF-8 above this file and UTF-16 in the registry, which
// keeps them so whatever function wrote them: a value an earlier version wrote
// through the ANSI functions, in the system's code page, reads back the same.
#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/ScopedHandles.h"
#include "base/WideText.h"
#include "settings/SettingsBackend.h"

namespace {

HKEY rootHandle(SettingsRoot root) {
  switch (root) {
    case SettingsRoot::CurrentUser:
      return HKEY_CURRENT_USER;
  }
  return HKEY_CURRENT_USER;
}

bool isText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// A text value's UTF-16 data as UTF-8, every unit converted (a terminator, or a
// zero inside, too); an odd last byte, half a unit, is dropped.
std::vector<unsigned char> utf8OfStoredText(const std::vector<unsigned char>& data) {
  std::wstring units(data.size() / sizeof(wchar_t), L'\0');
  if (!units.empty()) std::memcpy(units.data(), data.data(), units.size() * sizeof(wchar_t));
  const std::string utf8 = utf8OfWide(units);
  return std::vector<unsigned char>(utf8.begin(), utf8.end());
}

// One open registry key as the store reads and writes it.
class RegistrySettingsKey : public SettingsKey {
 public:
  // Where the opening call writes the key.
  HKEY* receive() { return key_.receive(); }

  bool queryValue(const char* name, void* buffer, std::uint32_t capacity, std::uint32_t& type,
                  std::uint32_t& byteCount) override {
    // Read whole, so that a text can be converted first; longer than the buffer counts as missing.
    std::vector<unsigned char> data;
    if (!queryWholeValue(name, data, type) || data.size() > capacity) return false;
    if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
    byteCount = static_cast<std::uint32_t>(data.size());
    return true;
  }

  bool queryWholeValue(const char* name, std::vector<unsigned char>& data, std::uint32_t& type) override {
    const std::wstring wideName = wideOf(name);
    // The value may grow between asking its size and reading it: then ask again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      DWORD storedType = 0;
      DWORD size = 0;
      if (RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &storedType, nullptr, &size) != ERROR_SUCCESS)
        return false;
      if (size > kLargestWholeValueBytes) return false;
      data.assign(size, 0);
      DWORD read = size;
      const LONG result = RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &storedType,
                                           data.empty() ? nullptr : data.data(), &read);
      if (result == ERROR_MORE_DATA) continue;
      if (result != ERROR_SUCCESS || read > size) return false;
      data.resize(read);
      if (isText(storedType)) data = utf8OfStoredText(data);
      type = storedType;
      return true;
    }
    return false;
  }

  bool setValue(const char* name, std::uint32_t type, const void* data, std::uint32_t byteCount) override {
    const std::wstring wideName = wideOf(name);
    if (!isText(type))
      return RegSetValueExW(key_.get(), wideName.c_str(), 0, type, static_cast<const BYTE*>(data), byteCount) ==
             ERROR_SUCCESS;
    // Every byte given is converted, a terminator among them when the store sends one.
    const std::wstring text = wideOf(std::string_view(static_cast<const char*>(data), byteCount));
    return RegSetValueExW(key_.get(), wideName.c_str(), 0, type, reinterpret_cast<const BYTE*>(text.data()),
                          static_cast<DWORD>(text.size() * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

 private:
  ScopedRegistryKey key_;
};

class RegistryBackend : public SettingsBackend {
 public:
  std::unique_ptr<SettingsKey> createKey(SettingsRoot root, const std::string& path, std::uint32_t access) override {
    auto key = std::make_unique<RegistrySettingsKey>();
    if (RegCreateKeyExW(rootHandle(root), wideOf(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        key->receive(), nullptr) != ERROR_SUCCESS)
      return nullptr;
    return key;
  }

  std::unique_ptr<SettingsKey> openKey(SettingsRoot root, const std::string& path, std::uint32_t access) override {
    auto key = std::make_unique<RegistrySettingsKey>();
    if (RegOpenKeyExW(rootHandle(root), wideOf(path).c_str(), 0, access, key->receive()) != ERROR_SUCCESS)
      return nullptr;
    return key;
  }
};

}  // namespace

SettingsBackend& platformSettingsBackend() {
  static RegistryBackend backend;
  return backend;
}
