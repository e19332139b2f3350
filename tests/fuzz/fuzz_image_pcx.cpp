// The image kit on PCX files (seeds in seeds/fuzz_image_pcx/).
#include "ImageFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzImageKit(data, size); }
