/*
 * Walks the chunks of a PNG in memory, gathers header, palette and transparency into one Picture,
 * and streams the image data through zlib to a row sink. The inflater is created at the first
 * IDAT, which is also when the sink learns the size; from then on palette and transparency chunks
 * are refused, because rows already depend on them. Each row is inflated, unfiltered against its
 * predecessor, converted and handed on before the next begins. Success is reported only at IEND
 * with all rows delivered.
 */
#include "assets/PngRowReader.h"

#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "assets/ImageKit.h"

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around the data
constexpr std::uint32_t kLargestChunk = 0x7FFFFFFFu;

enum ColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool isType(const std::uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// The default stands for RGBA, since readHeader lets only the five standard colour types through.
int channelsOf(int colourType) {
  switch (colourType) {
    case kGrey: case kPalette: return 1;
    case kGreyAlpha: return 2;
    case kRgb: return 3;
    default: return 4;
  }
}

// The pairs the PNG standard allows; any other is left to the whole-image decoder.
bool isStandardDepth(int colourType, int depth) {
  switch (colourType) {
    case kGrey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb: case kGreyAlpha: case kRgba: return depth == 8 || depth == 16;
    default: return false;
  }
}

// Picks whichever neighbour lies closest to left + up - upLeft; ties go to left, then up, and that
// order must match the encoder's. With left 10, up 20 and upLeft 12 the estimate is 18, the
// distances are 8, 2 and 6, and the result is 20.
std::uint8_t paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = estimate > left ? estimate - left : left - estimate;
  const int toUp = estimate > up ? estimate - up : up - estimate;
  const int toUpLeft = estimate > upLeft ? estimate - upLeft : upLeft - estimate;
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes `filter` on `row` (without its filter byte) against `previous` (zeros above the first row).
bool unfilter(int filter, std::uint8_t* row, const std::uint8_t* previous, std::size_t bytes, std::size_t step) {
  switch (filter) {
    case 0: return true;
    // Starts at `step` because the first pixel has no left neighbour and stays as stored. The cast
    // keeps the sum modulo 256, as the filters require.
    case 1: for (std::size_t i = step; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - step]); return true;
    case 2: for (std::size_t i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + previous[i]); return true;
    case 3:
      for (std::size_t i = 0; i < bytes; ++i) {
        // An int holds the sum of both neighbours, so 255 + 255 halves to 255 without losing the
        // carry. `left` is read after it was itself restored, hence the forward order.
        const int left = i >= step ? row[i - step] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + ((left + previous[i]) >> 1));
      }
      return true;
    case 4:
      for (std::size_t i = 0; i < bytes; ++i) {
        const int left = i >= step ? row[i - step] : 0, upLeft = i >= step ? previous[i - step] : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, previous[i], upLeft));
      }
      return true;
    default: return false;
  }
}

struct Header {
  int width = 0, height = 0, depth = 0, colourType = 0;
  bool interlaced = false;
};

// What the chunks before the first IDAT told.
struct Picture {
  Header header;
  std::uint8_t palette[256][4] = {};
  int paletteEntries = 0;
  bool paletteAlpha = false;
  // A grey or RGB picture's tRNS: pixels of this colour are clear.
  bool colourKey = false;
  std::uint16_t key[3] = {};
};

