// The settings store: every stored value of the saver lives under one per-user
// key, named "%03d_%03d" from a group (always 0) and a number, as one of three
// kinds: integer (REG_DWORD, 4 bytes), float (REG_BINARY, the 4 IEEE bytes) or
// text (REG_SZ, a zero-terminated fixed buffer). Texts are UTF-8 inside the
// program, whatever their script; the registry backend turns them into the
// registry's UTF-16 and back. The font set's face and signs (Unicode texts)
// keep their UTF-8 bytes and terminator as REG_BINARY, as they always did. No
// key stays open between operations. The bulk load and save is SaverFramework::loadOrSaveSettings.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "settings/SettingsBackend.h"
#include "base/TextBuffer.h"

// The group of every value of this program.
inline constexpr int kSettingsGroup = 0;

// Numbers of the single values kept beside the settings (read and written alone).
inline constexpr int kLatestVersionNumber = 75;      // text: latest version found online (also in the bulk order)
inline constexpr int kNotifiedVersionNumber = 76;    // text: the version last announced (also in the bulk order)
inline constexpr int kDialogOpenCountNumber = 77;    // integer: configuration dialog openings
inline constexpr int kVersionCheckDoneNumber = 78;   // integer: present once the online check ran
inline constexpr int kTotalShownSecondsNumber = 81;  // float: total running time of all runs
// The effect's values are numbered from here.
inline constexpr int kEffectFirstNumber = 100;

// True when a save flag asks to save: only its low byte counts.
inline bool isSaveFlag(int save) { return (save & 0xFF) != 0; }

// The field one access reads or writes: an integer, a float, a text buffer, or nothing.
struct ValueTarget {
  enum class Kind { None, Integer, Float, Text };
  Kind kind = Kind::None;
  void* field = nullptr;
  int capacity = 0;  // bytes of a text buffer
  bool unicode = false;  // a text stored as its UTF-8 bytes in REG_BINARY
  int characters = 0;  // the UTF-16 units a text field holds, its terminator one of them; 0: as its bytes allow

  static ValueTarget none() { return {}; }
  static ValueTarget integer(int& field) { return {Kind::Integer, &field, 4}; }
  static ValueTarget integer(std::uint32_t& field) { return {Kind::Integer, &field, 4}; }  // packed colours
  static ValueTarget real(float& field) { return {Kind::Float, &field, 4}; }
  static ValueTarget text(char* buffer, int capacity) { return {Kind::Text, buffer, capacity}; }
  template <int C, int B>
  static ValueTarget text(TextBuffer<C, B>& buffer) { return {Kind::Text, buffer.data, B, false, C}; }
  template <int N>
  static ValueTarget text(char (&buffer)[N]) { return {Kind::Text, buffer, N}; }
  // A UTF-8 field of N bytes that keeps at most `characters` UTF-16 units, its terminator one of them.
  template <int N>
  static ValueTarget textOfCharacters(char (&buffer)[N], int characters) { return {Kind::Text, buffer, N, false, characters}; }
  template <int N>
  static ValueTarget unicodeText(char (&buffer)[N]) { return {Kind::Text, buffer, N, true}; }
};

// "000_017" from group 0 and number 17.
std::string valueName(int group, int number);

// The per-user key path of the settings (decoded product text).
std::string settingsKeyPath();

// Reads or writes one value on an open key. Only the low byte of save counts:
// non-zero writes, zero reads. A read returns true when the value was found and
// copied into the target, false otherwise with the target unchanged; the stored
// type is not checked. A number longer than 4 bytes is missing; a text longer
// than its field is cut to fit, before the first sign that would not fit whole
// in its bytes or its characters. A write returns true; a text is written as its characters and
// one zero byte, except that a stored text longer than the field stays whole
// when the field holds exactly what a read of it gives (the user did not change
// it): that needs a key that can also be queried (openKeyForSaving). No target:
// nothing happens, true.
bool accessValue(int save, SettingsKey& key, int group, int number, ValueTarget target);

// The settings key for a bulk save: created or opened for writing (KEY_WRITE),
// with the same key opened for reading (KEY_READ) beside it, so that the save
// sees what is stored; null when the key cannot be created or opened.
std::unique_ptr<SettingsKey> openKeyForSaving(SettingsBackend& backend, SettingsRoot root, const std::string& keyPath);

// Opens the key itself in `backend`, does one access like accessValue and closes the key.
// A write creates or opens the key (KEY_WRITE) and stores a text as exactly
// byteCount bytes (at most the buffer's capacity); a read only opens an existing
// key (KEY_READ), so it never creates one. False when the key cannot be opened;
// with no target, true when it could (a read then tells whether the key exists).
bool accessSingleValue(SettingsBackend& backend, int save, SettingsRoot root, const std::string& keyPath, int group, int number,
                       ValueTarget target, int byteCount);
