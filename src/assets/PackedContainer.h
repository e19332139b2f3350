// The packed container every built-in artwork resource and every ".tex" file
// is wrapped in: an 8-byte header (header size, format version, compression,
// reserved, u32 unpacked size) followed by the payload, stored as is or as a
// zlib stream. The container does not know what it carries: the payload is
// handed to a Serializable, which reads itself from it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/Serializable.h"

namespace packed {
inline constexpr std::uint8_t kHeaderSize = 8;
inline constexpr std::uint8_t kFormatVersion = 1;
inline constexpr std::uint8_t kReservedByte = 0xCC;
}  // namespace packed

// Unwraps the container in `bytes` (header included) and lets `object` read
// itself from the payload. Returns the object's read result, or:
// kResultPointer for no bytes; kResultInvalidArg for a container shorter than
// its header, a header size past the end, or a zlib stream that is corrupt,
// cut short or longer than the stored size; kResultOutOfMemory; kResultFail
// for any other zlib failure. On a failure of the unwrapping the object is not
// called.
[[nodiscard]] ResultCode unpackInto(Serializable& object, const std::uint8_t* bytes, std::size_t length);

// Finds the built-in resource `name` (letter case does not matter) and unpacks
// it into `object`. kResultFail when there is no such resource.
[[nodiscard]] ResultCode loadFromResource(Serializable& object, const char* name);

// Reads the whole file `path` and unpacks it into `object`. kResultFail when
// the file cannot be opened or read.
[[nodiscard]] ResultCode loadFromFile(Serializable& object, const char* path);

// Writes `object` and wraps it into a container, zlib-compressed at the best
// level or stored as is. The artwork tool's side of the format.
[[nodiscard]] ResultCode packObject(Serializable& object, bool compress, std::vector<std::uint8_t>& container);

// Wraps ready payload bytes into a container.
[[nodiscard]] ResultCode packPayload(const std::uint8_t* payload, std::size_t length, bool compress,
                                     std::vector<std::uint8_t>& container);
