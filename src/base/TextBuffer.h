// A fixed text buffer, as the settings store reads and writes them: UTF-8,
// always zero-terminated within its bytes. Its capacity is counted in
// characters as Windows counts a text's length, in UTF-16 units with the
// terminator (MAX_PATH, 260, holds a path of 259). A text of any script takes
// 3 bytes of UTF-8 a unit at most (a sign beyond the first plane takes two
// units and 4 bytes): utf8BytesForCharacters(); a text that is ASCII by its
// nature (a version) takes a byte a character, the default.
#pragma once

// The bytes of UTF-8 that hold `characters` UTF-16 units, the terminator one of them.
constexpr int utf8BytesForCharacters(int characters) { return (characters - 1) * 3 + 1; }

template <int Characters, int Bytes = Characters>
struct TextBuffer {
  static_assert(Bytes >= Characters);
  static constexpr int kCapacity = Characters;
  static constexpr int kBytes = Bytes;
  char data[Bytes] = {};
  const char* c_str() const { return data; }
  // In characters, the terminator included.
  int capacity() const { return Characters; }
};
