// The small key-value interface under the settings store: keys under a root
// that hold named values of a registry type. The Windows build keeps them in
// the registry (SettingsBackend_win.cpp); natively, and in tests, an in-memory
// store with the same semantics stands in (MemorySettingsBackend.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The one root the saver uses: the current user's settings (HKEY_CURRENT_USER).
enum class SettingsRoot { CurrentUser };

// Registry value types, with the platform's numbers.
namespace value_type {
inline constexpr std::uint32_t kText = 1;     // REG_SZ
inline constexpr std::uint32_t kBinary = 3;   // REG_BINARY
inline constexpr std::uint32_t kInteger = 4;  // REG_DWORD (little-endian)
}  // namespace value_type

// Access rights asked for when a key is opened, with the platform's numbers.
namespace key_access {
inline constexpr std::uint32_t kQueryValue = 0x0001;       // KEY_QUERY_VALUE
inline constexpr std::uint32_t kSetValue = 0x0002;         // KEY_SET_VALUE
inline constexpr std::uint32_t kRead = 0x20019;            // KEY_READ
inline constexpr std::uint32_t kWrite = 0x20006;           // KEY_WRITE
inline constexpr std::uint32_t kReadWrite = kRead | kWrite;  // 0x2001F
}  // namespace key_access

// The longest value a whole read takes; a longer one reads as missing (no
// setting comes near it; it keeps a damaged or hostile value from asking for
// an unbounded allocation).
inline constexpr std::uint32_t kLargestWholeValueBytes = 16u << 20;

// An open key; destroying it closes it.
class SettingsKey {
 public:
  virtual ~SettingsKey() = default;

  // Copies the named value's data into buffer (capacity bytes). False when the
  // value is missing, its data is longer than capacity, or the key was not opened
  // for querying; then buffer's contents are unspecified. On success type and
  // byteCount tell what was stored (byteCount <= capacity).
  virtual bool queryValue(const char* name, void* buffer, std::uint32_t capacity, std::uint32_t& type,
                          std::uint32_t& byteCount) = 0;
  // The named value's whole data, however long (up to kLargestWholeValueBytes),
  // into `data`, and its type. False when the value is missing, longer than
  // that, or the key was not opened for querying; then `data` is unspecified.
  virtual bool queryWholeValue(const char* name, std::vector<unsigned char>& data, std::uint32_t& type) = 0;
  // Stores byteCount bytes of data under name with the given type, replacing any old value.
  virtual bool setValue(const char* name, std::uint32_t type, const void* data, std::uint32_t byteCount) = 0;
};

class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  // Opens the key at path under root, creating it (and its parents) when missing;
  // null on failure.
  virtual std::unique_ptr<SettingsKey> createKey(SettingsRoot root, const std::string& path, std::uint32_t access) = 0;
  // Opens an existing key; null when it does not exist or cannot be opened. Never creates.
  virtual std::unique_ptr<SettingsKey> openKey(SettingsRoot root, const std::string& path, std::uint32_t access) = 0;
};

// The machine's own: the user's registry hive (SettingsBackend_win.cpp). Only
// the program's entry reaches it (app/PlatformServices); every other part is
// handed a backend, the tests an in-memory one (MemorySettingsBackend.h).
SettingsBackend& platformSettingsBackend();