// Turns one unfiltered row into B, G, R, A pixels.
void toBgra(const Picture& picture, const std::uint8_t* row, std::uint8_t* out) {
  const Header& h = picture.header;
  const int channels = channelsOf(h.colourType);
  const int depth = h.depth;
  auto sample = [&](int x, int channel) -> int {
    if (depth == 16) return row[(static_cast<std::size_t>(x) * channels + channel) * 2];  // the high byte
    if (depth == 8) return row[static_cast<std::size_t>(x) * channels + channel];
    const std::size_t bit = static_cast<std::size_t>(x) * depth;  // one channel below 8 bits
    // Pixels are packed from the high bits down. At depth 2, pixel 5 starts at bit 10: byte 1,
    // shifted right by 8 - 2 - 2 = 4, masked with 3.
    return (row[bit / 8] >> (8 - depth - static_cast<int>(bit % 8))) & ((1 << depth) - 1);
  };
  // Stretches the highest level to 255: 3 * 0x55 and 15 * 0x11 both give 0xFF.
  const int greyScale = depth == 1 ? 0xFF : depth == 2 ? 0x55 : depth == 4 ? 0x11 : 1;
  // The key as the 8-bit samples are compared with it: its low byte, spread like a grey level.
  std::uint8_t key8[3];
  for (int c = 0; c < 3; ++c) key8[c] = static_cast<std::uint8_t>((picture.key[c] & 0xFF) * greyScale);
  // At 16 bits the key is compared with both stored bytes of each sample, since the converted
  // values hold only the high byte and would also match neighbouring colours.
  auto keyed = [&](int x, int r, int g, int b) {
    if (h.colourType == kGrey)
      return depth == 16 ? (row[x * 2] << 8 | row[x * 2 + 1]) == picture.key[0] : r == key8[0];
    if (depth != 16) return r == key8[0] && g == key8[1] && b == key8[2];
    const std::uint8_t* p = row + static_cast<std::size_t>(x) * 6;
    return (p[0] << 8 | p[1]) == picture.key[0] && (p[2] << 8 | p[3]) == picture.key[1] &&
           (p[4] << 8 | p[5]) == picture.key[2];
  };
  for (int x = 0; x < h.width; ++x, out += 4) {
    int r, g, b, a = 255;
    switch (h.colourType) {
      case kGrey: r = g = b = sample(x, 0) * greyScale; break;
      case kGreyAlpha: r = g = b = sample(x, 0), a = sample(x, 1); break;
      case kRgb: r = sample(x, 0), g = sample(x, 1), b = sample(x, 2); break;
      case kRgba: r = sample(x, 0), g = sample(x, 1), b = sample(x, 2), a = sample(x, 3); break;
      default: {
        const int index = sample(x, 0);
        if (index < picture.paletteEntries) {
          const std::uint8_t* entry = picture.palette[index];
          r = entry[0], g = entry[1], b = entry[2], a = entry[3];
        } else {
          // Alpha keeps its initial 255 here, so such a pixel is opaque.
          r = g = b = 0;  // past the palette: black, as PNG decoders commonly draw it
        }
      }
    }
    // colourKey is set only for grey and RGB pictures, the two layouts keyed() can read.
    if (picture.colourKey && keyed(x, r, g, b)) a = 0;
    out[0] = static_cast<std::uint8_t>(b), out[1] = static_cast<std::uint8_t>(g);
    out[2] = static_cast<std::uint8_t>(r), out[3] = static_cast<std::uint8_t>(a);
  }
}

// Inflates the IDAT data as it comes and hands each finished row on.
class RowInflater {
 public:
  RowInflater(const Picture& picture, PngRowSink& sink) : picture_(picture), sink_(sink) {}
  // inflateEnd may run only on a stream that was initialised, and start() can return before that.
  ~RowInflater() {
    if (started_) inflateEnd(&stream_);
  }

