// The picture cutter on pictures of any grid and content: the input's first
// bytes choose a picture (cell sizes, an off-grid remainder, an alpha channel,
// which way its rows run) whose pixels are the rest of the input, written as
// an uncompressed TGA file and loaded as the "Picture..." set loads it; or,
// with its low bit clear, the rest of the input is the file itself. A loaded
// picture is a 4-byte texture of power-of-two sides within the texel limit;
// anything else leaves the texture empty, and a picture off the 16 x 6 grid is
// always refused as such, with its size.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/GlyphPicture.h"

namespace {

// One file for the whole run, on a memory file system where there is one.
const std::string& picturePath() {
  static const std::string path = [] {
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
    std::string name = folder + "/fuzz_glyph_picture-XXXXXX";
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) std::abort();
    close(descriptor);
    std::atexit([] { unlink(picturePath().c_str()); });
    return name;
  }();
  return path;
}

bool isPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// An uncompressed true-colour TGA of width x height, its pixels taken in turn
// from `fill` (zeros when it is empty).
std::vector<std::uint8_t> tgaFile(int width, int height, bool alpha, bool topFirst, const std::uint8_t* fill,
                                  std::size_t fillSize) {
  const int bytesPerPixel = alpha ? 4 : 3;
  std::vector<std::uint8_t> file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                                    static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8),
                                    static_cast<std::uint8_t>(bytesPerPixel * 8),
                                    static_cast<std::uint8_t>((alpha ? 8 : 0) | (topFirst ? 0x20 : 0))};
  const std::size_t pixelBytes = static_cast<std::size_t>(width) * height * bytesPerPixel;
  for (std::size_t i = 0; i < pixelBytes; ++i) file.push_back(fillSize ? fill[i % fillSize] : 0);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint8_t flags = data[0];
  const bool synthetic = flags & 1;
  int width = 0, height = 0;
  std::vector<std::uint8_t> file;
  if (synthetic) {
    const bool offGrid = flags & 2;
    width = kGlyphPictureColumns * (1 + data[1] % 12) + (offGrid ? data[3] % kGlyphPictureColumns : 0);
    height = kGlyphPictureRows * (1 + data[2] % 12) + (offGrid ? (data[3] >> 4) % kGlyphPictureRows : 0);
    file = tgaFile(width, height, flags & 4, flags & 8, data + 4, size - 4);
  } else {
    file.assign(data + 1, data + size);
  }
  std::FILE* out = std::fopen(picturePath().c_str(), "wb");
  if (!out) std::abort();
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  if (std::fclose(out) != 0 || !written) std::abort();

  Texture texture;
  const GlyphPictureLoad load = loadGlyphPicture(picturePath().c_str(), texture);
  const GlyphPictureResult result = load.result;
  if (result == GlyphPictureResult::Loaded) {
    if (!texture.hasPixels() || texture.bytesPerPixel() != 4 || !isPowerOfTwo(texture.width()) ||
        !isPowerOfTwo(texture.height()) ||
        std::uint64_t(texture.width()) * std::uint64_t(texture.height()) > kLargestGlyphPictureTexels ||
        texture.pixelBytes() != static_cast<std::size_t>(texture.width()) * texture.height() * 4)
      std::abort();
  } else if (texture.hasPixels() || texture.width() != 0 || texture.height() != 0) {
    std::abort();
  }
  if (synthetic) {
    const bool onGrid = width % kGlyphPictureColumns == 0 && height % kGlyphPictureRows == 0;
    if ((result == GlyphPictureResult::OffGrid) == onGrid) std::abort();
    if (load.width != width || load.height != height) std::abort();  // the header's size, as refusals name it
  }
  return 0;
}
