// The PNG row reader: every colour type and depth gives the very pixels the
// whole-image decoder gives, row by row; damaged files are refused and
// interlaced ones left to the whole-image decoder.
#include "assets/PngRowReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "PngFixtures.h"
#include "assets/ImageKit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gathers the rows into one picture. begin() must come before row(), as it sizes the buffer; it
// does not reset the row count, so each read needs a fresh sink.
struct CollectingSink : PngRowSink {
  int width = 0, height = 0, rows = 0;
  bool alpha = false;
  Bytes pixels;
  bool begin(int w, int h, bool alphaChannel) override {
    width = w, height = h, alpha = alphaChannel;
    pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return true;
  }
  bool row(int y, const std::uint8_t* bgra) override {
    // The rows counted so far are the next row's number, so a skipped, repeated or out-of-order
    // row fails here.
    EXPECT_EQ(y, rows);
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width * 4, bgra, static_cast<std::size_t>(width) * 4);
    ++rows;
    return true;
  }
};

PngRowResult read(const Bytes& file, CollectingSink& sink) { return readPngRows(file.data(), file.size(), sink); }

// The byte offset of the first chunk of `type`.
std::size_t chunkAt(const Bytes& file, const char* type) {
  // Chunks start after the 8-byte signature, and the walk needs a whole length and type to look
  // at.
  for (std::size_t at = 8; at + 8 <= file.size();) {
    if (std::memcmp(file.data() + at + 4, type, 4) == 0) return at;
    // The 12 bytes are length, type and CRC: a chunk with 97 bytes of data puts the next one 109
    // further on.
    at += 12 + (std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 | std::size_t{file[at + 2]} << 8 | file[at + 3]);
  }
  ADD_FAILURE() << "no " << type;
  return 0;
}