  // Must return Read before feed() is called. A failed allocation or zlib setup is reported as
  // Stopped.
  PngRowResult start() {
    const Header& h = picture_.header;
    const std::uint64_t bits = std::uint64_t(h.width) * channelsOf(h.colourType) * h.depth;
    // Rounds up to whole bytes: ten 1-bit pixels take two.
    rowBytes_ = static_cast<std::size_t>((bits + 7) / 8);
    // The distance in bytes to the matching byte of the pixel on the left: 3 for 8-bit RGB, 8 for
    // 16-bit RGBA, and 1 when a pixel is smaller than a byte.
    step_ = h.depth * channelsOf(h.colourType) >= 8 ? static_cast<std::size_t>(h.depth * channelsOf(h.colourType) / 8) : 1;
    current_.reset(new (std::nothrow) std::uint8_t[rowBytes_ + 1]);
    // Zeroed, unlike the other buffers, because it serves as the row above the first one. The
    // extra byte in both row buffers holds the filter number.
    previous_.reset(new (std::nothrow) std::uint8_t[rowBytes_ + 1]());
    pixels_.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(h.width) * 4]);
    if (!current_ || !previous_ || !pixels_) return PngRowResult::Stopped;
    std::memset(&stream_, 0, sizeof stream_);
    // Raw deflate after a header read here: the Adler-32 check after the rows
    // costs a pass over every inflated byte and tells nothing the CRCs do not.
    if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) return PngRowResult::Stopped;
    started_ = true;
    return PngRowResult::Read;
  }

  bool done() const { return y_ == picture_.header.height; }

  // Feeds one IDAT chunk's data; Read while all is well.
  PngRowResult feed(const std::uint8_t* data, std::size_t size) {
    // Collects the two header bytes across calls, so a first chunk of zero or one byte just waits
    // for the next.
    for (; headerBytes_ < 2 && size > 0; ++data, --size) header_[headerBytes_++] = *data;
    if (headerBytes_ < 2) return PngRowResult::Read;
    // Deflate with a window of at most 32 KB, the header's own check, no preset dictionary.
    if ((header_[0] & 0x0F) != 8 || (header_[0] >> 4) > 7 || (header_[0] * 256 + header_[1]) % 31 != 0 ||
        (header_[1] & 0x20) != 0)
      return PngRowResult::Damaged;
    // zlib declares its input pointer without const but does not write through it. The chunk limit
    // of 0x7FFFFFFF keeps the size within uInt.
    stream_.next_in = const_cast<Bytef*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    // Runs until the rows are done or inflate can go no further without more input.
    while (!done()) {
      if (filled_ < rowBytes_ + 1) {
        if (ended_) return PngRowResult::Damaged;  // the stream ended before the last row
        stream_.next_out = current_.get() + filled_;
        stream_.avail_out = static_cast<uInt>(rowBytes_ + 1 - filled_);
        const int status = inflate(&stream_, Z_NO_FLUSH);
        // filled_ survives the call, so a row cut by a chunk boundary continues where it stopped.
        filled_ = rowBytes_ + 1 - stream_.avail_out;
        // The end of the stream may arrive together with the last bytes of a row, so it is only
        // noted here and the full row is still handed on below.
        if (status == Z_STREAM_END) ended_ = true;
        else if (status == Z_BUF_ERROR) break;  // no progress: wants the next chunk
        else if (status != Z_OK) return PngRowResult::Damaged;
      }
      if (filled_ == rowBytes_ + 1) {
        const PngRowResult handed = handRow();
        if (handed != PngRowResult::Read) return handed;
        if (ended_ && !done()) return PngRowResult::Damaged;
      }
    }
    return PngRowResult::Read;
  }

 private:
  PngRowResult handRow() {
    if (!unfilter(current_[0], current_.get() + 1, previous_.get() + 1, rowBytes_, step_)) return PngRowResult::Damaged;
    toBgra(picture_, current_.get() + 1, pixels_.get());
    // The pixel buffer is overwritten by the next row, so a sink must copy what it wants to keep.
    if (!sink_.row(y_, pixels_.get())) return PngRowResult::Stopped;
    ++y_;
    // The restored row becomes the reference for the next one, and the older buffer is reused for
    // input without copying.
    current_.swap(previous_);
    filled_ = 0;
    return PngRowResult::Read;
  }

  // Held by reference: the Picture and the sink must outlive this object. readPngRows declares its
  // Picture before the inflater, so it is destroyed after it.
  const Picture& picture_;
  PngRowSink& sink_;
  z_stream stream_{};
  bool started_ = false, ended_ = false;
  std::size_t rowBytes_ = 0, step_ = 1, filled_ = 0;
  std::uint8_t header_[2] = {};  // the zlib header, which may straddle two chunks
  int headerBytes_ = 0;
  int y_ = 0;
  std::unique_ptr<std::uint8_t[]> current_, previous_, pixels_;
};

PngRowResult readHeader(const std::uint8_t* data, std::uint32_t length, Header& header) {
  if (length != 13) return PngRowResult::Damaged;
  const std::uint32_t width = bigEndian32(data), height = bigEndian32(data + 4);
  // The upper limit also makes the casts to int below lossless.
  if (width == 0 || height == 0 || width > kLargestChunk || height > kLargestChunk) return PngRowResult::Damaged;
  header.width = static_cast<int>(width), header.height = static_cast<int>(height);
  header.depth = data[8], header.colourType = data[9];
  if (data[10] != 0 || data[11] != 0 || data[12] > 1) return PngRowResult::Damaged;
  header.interlaced = data[12] == 1;
  // Decided before the pixel limit, so an interlaced picture of any size goes to the other decoder
  // instead of being called damaged.
  if (header.interlaced || !isStandardDepth(header.colourType, header.depth)) return PngRowResult::NotStreamed;
  // Multiplied in 64 bits, as two 31-bit sides would overflow an int.
  if (std::uint64_t(width) * height > imagekit::kMaxPixels) return PngRowResult::Damaged;
  return PngRowResult::Read;
}

}  // namespace

