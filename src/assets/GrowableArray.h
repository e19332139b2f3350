// The growable arrays every asset is built from, and their one serialized
// block: u32 capacity, u32 grow, u32 size, then `size` elements when the
// capacity is above 0 (12 bytes alone otherwise).
//
// Reading a block refuses, with kResultFail and the array unchanged: a block
// that runs past the buffer, a size above the capacity, and spare capacity
// (capacity − size elements) taking more bytes than the block's 12-byte
// header. Arrays filled by setCount or by appending with a grow step of up to
// 4 never reserve more than that; the rule keeps a damaged count from asking
// for an allocation larger than the block itself. Writing refuses such an
// array too, so that nothing is written that could not be read back. An
// allocation failure gives kResultOutOfMemory and leaves the array empty.
#pragma once
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "assets/FieldStream.h"
#include "assets/Serializable.h"

template <typename Element>
class GrowableArray : public Serializable {
  static_assert(std::is_trivially_copyable_v<Element>, "elements are copied as bytes");

 public:
  static constexpr std::int32_t kDefaultGrow = 4;
  static constexpr std::size_t kBlockHeaderBytes = 12;

  GrowableArray() = default;
  explicit GrowableArray(std::int32_t growStep) : grow_(growStep) {}
  GrowableArray(const GrowableArray&) = delete;
  GrowableArray& operator=(const GrowableArray&) = delete;

  std::int32_t size() const { return size_; }
  std::int32_t capacity() const { return capacity_; }
  std::int32_t grow() const { return grow_; }
  void setGrow(std::int32_t growStep) { grow_ = growStep; }
  Element* data() { return data_.get(); }
  const Element* data() const { return data_.get(); }
  Element& operator[](std::int32_t i) {
    assert(i >= 0 && i < size_);
    return data_[i];
  }
  const Element& operator[](std::int32_t i) const {
    assert(i >= 0 && i < size_);
    return data_[i];
  }

  // A capacity of 0 or less frees the buffer and empties the array. Otherwise a
  // new zeroed buffer of that many elements replaces the old one, keeping the
  // first elements when asked. The size is cut to the new capacity if above it.
  [[nodiscard]] ResultCode setCapacity(std::int32_t newCapacity, bool keep) {
    if (newCapacity <= 0) {
      release();
      return kResultOk;
    }
    std::unique_ptr<Element[]> fresh(new (std::nothrow) Element[static_cast<std::size_t>(newCapacity)]());
    if (!fresh) {
      release();
      return kResultOutOfMemory;
    }
    if (keep && data_) std::memcpy(fresh.get(), data_.get(), sizeof(Element) * std::min(capacity_, newCapacity));
    data_ = std::move(fresh);
    capacity_ = newCapacity;
    size_ = std::min(size_, capacity_);
    return kResultOk;
  }

  // setCapacity(n), then every element is in use.
  [[nodiscard]] ResultCode setCount(std::int32_t n, bool keep = false) {
    const ResultCode result = setCapacity(n, keep);
    size_ = capacity_;
    return result;
  }

  // Adds one element, growing the capacity by the grow step (at least 1) when full.
  [[nodiscard]] ResultCode append(const Element& element) {
    if (size_ == capacity_) {
      const std::int64_t wanted = std::int64_t{capacity_} + std::max<std::int32_t>(grow_, 1);
      if (wanted > std::numeric_limits<std::int32_t>::max()) return kResultOutOfMemory;
      const ResultCode result = setCapacity(static_cast<std::int32_t>(wanted), true);
      if (failed(result)) return result;
    }
    data_[size_++] = element;
    return kResultOk;
  }

  void swap(GrowableArray& other) {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(grow_, other.grow_);
  }

  // Takes element i out; the later elements move up by one.
  void removeAt(std::int32_t i) {
    assert(i >= 0 && i < size_);
    std::memmove(data_.get() + i, data_.get() + i + 1, sizeof(Element) * (size_ - i - 1));
    --size_;
  }

  [[nodiscard]] ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length,
                                     std::size_t* sizeCounter, bool measureOnly) override {
    // Pointers mean nothing outside this process: pointer arrays have no block.
    if constexpr (std::is_pointer_v<Element>) {
      return kResultNotImpl;
    } else {
      FieldStream stream(direction, buffer, length, measureOnly);
      const ResultCode result = stream.isReading() ? readBlock(stream) : writeBlock(stream);
      if (succeeded(result) && sizeCounter) *sizeCounter += measuredBytes();
      return result;
    }
  }

 private:
  std::size_t measuredBytes() const {
    return kBlockHeaderBytes + (capacity_ > 0 ? sizeof(Element) * static_cast<std::size_t>(size_) : 0);
  }

  static bool hasAllowedSpareCapacity(std::uint64_t capacity, std::uint64_t size) {
    return capacity >= size && (capacity - size) * sizeof(Element) <= kBlockHeaderBytes;
  }

  ResultCode writeBlock(FieldStream& stream) {
    const bool writable =
        hasAllowedSpareCapacity(static_cast<std::uint32_t>(capacity_), static_cast<std::uint32_t>(size_));
    if (!stream.isMeasuring() && !writable) return kResultFail;
    std::uint32_t capacity = static_cast<std::uint32_t>(capacity_);
    std::uint32_t grow = static_cast<std::uint32_t>(grow_);
    std::uint32_t size = static_cast<std::uint32_t>(size_);
    stream.u32(capacity);
    stream.u32(grow);
    stream.u32(size);
    if (capacity_ > 0) stream.bytes(data_.get(), sizeof(Element) * static_cast<std::size_t>(size_));
    return stream.isFailed() ? kResultFail : kResultOk;
  }

  ResultCode readBlock(FieldStream& stream) {
    std::uint32_t capacity = 0, grow = 0, size = 0;
    if (!stream.u32(capacity) || !stream.u32(grow) || !stream.u32(size)) return kResultFail;
    if (!hasAllowedSpareCapacity(capacity, size)) return kResultFail;
    if (capacity > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) return kResultFail;
    const std::size_t elementBytes = sizeof(Element) * size;
    if (capacity > 0 && elementBytes > stream.remaining()) return kResultFail;

    grow_ = static_cast<std::int32_t>(grow);
    if (capacity == 0) {
      release();
      return kResultOk;
    }
    release();
    const ResultCode result = setCapacity(static_cast<std::int32_t>(capacity), false);
    if (failed(result)) return result;
    stream.bytes(data_.get(), elementBytes);
    size_ = static_cast<std::int32_t>(size);
    return kResultOk;
  }

  void release() {
    data_.reset();
    size_ = 0;
    capacity_ = 0;
  }

  std::unique_ptr<Element[]> data_;
  std::int32_t size_ = 0;
  std::int32_t capacity_ = 0;
  std::int32_t grow_ = kDefaultGrow;
};

using ByteArray = GrowableArray<std::uint8_t>;
template <typename Element>
using WordArray = GrowableArray<Element>;
using FloatArray = WordArray<float>;
using IndexArray = WordArray<std::uint32_t>;
template <typename Target>
using PointerArray = WordArray<Target*>;
