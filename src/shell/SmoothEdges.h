// Whether the picture is drawn with multisampled edges, and its glyph textures
// filtered from their smaller levels too: the stored "Smooth edges" setting,
// the number of an entry of smoothEdgesList(), and the rules that turn it and
// the renderer's name into decisions. Portable; GlContext_win.cpp asks it
// before it looks for a multisampled format, the effect before it uploads its
// glyph texture.
#pragma once
#include <string_view>

#include "shell/ChoiceTable.h"

inline constexpr int kSmoothEdgesOff = 0;
inline constexpr int kSmoothEdgesOn = 1;
inline constexpr int kSmoothEdgesAutomatic = 2;

// Where a smoothing is used: on any renderer, on none, or only on a hardware one.
enum class OnRenderers { Any, None, HardwareOnly };

struct EdgeSmoothing {
  OnRenderers multisampling;
  OnRenderers mipmaps;
};
using SmoothEdgesEntry = ListEntry<EdgeSmoothing>;

std::span<const SmoothEdgesEntry> smoothEdgesList();
extern const ChoiceTable kSmoothEdgesChoices;

// True for the renderers that draw in software (Mesa's llvmpipe, softpipe and
// software rasterizer, SwiftShader, the system's "GDI Generic"), named as
// GL_RENDERER names them, in any letter case.
bool isSoftwareRenderer(std::string_view renderer);

// Whether something used on `renderers` is used on this one (the glow's list uses it too).
bool usedOn(OnRenderers renderers, std::string_view renderer);

// "On" multisamples, "Off" does not; "Automatic", and any other stored value
// (a damaged or future one, read as the default), only on a hardware renderer,
// since on a software one every sample costs its own fill.
bool wantsMultisampling(int smoothEdges, std::string_view renderer);

// Trilinear filtering from smaller levels keeps far glyphs from shimmering.
// "On" has it on any renderer; otherwise only a hardware one, where it costs
// next to nothing: a software renderer works out and reads two levels for
// every pixel, which makes the flat glyphs about twice as costly on llvmpipe.
bool wantsMipmaps(int smoothEdges, std::string_view renderer);
