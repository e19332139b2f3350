// The base of every loadable asset: an object that reads itself from bytes,
// writes itself into bytes and reports its size, all through serialize().
// The asset formats (texture record, mesh set) are nested serialized forms.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/ResultCode.h"

enum class SerializeDirection : int {
  Read = 0,   // fill the object from the buffer
  Write = 1,  // store the object into the buffer
};

class Serializable {
 public:
  virtual ~Serializable() = default;

  // Makes this object a copy of `other`, an object of the same kind, by letting
  // `other` write itself into a scratch buffer and reading this one from it.
  // kResultOutOfMemory when the scratch buffer cannot be had, kResultFail when
  // `other` cannot write itself, otherwise this object's read result.
  [[nodiscard]] virtual ResultCode copyFrom(Serializable& other);

  // The object's own format. `buffer` holds `length` bytes (null while only
  // measuring); every read and write stays inside them. When `sizeCounter` is
  // given the object adds its serialized size to it. With `measureOnly` no
  // byte of the buffer is touched and only the size is counted.
  // Readers refuse damaged bytes with a failure code and leave the object in a
  // defined state (their header says which).
  [[nodiscard]] virtual ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer,
                                             std::size_t length, std::size_t* sizeCounter,
                                             bool measureOnly);
};

// Bytes `object` takes in serialized form.
std::size_t measure(Serializable& object);
