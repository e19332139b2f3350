// Little helpers for building and inspecting serialized bytes in the asset tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "assets/Serializable.h"

using Bytes = std::vector<std::uint8_t>;

inline void putU8(Bytes& bytes, std::uint8_t value) { bytes.push_back(value); }
inline void putU32(Bytes& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
inline void putF32(Bytes& bytes, float value) {
  std::uint32_t raw;
  std::memcpy(&raw, &value, 4);
  putU32(bytes, raw);
}
inline void putBytes(Bytes& bytes, std::initializer_list<std::uint8_t> values) {
  for (std::uint8_t value : values) bytes.push_back(value);
}
inline std::uint32_t u32At(const Bytes& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes.at(offset + i)} << (8 * i);
  return value;
}

// Serializes `object` into exactly its measured size.
inline Bytes writeObject(Serializable& object) {
  Bytes bytes(measure(object));
  if (failed(object.serialize(SerializeDirection::Write, bytes.data(), bytes.size(), nullptr, false))) bytes.clear();
  return bytes;
}

// Reads `object` from `bytes`; returns the result, counts the size read.
inline ResultCode readObject(Serializable& object, Bytes bytes, std::size_t* counted = nullptr) {
  return object.serialize(SerializeDirection::Read, bytes.data(), bytes.size(), counted, false);
}
