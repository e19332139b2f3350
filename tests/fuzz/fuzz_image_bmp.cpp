// The image kit on BMP files (seeds in seeds/fuzz_image_bmp/).
#include "ImageFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzImageKit(data, size); }
