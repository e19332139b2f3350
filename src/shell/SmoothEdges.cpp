#include "shell/SmoothEdges.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {
constexpr std::string_view kSoftwareRendererNames[] = {"llvmpipe", "softpipe", "software rasterizer", "swiftshader",
                                                       "gdi generic"};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}
}  // namespace

bool isSoftwareRenderer(std::string_view renderer) {
  const std::string lower = lowerCase(renderer);
  return std::any_of(std::begin(kSoftwareRendererNames), std::end(kSoftwareRendererNames),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

bool wantsMultisampling(int smoothEdges, std::string_view renderer) {
  if (smoothEdges == kSmoothEdgesOn) return true;
  if (smoothEdges == kSmoothEdgesOff) return false;
  return !isSoftwareRenderer(renderer);
}

bool wantsMipmaps(int smoothEdges, std::string_view renderer) {
  return smoothEdges == kSmoothEdgesOn || !isSoftwareRenderer(renderer);
}
