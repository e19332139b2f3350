// The packed container: stored and zlib paths, damaged streams, files and
// the built-in resource table.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "AssetBytes.h"
#include "assets/BuiltInResources.h"
#include "assets/PackedContainer.h"

namespace {

// Keeps a copy of whatever payload it is handed.
class RecordingPayload : public Serializable {
 public:
  ResultCode serialize(SerializeDirection direction, std::uint8_t* buffer, std::size_t length, std::size_t*,
                       bool) override {
    // Counted before anything else, so a test can tell a refused container, with no call at all,
    // from one that delivered an empty payload.
    ++calls;
    // The bytes are copied because the buffer belongs to the caller and need not outlive this
    // call.
    if (direction == SerializeDirection::Read) seen.assign(buffer, buffer + length);
    return kResultOk;
  }
  Bytes seen;
  int calls = 0;
};

Bytes header(std::uint8_t compression, std::uint32_t storedSize) {
  Bytes bytes;
  // Byte 0 is the header's own size, 8, and byte 2 is 1 for a zlib stream or 0 for stored bytes.
  // The size field fills the last four bytes.
  putBytes(bytes, {8, 1, compression, 0xCC});
  putU32(bytes, storedSize);
  return bytes;
}

Bytes zlibStream(const Bytes& payload) {
  // compressBound gives the worst-case length. compress then replaces it with the real one, and
  // the resize cuts off the unused tail.
  uLongf length = compressBound(static_cast<uLong>(payload.size()));
  Bytes stream(length);
  compress(stream.data(), &length, payload.data(), static_cast<uLong>(payload.size()));
  stream.resize(length);
  return stream;
}

// The stored size is passed separately from the payload so that tests can make the field disagree
// with the stream.
Bytes compressedContainer(const Bytes& payload, std::uint32_t storedSize) {
  Bytes container = header(1, storedSize);
  const Bytes stream = zlibStream(payload);
  container.insert(container.end(), stream.begin(), stream.end());
  return container;
}

// The zero byte in the middle would cut the payload short if it were ever handled as a C string.
const Bytes kPayload = {'g', 'l', 'y', 'p', 'h', 's', 0, 1, 2, 3};

}  // namespace

TEST(PackedContainer, StoredPayloadIsHandedOverWhateverTheSizeField) {
  Bytes container = header(0, 9999);
  // The field claims 9999 bytes while ten follow. For stored payloads the length comes from the
  // container itself, not from this field.
  container.insert(container.end(), kPayload.begin(), kPayload.end());
  RecordingPayload object;
  EXPECT_EQ(unpackInto(object, container.data(), container.size()), kResultOk);
  EXPECT_EQ(object.seen, kPayload);
}

TEST(PackedContainer, CompressedPayloadUnpacksToItsBytes) {
  const Bytes container = compressedContainer(kPayload, static_cast<std::uint32_t>(kPayload.size()));
  RecordingPayload object;
  EXPECT_EQ(unpackInto(object, container.data(), container.size()), kResultOk);
  EXPECT_EQ(object.seen, kPayload);
}

TEST(PackedContainer, StreamShorterThanTheStoredSizeGivesTheActualLength) {
  // For compressed payloads the field is an upper limit: a stream that ends earlier is accepted
  // with the length it really had, while one that goes beyond it is refused.
  const Bytes container = compressedContainer(kPayload, 1000);
  RecordingPayload object;
  EXPECT_EQ(unpackInto(object, container.data(), container.size()), kResultOk);
  EXPECT_EQ(object.seen, kPayload);
}

