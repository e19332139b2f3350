#include "assets/PackedContainer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "assets/FileBytes.h"
#include "assets/ResourceStore.h"

namespace {

// Deflate cannot expand one input byte into more than 1032 output bytes (one
// 258-byte match per two bits). An unpack buffer larger than the stream could
// ever fill is never needed, so the stored size is trusted only up to there:
// the result is the same for every stream, and a damaged size field cannot
// ask for gigabytes.
constexpr std::uint64_t kDeflateMaxExpansion = 1032;

std::size_t unpackBufferSize(std::uint32_t storedSize, std::size_t streamLength) {
  const std::uint64_t reachable = std::uint64_t{streamLength} * kDeflateMaxExpansion + kDeflateMaxExpansion;
  return static_cast<std::size_t>(std::min<std::uint64_t>(storedSize, reachable));
}

ResultCode mapZlibResult(int zlibResult) {
  switch (zlibResult) {
    case Z_OK: return kResultOk;
    case Z_MEM_ERROR: return kResultOutOfMemory;
    case Z_BUF_ERROR:
    case Z_DATA_ERROR: return kResultInvalidArg;
    default: return kResultFail;
  }
}

}  // namespace

ResultCode unpackInto(Serializable& object, const std::uint8_t* bytes, std::size_t length) {
  if (!bytes) return kResultPointer;
  if (length < packed::kHeaderSize) return kResultInvalidArg;
  const std::size_t headerSize = bytes[0];
  const bool compressed = bytes[2] != 0;
  if (headerSize > length) return kResultInvalidArg;

  // Readers never write in read mode; the const is only cast away to share
  // the one serialize entry point with the writers.
  std::uint8_t* payload = const_cast<std::uint8_t*>(bytes) + headerSize;
  const std::size_t payloadLength = length - headerSize;
  if (!compressed) return object.serialize(SerializeDirection::Read, payload, payloadLength, nullptr, false);

  std::uint32_t storedSize = 0;
  std::memcpy(&storedSize, bytes + 4, sizeof storedSize);
  if (payloadLength > std::numeric_limits<uLong>::max()) return kResultInvalidArg;
  std::vector<std::uint8_t> unpacked;
  try {
    unpacked.resize(unpackBufferSize(storedSize, payloadLength));
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  uLongf unpackedLength = static_cast<uLongf>(unpacked.size());
  // zlib wants a non-null destination even for a zero-byte buffer.
  std::uint8_t emptyDestination = 0;
  const ResultCode unpackResult = mapZlibResult(
      uncompress(unpacked.empty() ? &emptyDestination : unpacked.data(), &unpackedLength, payload,
                 static_cast<uLong>(payloadLength)));
  if (failed(unpackResult)) return unpackResult;
  return object.serialize(SerializeDirection::Read, unpacked.data(), unpackedLength, nullptr, false);
}

ResultCode loadFromResource(Serializable& object, const char* name) {
  ResourceBytes resource;
  const ResultCode found = findPackedResource(name, resource);
  if (failed(found)) return found;
  return unpackInto(object, resource.data, resource.size);
}

ResultCode loadFromFile(Serializable& object, const char* path) {
  std::vector<std::uint8_t> contents;
  const ResultCode read = readWholeFile(path, contents);
  if (failed(read)) return read;
  return unpackInto(object, contents.data(), contents.size());
}

ResultCode packPayload(const std::uint8_t* payload, std::size_t length, bool compress,
                       std::vector<std::uint8_t>& container) {
  if (!payload && length > 0) return kResultPointer;
  if (length > std::numeric_limits<std::uint32_t>::max()) return kResultInvalidArg;
  const std::uint32_t size = static_cast<std::uint32_t>(length);
  try {
    container.assign(packed::kHeaderSize, 0);
    container[0] = packed::kHeaderSize;
    container[1] = packed::kFormatVersion;
    container[2] = compress ? 1 : 0;
    container[3] = packed::kReservedByte;
    std::memcpy(container.data() + 4, &size, sizeof size);
    if (!compress) {
      container.insert(container.end(), payload, payload + length);
      return kResultOk;
    }
    uLongf packedLength = compressBound(static_cast<uLong>(length));
    container.resize(packed::kHeaderSize + packedLength);
    const int result = compress2(container.data() + packed::kHeaderSize, &packedLength, payload,
                                 static_cast<uLong>(length), Z_BEST_COMPRESSION);
    if (result != Z_OK) return mapZlibResult(result);
    container.resize(packed::kHeaderSize + packedLength);
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  return kResultOk;
}

ResultCode packObject(Serializable& object, bool compress, std::vector<std::uint8_t>& container) {
  std::vector<std::uint8_t> payload;
  try {
    payload.resize(measure(object));
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  const ResultCode written =
      object.serialize(SerializeDirection::Write, payload.data(), payload.size(), nullptr, false);
  if (failed(written)) return written;
  return packPayload(payload.data(), payload.size(), compress, container);
}
