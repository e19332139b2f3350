// The image kit on PSD files (seeds in seeds/fuzz_image_psd/).
#include "ImageFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzImageKit(data, size); }
