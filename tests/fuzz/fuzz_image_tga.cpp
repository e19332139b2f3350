// The image kit on TGA files (seeds in seeds/fuzz_image_tga/).
#include "ImageFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzImageKit(data, size); }
