// The growable arrays, names and their serialized block.
#include <gtest/gtest.h>

#include "AssetBytes.h"
#include "assets/GrowableArray.h"
#include "assets/NameString.h"

// An unset name writes only the three 32-bit header fields (capacity, grow, size) and no elements:
// 3 × 4 = 12 bytes. The grow field must be zero as well.
TEST(NameString, EmptyNameIsTwelveZeroBytes) {
  NameString name;
  EXPECT_EQ(measure(name), 12u);
  EXPECT_EQ(writeObject(name), Bytes(12, 0));
}

TEST(NameString, TwoCharacterNameBlock) {
  NameString name;
  ASSERT_EQ(name.set("ab"), kResultOk);
  // The stored size counts the terminating zero, so "ab" takes three bytes, and set leaves no
  // spare capacity behind.
  EXPECT_EQ(name.bytes().size(), 3);
  EXPECT_EQ(name.bytes().capacity(), 3);
  EXPECT_EQ(measure(name), 15u);
  Bytes expected;
  // Header order is capacity, grow, size, then the used bytes. A set name has a grow step of 1,
  // and the total is 12 + 3 = 15.
  putU32(expected, 3);
  putU32(expected, 1);
  putU32(expected, 3);
  putBytes(expected, {0x61, 0x62, 0x00});
  EXPECT_EQ(writeObject(name), expected);
}

TEST(NameString, NullTextGivesTheEmptyName) {
  NameString name;
  // Gives the name a buffer first, so that the null text below has something to release. Null is
  // accepted as a value, not reported as an error.
  ASSERT_EQ(name.set("abc"), kResultOk);
  ASSERT_EQ(name.set(static_cast<const char*>(nullptr)), kResultOk);
  EXPECT_EQ(name.bytes().capacity(), 0);
  EXPECT_EQ(name.bytes().data(), nullptr);
  EXPECT_EQ(name.text(), "");
}

TEST(NameString, NameWithoutTerminatorStaysInsideItsBytes) {
  Bytes block;
  putU32(block, 3);
  putU32(block, 1);
  putU32(block, 3);
  // All three counted bytes are characters and no zero follows. text() must therefore stop at the
  // stored size; searching for a terminator would run past the buffer.
  putBytes(block, {'x', 'y', 'z'});
  NameString name;
  ASSERT_EQ(readObject(name, block), kResultOk);
  EXPECT_EQ(name.text(), "xyz");
}

TEST(FloatArray, TwoElementsMeasureTwenty) {
  FloatArray array;
  ASSERT_EQ(array.setCount(2), kResultOk);
  // 12 header bytes plus 2 × 4 bytes of elements.
  EXPECT_EQ(measure(array), 20u);
}

TEST(FloatArray, AppendToFullArrayGrowsByTheGrowStep) {
  FloatArray array;
  // A default array grows by 4. The first append takes the capacity from 0 to 4, the next three
  // use up that room, and the fifth needs another step: 4 + 4 = 8.
  for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) ASSERT_EQ(array.append(v), kResultOk);
  ASSERT_EQ(array.capacity(), 4);
  ASSERT_EQ(array.append(5.0f), kResultOk);
  EXPECT_EQ(array.capacity(), 8);
  EXPECT_EQ(array.size(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i], static_cast<float>(i + 1));
}

TEST(FloatArray, AppendWithGrowZeroStillGrows) {
  // Adding a grow step of 0 to the capacity would leave no room for the element, so append has to
  // make room for at least one: capacity 0 becomes 1.
  FloatArray array(0);
  ASSERT_EQ(array.append(7.0f), kResultOk);
  EXPECT_EQ(array.size(), 1);
  EXPECT_EQ(array.capacity(), 1);
}

TEST(IndexArray, SetCapacityKeepsOrDropsAndCutsTheSize) {
  IndexArray array;
  ASSERT_EQ(array.setCount(4), kResultOk);
  // The values 10 to 13 tell their own index, so a lost or moved element shows up below.
  for (int i = 0; i < 4; ++i) array[i] = 10u + i;
  ASSERT_EQ(array.setCapacity(6, true), kResultOk);
  EXPECT_EQ(array.size(), 4);
  EXPECT_EQ(array[3], 13u);
  // Shrinking below the size cuts from the end: the elements at 0 and 1 stay, those at 2 and 3 go.
  ASSERT_EQ(array.setCapacity(2, true), kResultOk);
  EXPECT_EQ(array.size(), 2);
  EXPECT_EQ(array[1], 11u);
  // Capacity 0 gives up the storage even though keeping was asked for, and data() is null
  // afterwards.
  ASSERT_EQ(array.setCapacity(0, true), kResultOk);
  EXPECT_EQ(array.size(), 0);
  EXPECT_EQ(array.data(), nullptr);
}

TEST(IndexArray, RemoveAtMovesLaterElementsUp) {
  IndexArray array;
  for (std::uint32_t v : {1u, 2u, 3u, 4u}) ASSERT_EQ(array.append(v), kResultOk);
  // Takes out the value 2 at index 1. The elements behind it move one place toward the front and
  // keep their order.
  array.removeAt(1);
  ASSERT_EQ(array.size(), 3);
  EXPECT_EQ(array[0], 1u);
  EXPECT_EQ(array[1], 3u);
  EXPECT_EQ(array[2], 4u);
}

