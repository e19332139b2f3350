/*
 * Answers two yes-or-no questions, multisampling and mipmaps, from the stored setting and the
 * renderer's name. Each answer takes the setting's table entry, picks that smoothing's rule and
 * lets usedOn weigh it against the name. The same table supplies the choice list.
 */
#include "shell/SmoothEdges.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/ProductTexts.h"

namespace {
// The last pair is multisampling, then mipmaps; "Off" still keeps mipmaps on hardware renderers.
constexpr SmoothEdgesEntry kSmoothEdgesChoiceList[] = {
    {kSmoothEdgesOff, texts::kSmoothEdgesOffLabel.c_str(), 0, {OnRenderers::None, OnRenderers::HardwareOnly}},
    {kSmoothEdgesOn, texts::kSmoothEdgesOnLabel.c_str(), 1, {OnRenderers::Any, OnRenderers::Any}},
    {kSmoothEdgesAutomatic, texts::kSmoothEdgesAutomaticLabel.c_str(), 2,
     {OnRenderers::HardwareOnly, OnRenderers::HardwareOnly}},
};
static_assert(isWellFormedList(kSmoothEdgesChoiceList));

// Keep these in lower case: only the renderer's name is lowered before the search.
constexpr std::string_view kSoftwareRendererNames[] = {"llvmpipe", "softpipe", "software rasterizer", "swiftshader",
                                                       "gdi generic"};

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // Through unsigned char, because std::tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// A number the list does not have (a damaged or future one) is read as the default, "Automatic".
EdgeSmoothing smoothingOf(int smoothEdges) {
  return entryOr(smoothEdgesList(), smoothEdges, kSmoothEdgesAutomatic).data;
}
}  // namespace

bool usedOn(OnRenderers renderers, std::string_view renderer) {
  switch (renderers) {
    case OnRenderers::Any: return true;
    case OnRenderers::None: return false;
    case OnRenderers::HardwareOnly: return !isSoftwareRenderer(renderer);
  }
  // Reached only by a value outside the enumerators.
  return false;
}

std::span<const SmoothEdgesEntry> smoothEdgesList() { return kSmoothEdgesChoiceList; }
const ChoiceTable kSmoothEdgesChoices = choiceTableOf<kSmoothEdgesChoiceList>();

bool isSoftwareRenderer(std::string_view renderer) {
  const std::string lower = lowerCase(renderer);
  // A substring is enough, so "llvmpipe (LLVM, 256 bits)" matches; an empty name matches none and
  // counts as hardware.
  return std::any_of(std::begin(kSoftwareRendererNames), std::end(kSoftwareRendererNames),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

// For example, 2 on "llvmpipe" gives HardwareOnly, hence false.
bool wantsMultisampling(int smoothEdges, std::string_view renderer) {
  return usedOn(smoothingOf(smoothEdges).multisampling, renderer);
}

bool wantsMipmaps(int smoothEdges, std::string_view renderer) {
  return usedOn(smoothingOf(smoothEdges).mipmaps, renderer);
}