// The chunk at `at` with its CRC made right again after a change to its data.
void fixCrc(Bytes& file, std::size_t at) {
  // The length is read back from the file, so the change before this call must leave those four
  // bytes intact.
  const std::size_t length = std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 |
                             std::size_t{file[at + 2]} << 8 | file[at + 3];
  const Bytes chunk = pngChunk(std::string(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                           file.begin() + static_cast<std::ptrdiff_t>(at + 8)).c_str(),
                               Bytes(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                     file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length)));
  // The rebuilt chunk is exactly as long as the old one, so it is written over it and later
  // offsets still hold.
  std::copy(chunk.begin(), chunk.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

TEST(PngRowReader, EveryColourTypeAndDepthGivesTheWholeImageDecodersPixels) {
  const PngKind kinds[] = {
      {0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {0, 2, true}, {0, 8, true}, {0, 16, true},
      {2, 8}, {2, 16}, {2, 8, true}, {2, 16, true},
      {3, 1}, {3, 2}, {3, 4}, {3, 8}, {3, 2, true}, {3, 8, true},
      {4, 8}, {4, 16},
      {6, 8}, {6, 16},
  };
  // Odd widths leave part of the last byte of a low-depth row unused.
  const int sizes[][2] = {{1, 1}, {13, 7}, {64, 30}};
  // Every case has its own seed, so the pictures differ yet come out the same on each run.
  unsigned seed = 1;
  for (const PngKind& kind : kinds)
    for (const auto& size : sizes) {
      PngFile png = PngFile::random(size[0], size[1], kind, seed++);
      // The seed has already moved on here: the first file sees 2, the second 3. With three sizes
      // a kind, the one-byte chunks fall on the 13 x 7 picture of every kind.
      png.idatBytes = seed % 3 == 0 ? 1 : 97;  // chunks of one byte split even the zlib header
      const Bytes file = png.encode();
      const imagekit::KitBitmap whole = imagekit::decodeMemory(file.data(), file.size());
      CollectingSink sink;
      // A read that fails ends the test, as comparing a partly filled picture would only add
      // noise.
      ASSERT_EQ(read(file, sink), PngRowResult::Read)
          << "type " << kind.colourType << " depth " << kind.depth << " " << size[0] << " x " << size[1];
      EXPECT_EQ(sink.rows, size[1]);
      EXPECT_EQ(sink.alpha, whole.hasAlpha) << "type " << kind.colourType << " depth " << kind.depth;
      // The whole-image decoder supplies the expected pixels, so both sides must use the same BGRA
      // order and treat transparency alike.
      EXPECT_EQ(sink.pixels, whole.pixels) << "type " << kind.colourType << " depth " << kind.depth << " " << size[0]
                                           << " x " << size[1];
    }
}

TEST(PngRowReader, DamagedFilesAreRefusedAndInterlacedOnesLeftToTheWholeImageDecoder) {
  // A filtered row is 1 + 32 * 3 = 97 bytes and there are 12. Random samples hardly compress, so
  // the data fills several chunks and the first holds its full 97 bytes, which the CRC case below
  // counts on.
  PngFile picture = PngFile::random(32, 12, {2, 8}, 7);
  const Bytes good = picture.encode();
  CollectingSink check;
  // The undamaged file must read, or the refusals below would prove nothing.
  ASSERT_EQ(read(good, check), PngRowResult::Read);

  // Each change works on its own copy of the good file, so no case carries another's damage.
  auto changed = [&](auto change) {
    Bytes file = good;
    change(file);
    return file;
  };
  const std::size_t idat = chunkAt(good, "IDAT"), iend = chunkAt(good, "IEND");
  Bytes withoutPalette = PngFile::random(32, 12, {3, 8}, 3).encode();
  // The chunk removed is 12 bytes of framing and 600 of palette, for random()'s 200 entries of
  // three bytes.
  withoutPalette.erase(withoutPalette.begin() + static_cast<std::ptrdiff_t>(chunkAt(withoutPalette, "PLTE")),
                       withoutPalette.begin() + static_cast<std::ptrdiff_t>(chunkAt(withoutPalette, "PLTE") + 12 + 600));
  // One IDAT chunk, then cut to half its compressed data (with a CRC that fits).
  PngFile whole = PngFile::random(32, 12, {2, 8}, 9);
  // The limit is far above the compressed size, so all the data lands in one chunk.
  whole.idatBytes = 1 << 20;
  const Bytes oneIdat = whole.encode();
  const std::size_t onlyIdat = chunkAt(oneIdat, "IDAT");
  // Leaves out the chunk's length and type in front, and its CRC and the 12-byte IEND behind.
  const Bytes packed(oneIdat.begin() + static_cast<std::ptrdiff_t>(onlyIdat + 8),
                     oneIdat.end() - static_cast<std::ptrdiff_t>(4 + 12));
  Bytes shortData(oneIdat.begin(), oneIdat.begin() + static_cast<std::ptrdiff_t>(onlyIdat));
  // pngChunk gives the halved data a right length and CRC, so only the missing rows are left to
  // refuse.
  for (const Bytes& chunk : {pngChunk("IDAT", Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2))),
                             pngChunk("IEND", {})})
    shortData.insert(shortData.end(), chunk.begin(), chunk.end());
  PngFile unknownFilter = picture;
  // PNG defines filters 0 to 4, so 5 is the first unknown one.
  unknownFilter.firstRowFilter = 5;
  const Bytes badFilter = unknownFilter.encode();
  PngFile interlacedPicture = picture;
  interlacedPicture.interlaced = true;

  // Offsets into the first IDAT count from its length field: data begins at 8, and 12 + 97 - 1 is
  // the last byte of the CRC.
  const struct {
    const char* what;
    Bytes file;
    PngRowResult expected;
  } cases[] = {
      {"no signature", changed([](Bytes& f) { f[1] = 'Q'; }), PngRowResult::Damaged},
      {"a CRC off by one", changed([&](Bytes& f) { f[idat + 12 + 97 - 1] ^= 1; }), PngRowResult::Damaged},
      {"a chunk longer than the file", changed([&](Bytes& f) { f[idat] = 0x7F; }), PngRowResult::Damaged},
      {"a length past 2^31", changed([&](Bytes& f) { f[idat] = 0xFF; }), PngRowResult::Damaged},
      {"no IEND", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(iend)), PngRowResult::Damaged},
      {"cut inside a chunk", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(idat + 40)),
       PngRowResult::Damaged},
      {"too little image data", shortData, PngRowResult::Damaged},
      {"a zlib header that is not deflate's",
       changed([&](Bytes& f) {
         // The low four bits of the first zlib byte name the method, 8 for deflate. The CRC is
         // made right afterwards so that it is not the reason for the refusal.
         f[idat + 8] = 0x79;  // method 9
         fixCrc(f, idat);
       }),
       PngRowResult::Damaged},
      {"a zlib header that fails its own check",
       changed([&](Bytes& f) {
         // The two header bytes, read as one number, must divide by 31. At level 6 they are
         // 0x789C, 31 * 996, and flipping the last bit leaves a remainder of 1.
         f[idat + 9] ^= 1;
         fixCrc(f, idat);
       }),
       PngRowResult::Damaged},
      {"an unknown filter", badFilter, PngRowResult::Damaged},
      {"a palette picture without PLTE", withoutPalette, PngRowResult::Damaged},
      {"IHDR not first", changed([](Bytes& f) { std::memcpy(f.data() + 12, "IHDX", 4); }), PngRowResult::Damaged},
      {"an unknown critical chunk",
       changed([&](Bytes& f) {
         // A capital first letter marks a chunk as critical, so a reader may not skip it as it may
         // the tEXt chunk.
         const Bytes chunk = pngChunk("QQQQ", {1, 2});
         f.insert(f.begin() + static_cast<std::ptrdiff_t>(idat), chunk.begin(), chunk.end());
       }),
       PngRowResult::Damaged},
      {"interlaced", interlacedPicture.encode(), PngRowResult::NotStreamed},
  };
  for (const auto& c : cases) {
    CollectingSink sink;
    EXPECT_EQ(read(c.file, sink), c.expected) << c.what;
  }
}

TEST(PngRowReader, ASinkThatSaysNoStopsTheRead) {
  struct Refusing : CollectingSink {
    // The base class stores and counts the row before y is tested, so the refused row is counted
    // too.
    bool row(int y, const std::uint8_t* bgra) override { return CollectingSink::row(y, bgra) && y < 2; }
  } sink;
  const Bytes file = PngFile::random(16, 6, {6, 8}, 5).encode();
  EXPECT_EQ(readPngRows(file.data(), file.size(), sink), PngRowResult::Stopped);
  // Rows 0 and 1 are accepted and row 2 refused, which makes three; a higher count would mean that
  // rows still came after the refusal.
  EXPECT_EQ(sink.rows, 3);
}