TEST(FloatArray, BlockRoundTripKeepsCapacityGrowAndElements) {
  FloatArray array;
  for (float v : {0.5f, -2.0f, 3.25f}) ASSERT_EQ(array.append(v), kResultOk);
  const Bytes block = writeObject(array);
  // Only the three used elements are written, although the capacity is 4. The unused slot is known
  // from the header alone and takes no bytes in the block.
  ASSERT_EQ(block.size(), 12u + 3 * 4);
  EXPECT_EQ(u32At(block, 0), 4u);  // capacity
  EXPECT_EQ(u32At(block, 4), 4u);  // grow
  EXPECT_EQ(u32At(block, 8), 3u);  // size

  FloatArray copy;
  std::size_t counted = 0;
  ASSERT_EQ(readObject(copy, block, &counted), kResultOk);
  EXPECT_EQ(counted, block.size());
  // The capacity comes back from the header as 4; it is not trimmed to the three elements read.
  EXPECT_EQ(copy.capacity(), 4);
  ASSERT_EQ(copy.size(), 3);
  EXPECT_EQ(copy[2], 3.25f);
}

TEST(FloatArray, CopyFromMakesAnEqualArray) {
  FloatArray source, copy;
  for (float v : {1.0f, 2.0f}) ASSERT_EQ(source.append(v), kResultOk);
  ASSERT_EQ(copy.copyFrom(source), kResultOk);
  // Comparing the written blocks checks capacity, grow step, size and elements in one go.
  EXPECT_EQ(writeObject(copy), writeObject(source));
}

TEST(FloatArray, CopyFromAnArrayThatCannotBeWrittenFails) {
  FloatArray source, copy;
  ASSERT_EQ(source.setCapacity(8, false), kResultOk);  // 32 spare bytes: more than a block may hold
  // copyFrom is bound by the limit of the serialized block, so a caller that reserves room ahead
  // must check its result. With 4-byte floats the 12 bytes allowed are three unused slots.
  EXPECT_EQ(copy.copyFrom(source), kResultFail);
}

TEST(PointerArray, HasNoSerializedForm) {
  PointerArray<int> array;
  std::size_t counted = 0;
  // Addresses mean nothing once written out, so the pointer array answers "not implemented"
  // instead of the plain failure the other arrays give for a bad block.
  EXPECT_EQ(array.serialize(SerializeDirection::Write, nullptr, 0, &counted, true), kResultNotImpl);
}

// Damaged blocks are refused and leave the array as it was.
TEST(FloatArray, DamagedBlocksAreRefused) {
  struct Case {
    const char* what;
    std::uint32_t capacity, grow, size;
    std::size_t elementBytes;
  };
  // Each row breaks one rule. Two elements do not fit a capacity of 1; four floats need 16 bytes
  // and 8 are there; capacity 5 with one element leaves 4 × 4 = 16 unused bytes, over the limit of
  // 12; 0x80000000 turns negative as a signed 32-bit count.
  const Case cases[] = {
      {"size above capacity", 1, 4, 2, 8},
      {"elements past the end", 4, 4, 4, 8},
      {"spare capacity beyond the block header", 5, 4, 1, 4},
      {"capacity beyond 32 bits signed", 0x80000000u, 4, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes block;
    putU32(block, c.capacity);
    putU32(block, c.grow);
    putU32(block, c.size);
    block.resize(block.size() + c.elementBytes, 0x11);
    FloatArray array;
    // The array holds a known element before the read, so a reader that changed it before
    // finishing its checks would be caught.
    ASSERT_EQ(array.append(9.0f), kResultOk);
    EXPECT_EQ(readObject(array, block), kResultFail);
    ASSERT_EQ(array.size(), 1);
    EXPECT_EQ(array[0], 9.0f);
  }
}

TEST(ByteArray, SpareCapacityUpToTheHeaderSizeRoundTrips) {
  // No spare bytes, exactly the 12 that are allowed, and one more than that.
  for (std::int32_t spare : {0, 12, 13}) {
    ByteArray array;
    // The capacity is set before the append, so the one element goes into room already there and
    // leaves exactly the wanted number of spare bytes.
    ASSERT_EQ(array.setCapacity(1 + spare, false), kResultOk);
    ASSERT_EQ(array.append(0x5A), kResultOk);
    Bytes block(measure(array));
    const ResultCode written = array.serialize(SerializeDirection::Write, block.data(), block.size(), nullptr, false);
    if (spare > 12) {
      EXPECT_EQ(written, kResultFail) << "nothing is written that could not be read back";
      continue;
    }
    ASSERT_EQ(written, kResultOk) << spare;
    ByteArray copy;
    ASSERT_EQ(readObject(copy, block), kResultOk) << spare;
    EXPECT_EQ(copy.capacity(), 1 + spare);
    EXPECT_EQ(copy[0], 0x5A);
  }
}

TEST(FloatArray, ShortHeaderIsRefused) {
  // Tries each length from an empty block to 11 bytes, one short of a whole header.
  for (std::size_t length = 0; length < 12; ++length) {
    Bytes block(length, 0);
    FloatArray array;
    EXPECT_EQ(readObject(array, block), kResultFail) << length;
  }
}

TEST(FloatArray, WritingIntoTooSmallBufferFails) {
  FloatArray array;
  ASSERT_EQ(array.setCount(2), kResultOk);
  // One byte less than the 12 + 8 = 20 that the two elements need.
  Bytes buffer(19);
  EXPECT_EQ(array.serialize(SerializeDirection::Write, buffer.data(), buffer.size(), nullptr, false), kResultFail);
}

TEST(FloatArray, ReadingZeroCapacityBlockEmptiesTheArray) {
  FloatArray array;
  ASSERT_EQ(array.setCount(3), kResultOk);
  // Reading replaces the old content; the three elements held before do not survive an empty
  // block.
  ASSERT_EQ(readObject(array, Bytes(12, 0)), kResultOk);
  EXPECT_EQ(array.capacity(), 0);
  EXPECT_EQ(array.size(), 0);
}