TEST(PackedContainer, DamagedContainersFailWithoutCallingTheObject) {
  const std::uint32_t size = static_cast<std::uint32_t>(kPayload.size());
  Bytes corrupt = compressedContainer(kPayload, size);
  // Byte 8 is the first after the header, where the stream begins.
  corrupt[8] = 0x12;  // not a zlib header
  Bytes cutShort = compressedContainer(kPayload, size);
  // Six bytes remove the four-byte checksum that ends a zlib stream and two bytes of the
  // compressed data before it.
  cutShort.resize(cutShort.size() - 6);
  Bytes headerPastTheEnd = header(0, 0);
  // The container is only 8 bytes long, so a header size of 9 would place the payload beyond its
  // end.
  headerPastTheEnd[0] = 9;
  struct Case {
    const char* what;
    Bytes container;
    ResultCode expected;
  };
  const Case cases[] = {
      {"stream longer than the stored size", compressedContainer(kPayload, size - 1), kResultInvalidArg},
      {"corrupt stream", corrupt, kResultInvalidArg},
      {"stream cut short", cutShort, kResultInvalidArg},
      {"compressed with no stream", header(1, 10), kResultInvalidArg},
      {"shorter than its header", Bytes{8, 1, 0}, kResultInvalidArg},
      {"header size past the end", headerPastTheEnd, kResultInvalidArg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPayload object;
    EXPECT_EQ(unpackInto(object, c.container.data(), c.container.size()), c.expected);
    // The object must see nothing of a bad container, not even the part that unpacked before the
    // damage.
    EXPECT_EQ(object.calls, 0);
  }
}

TEST(PackedContainer, HugeStoredSizeDoesNotNeedAHugeBuffer) {
  // The field asks for almost 4 GiB for ten bytes of payload, so the unpacking has to follow the
  // stream instead of relying on the field for its result.
  const Bytes container = compressedContainer(kPayload, 0xFFFFFFFFu);
  RecordingPayload object;
  EXPECT_EQ(unpackInto(object, container.data(), container.size()), kResultOk);
  EXPECT_EQ(object.seen, kPayload);
}

TEST(PackedContainer, PackPayloadRoundTripsBothWays) {
  for (bool compress : {false, true}) {
    Bytes container;
    ASSERT_EQ(packPayload(kPayload.data(), kPayload.size(), compress, container), kResultOk);
    EXPECT_EQ(container[0], 8);
    EXPECT_EQ(container[1], 1);
    EXPECT_EQ(container[2], compress ? 1 : 0);
    // The field holds the unpacked length in both modes, so with compression it is not the length
    // of the stream.
    EXPECT_EQ(u32At(container, 4), kPayload.size());
    if (compress) {
      EXPECT_EQ(container[8], 0x78);  // zlib header
    }
    RecordingPayload object;
    ASSERT_EQ(unpackInto(object, container.data(), container.size()), kResultOk);
    EXPECT_EQ(object.seen, kPayload);
  }
}

TEST(PackedContainer, MissingFileFails) {
  RecordingPayload object;
  EXPECT_EQ(loadFromFile(object, "/nonexistent/glyphrain/none.tex"), kResultFail);
  EXPECT_EQ(object.calls, 0);
}

TEST(PackedContainer, FileIsReadWhole) {
  const auto path = std::filesystem::path(testing::TempDir()) / "container-test.tex";
  const Bytes container = compressedContainer(kPayload, static_cast<std::uint32_t>(kPayload.size()));
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read back. Binary mode keeps line-end translation from altering the bytes.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(container.data()), container.size());
  RecordingPayload object;
  EXPECT_EQ(loadFromFile(object, path.string().c_str()), kResultOk);
  EXPECT_EQ(object.seen, kPayload);
  std::filesystem::remove(path);
}

namespace {
// This is built from kPayload and used by the resource below, so the three must stay in this
// order: initialisation within a file runs from top to bottom.
const Bytes kResourceContainer = [] {
  Bytes container = header(0, 0);
  container.insert(container.end(), kPayload.begin(), kPayload.end());
  return container;
}();
[[maybe_unused]] const BuiltInResource kTestResource("CONTAINERTEST", kResourceContainer.data(),
                                                     kResourceContainer.size());
}  // namespace

TEST(PackedContainer, ResourceNamesMatchWithoutRegardToCase) {
  for (const char* name : {"CONTAINERTEST", "containertest", "ContainerTest"}) {
    RecordingPayload object;
    EXPECT_EQ(loadFromResource(object, name), kResultOk) << name;
    EXPECT_EQ(object.seen, kPayload) << name;
  }
  RecordingPayload object;
  // The name is one letter short, so a match on the beginning alone is not enough. A null name
  // fails too, and neither call may reach the object.
  EXPECT_EQ(loadFromResource(object, "CONTAINERTES"), kResultFail);
  EXPECT_EQ(loadFromResource(object, nullptr), kResultFail);
  EXPECT_EQ(object.calls, 0);
}
