#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/ProductTexts.h"
#include "base/UnicodeText.h"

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

// What a text field holds of stored data: the stored bytes, and zeros after
// them. Data without a zero byte inside the buffer (another type, a text written
// without its terminator, or one longer than the field) is cut so that its
// terminator fits, and one of more characters than the field holds is cut to
// them: before a sign that would not fit whole, so that the first signs of a
// text too long for its field are kept.
std::vector<char> fieldOfStored(const std::vector<unsigned char>& data, const ValueTarget& target) {
  const std::size_t capacity = static_cast<std::size_t>(target.capacity);
  std::vector<char> field(capacity, '\0');
  const std::size_t copied = std::min(data.size(), capacity);
  std::copy_n(data.begin(), copied, field.begin());
  const std::string_view text(field.data(), strnlen(field.data(), capacity));
  std::size_t cut = text.size() < capacity ? text.size() : utf8CutLength(text, capacity - 1);
  if (target.characters > 0)
    cut = std::min(cut, utf8LengthOfUnits(text, static_cast<std::size_t>(target.characters) - 1));
  if (cut < text.size() || text.size() == capacity)
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(cut), field.end(), '\0');
  return field;
}

bool readText(SettingsKey& key, const char* name, const ValueTarget& target) {
  if (target.capacity <= 0) return false;
  std::vector<unsigned char> data;
  std::uint32_t type = 0;
  if (!key.queryWholeValue(name, data, type)) return false;
  const std::vector<char> field = fieldOfStored(data, target);
  std::memcpy(target.field, field.data(), field.size());
  return true;
}

// True when the stored text is longer than the field can hold and the field
// holds exactly what a read of it gives: the user left it as it was, and
// writing the field would cut the stored text. Needs a key that can be queried.
bool keepsLongerStoredText(SettingsKey& key, const char* name, const ValueTarget& target) {
  std::vector<unsigned char> data;
  std::uint32_t type = 0;
  if (!key.queryWholeValue(name, data, type)) return false;
  const std::size_t storedLength = static_cast<std::size_t>(std::find(data.begin(), data.end(), 0) - data.begin());
  const std::vector<char> asRead = fieldOfStored(data, target);
  const char* field = static_cast<const char*>(target.field);
  const std::size_t fieldLength = strnlen(field, static_cast<std::size_t>(target.capacity));
  const std::size_t readLength = std::strlen(asRead.data());
  return readLength < storedLength && readLength == fieldLength && std::memcmp(asRead.data(), field, fieldLength) == 0;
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
    if (keepsLongerStoredText(key, name, target)) return;
    // The terminator is written even when the buffer lacks one.
    const std::string text(field, strnlen(field, static_cast<std::size_t>(capacity)));
    key.setValue(name, type, text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
    return;
  }
  key.setValue(name, type, field, static_cast<std::uint32_t>(std::min(textByteCount, capacity)));
}

// A key opened for writing, with the same key opened for reading beside it:
// writes go to the one, queries to the other (none when it could not be opened).
class SavingKey : public SettingsKey {
 public:
  SavingKey(std::unique_ptr<SettingsKey> writing, std::unique_ptr<SettingsKey> reading)
      : writing_(std::move(writing)), reading_(std::move(reading)) {}

  bool queryValue(const char* name, void* buffer, std::uint32_t capacity, std::uint32_t& type,
                  std::uint32_t& byteCount) override {
    return reading_ && reading_->queryValue(name, buffer, capacity, type, byteCount);
  }
  bool queryWholeValue(const char* name, std::vector<unsigned char>& data, std::uint32_t& type) override {
    return reading_ && reading_->queryWholeValue(name, data, type);
  }
  bool setValue(const char* name, std::uint32_t type, const void* data, std::uint32_t byteCount) override {
    return writing_->setValue(name, type, data, byteCount);
  }

 private:
  std::unique_ptr<SettingsKey> writing_;
  std::unique_ptr<SettingsKey> reading_;
};

bool accessOnKey(int save, SettingsKey& key, int group, int number, const ValueTarget& target, int textByteCount) {
  if (target.kind == ValueTarget::Kind::None || !target.field) return true;
  const std::string name = valueName(group, number);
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
  if (target.kind == ValueTarget::Kind::Text) return readText(key, name.c_str(), target);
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

std::unique_ptr<SettingsKey> openKeyForSaving(SettingsBackend& backend, SettingsRoot root, const std::string& keyPath) {
  std::unique_ptr<SettingsKey> writing = backend.createKey(root, keyPath, key_access::kWrite);
  if (!writing) return nullptr;
  return std::make_unique<SavingKey>(std::move(writing), backend.openKey(root, keyPath, key_access::kRead));
}

bool accessSingleValue(SettingsBackend& backend, int save, SettingsRoot root, const std::string& keyPath, int group,
                       int number, ValueTarget target, int byteCount) {
  std::unique_ptr<SettingsKey> key = isSaveFlag(save) ? backend.createKey(root, keyPath, key_access::kWrite)
                                                  : backend.openKey(root, keyPath, key_access::kRead);
  if (!key) return false;
  return accessOnKey(save, *key, group, number, target, std::max(byteCount, 0));
}