bool hasPngSignature(const std::uint8_t* bytes, std::size_t size) {
  return bytes && size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

// Damage can show up after rows were handed on, so a caller must discard what its sink received
// unless the result is Read.
PngRowResult readPngRows(const std::uint8_t* bytes, std::size_t size, PngRowSink& sink) {
  if (!hasPngSignature(bytes, size)) return PngRowResult::Damaged;
  Picture picture;
  std::unique_ptr<RowInflater> inflater;
  bool seenHeader = false, seenPalette = false, seenTransparency = false;
  std::size_t at = sizeof kSignature;
  while (true) {
    // `at` never passes `size`, so the subtraction cannot wrap. The next check keeps this true by
    // requiring the whole chunk to fit.
    if (size - at < kChunkFrame) return PngRowResult::Damaged;  // ended without IEND
    const std::uint32_t length = bigEndian32(bytes + at);
    if (length > kLargestChunk || length > size - at - kChunkFrame) return PngRowResult::Damaged;
    const std::uint8_t* type = bytes + at + 4;
    const std::uint8_t* data = type + 4;
    // The CRC covers the four type bytes and the data but not the length field.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
    if (crc != bigEndian32(data + length)) return PngRowResult::Damaged;
    at += kChunkFrame + length;

    if (!seenHeader) {
      if (isType(type, "CgBI")) return PngRowResult::NotStreamed;  // the iPhone's variant
      if (!isType(type, "IHDR")) return PngRowResult::Damaged;
      const PngRowResult header = readHeader(data, length, picture.header);
      if (header != PngRowResult::Read) return header;
      seenHeader = true;
    } else if (isType(type, "IHDR")) {
      return PngRowResult::Damaged;
    } else if (isType(type, "PLTE")) {
      // At most 256 entries fit the table, and an existing inflater means image data has begun.
      if (inflater || seenPalette || length == 0 || length % 3 != 0 || length > 256 * 3) return PngRowResult::Damaged;
      picture.paletteEntries = static_cast<int>(length / 3);
      for (int i = 0; i < picture.paletteEntries; ++i) {
        std::memcpy(picture.palette[i], data + 3 * i, 3);
        picture.palette[i][3] = 255;
      }
      seenPalette = true;
    } else if (isType(type, "tRNS")) {
      if (inflater || seenTransparency) return PngRowResult::Damaged;
      const int colourType = picture.header.colourType;
      if (colourType == kGreyAlpha || colourType == kRgba) return PngRowResult::Damaged;
      if (colourType == kPalette) {
        if (!seenPalette || length > static_cast<std::uint32_t>(picture.paletteEntries)) return PngRowResult::Damaged;
        // Entries beyond the tRNS data keep the 255 set with the palette: 3 alpha bytes for 16
        // colours leave 13 opaque.
        for (std::uint32_t i = 0; i < length; ++i) picture.palette[i][3] = data[i];
        picture.paletteAlpha = true;
      } else {
        // Two bytes for each channel: 2 for grey, 6 for RGB.
        if (length != static_cast<std::uint32_t>(channelsOf(colourType)) * 2) return PngRowResult::Damaged;
        for (int c = 0; c < channelsOf(colourType); ++c) picture.key[c] = static_cast<std::uint16_t>(data[2 * c] << 8 | data[2 * c + 1]);
        picture.colourKey = true;
      }
      seenTransparency = true;
    } else if (isType(type, "IDAT")) {
      if (!inflater) {
        if (picture.header.colourType == kPalette && !seenPalette) return PngRowResult::Damaged;
        const Header& h = picture.header;
        const bool alpha = h.colourType == kGreyAlpha || h.colourType == kRgba || picture.paletteAlpha || picture.colourKey;
        // Called only now because the alpha answer depends on a tRNS chunk, which must come before
        // the first IDAT.
        if (!sink.begin(h.width, h.height, alpha)) return PngRowResult::Stopped;
        inflater = std::make_unique<RowInflater>(picture, sink);
        const PngRowResult started = inflater->start();
        if (started != PngRowResult::Read) return started;
      }
      // Once all rows are out, further IDAT chunks are skipped, though their length and CRC were
      // still checked above.
      if (!inflater->done()) {
        const PngRowResult fed = inflater->feed(data, length);
        if (fed != PngRowResult::Read) return fed;
      }
    } else if (isType(type, "IEND")) {
      return inflater && inflater->done() ? PngRowResult::Read : PngRowResult::Damaged;
    } else if (!(type[0] & 0x20)) {
      return PngRowResult::Damaged;  // a critical chunk this reader does not know
    }
  }
}
