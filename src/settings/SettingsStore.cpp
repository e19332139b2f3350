#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/ProductTexts.h"

namespace {

// Integer and float fields take the stored bytes in little-endian order. Data
// shorter than 4 bytes still counts as found; the missing high bytes read as zero,
// so the field never keeps half of its old value.
bool readFourBytes(SettingsKey& key, const char* name, void* field) {
  unsigned char bytes[4] = {};
  std::uint32_t type = 0, count = 0;
  if (!key.queryValue(name, bytes, sizeof bytes, type, count)) return false;
  const std::uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  std::memcpy(field, &value, sizeof value);
  return true;
}

// A text field takes the stored bytes, and zeros after them. Stored data without a
// zero byte (another type, or a text written without its terminator) ends where
// the data ends; when it fills the whole buffer its last byte gives way to the
// terminator, so the field always stays a terminated text inside its buffer.
bool readText(SettingsKey& key, const char* name, char* field, int capacity) {
  if (capacity <= 0) return false;
  std::vector<char> buffer(static_cast<std::size_t>(capacity), '\0');
  std::uint32_t type = 0, count = 0;
  if (!key.queryValue(name, buffer.data(), static_cast<std::uint32_t>(capacity), type, count)) return false;
  if (std::find(buffer.begin(), buffer.end(), '\0') == buffer.end()) buffer.back() = '\0';
  std::memcpy(field, buffer.data(), buffer.size());
  return true;
}

void writeFourBytes(SettingsKey& key, const char* name, std::uint32_t type, const void* field) {
  std::uint32_t value = 0;
  std::memcpy(&value, field, sizeof value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  key.setValue(name, type, bytes, sizeof bytes);
}

// textByteCount < 0: the text and its terminator; otherwise exactly that many
// bytes of the buffer (never more than its capacity).
void writeText(SettingsKey& key, const char* name, const ValueTarget& target, int textByteCount) {
  const int capacity = target.capacity;
  const char* field = static_cast<const char*>(target.field);
  const std::uint32_t type = target.unicode ? value_type::kBinary : value_type::kText;
  if (capacity <= 0) return;
  if (textByteCount < 0) {
    // The terminator is written even when the buffer lacks one.
    const std::string text(field, strnlen(field, static_cast<std::size_t>(capacity)));
    key.setValue(name, type, text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
    return;
  }
  key.setValue(name, type, field, static_cast<std::uint32_t>(std::min(textByteCount, capacity)));
}

bool accessOnKey(int save, SettingsKey& key, int group, int number, const ValueTarget& target, int textByteCount) {
  if (target.kind == ValueTarget::Kind::None || !target.field) return true;
  const std::string name = valueName(group, number);
  char* text = static_cast<char*>(target.field);
  if (isSaveFlag(save)) {
    switch (target.kind) {
      case ValueTarget::Kind::Integer:
        writeFourBytes(key, name.c_str(), value_type::kInteger, target.field);
        break;
      case ValueTarget::Kind::Float:
        writeFourBytes(key, name.c_str(), value_type::kBinary, target.field);
        break;
      case ValueTarget::Kind::Text:
        writeText(key, name.c_str(), target, textByteCount);
        break;
      case ValueTarget::Kind::None:
        break;
    }
    return true;  // write failures are not reported: the next load finds the old value or none
  }
  if (target.kind == ValueTarget::Kind::Text) return readText(key, name.c_str(), text, target.capacity);
  return readFourBytes(key, name.c_str(), target.field);
}

}  // namespace

std::string valueName(int group, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%03d_%03d", group, number);
  return name;
}

std::string settingsKeyPath() { return plainText(texts::kSettingsKeyPath); }

bool accessValue(int save, SettingsKey& key, int group, int number, ValueTarget target) {
  return accessOnKey(save, key, group, number, target, -1);
}

bool accessSingleValue(SettingsBackend& backend, int save, SettingsRoot root, const std::string& keyPath, int group,
                       int number, ValueTarget target, int byteCount) {
  std::unique_ptr<SettingsKey> key = isSaveFlag(save) ? backend.createKey(root, keyPath, key_access::kWrite)
                                                  : backend.openKey(root, keyPath, key_access::kRead);
  if (!key) return false;
  return accessOnKey(save, *key, group, number, target, std::max(byteCount, 0));
}
