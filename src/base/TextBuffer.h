// A fixed text buffer, as the settings store reads and writes them: always
// zero-terminated within its capacity.
#pragma once

template <int Capacity>
struct TextBuffer {
  static constexpr int kCapacity = Capacity;
  char data[Capacity] = {};
  const char* c_str() const { return data; }
  int capacity() const { return Capacity; }
};
