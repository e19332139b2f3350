// A name held as its characters and a terminating zero in a ByteArray whose
// grow step is 1; it serializes as that array's block and nothing else. The
// empty name has no buffer and a grow step of 0, so that its block is twelve
// zero bytes.
#pragma once
#include <string>
#include <string_view>

#include "assets/GrowableArray.h"

class NameString : public Serializable {
 public:
  NameString() : bytes_(0) {}

  // Copies the characters and a terminator (size and capacity = length + 1);
  // null or empty text gives the empty name (no buffer, size and capacity 0).
  [[nodiscard]] ResultCode set(const char* text);
  [[nodiscard]] ResultCode set(std::string_view text);

  // The characters up to the first zero byte or the end of the bytes held, so
  // that a name read from damaged data without its terminator stays in bounds.
  std::string text() const;
  bool isEmpty() const { return text().empty(); }
  bool equals(std::string_view other) const { return text() == other; }

  const ByteArray& bytes() const { return bytes_; }
  void swap(NameString& other) { bytes_.swap(other.bytes_); }

  [[nodiscard]] ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                                     std::size_t* sizeCounter, bool measureOnly) override {
    return bytes_.serialize(direction, buffer, length, sizeCounter, measureOnly);
  }

 private:
  ByteArray bytes_;
};
