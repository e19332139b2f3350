// Glow: the soft light that bright heads, sparks, the message and the logo
// give off, in their own colours. This part decides, without OpenGL, whether
// and how strongly a run glows and what each strength looks like;
// GlowDrawing.cpp draws it through render/GlowTarget.h.
#pragma once
#include <string_view>

#include "shell/ChoiceTable.h"
#include "shell/SmoothEdges.h"

// The stored "Glow" setting: the number of an entry of glowList().
inline constexpr int kGlowOff = 0;
inline constexpr int kGlowSoft = 1;
inline constexpr int kGlowStrong = 2;
inline constexpr int kGlowAutomatic = 3;

enum class GlowStrength { None, Soft, Strong };

// What an entry of the list asks for: a strength, on the renderers it names
// (none elsewhere).
struct GlowChoice {
  GlowStrength strength;
  OnRenderers renderers;
};
using GlowEntry = ListEntry<GlowChoice>;

std::span<const GlowEntry> glowList();
extern const ChoiceTable kGlowChoices;

// "Off" never glows, "Soft" and "Strong" glow on any renderer; "Automatic",
// and any other stored value (a damaged or future one, read as the default),
// glows softly on a graphics card's renderer and not on a software one
// (shell/SmoothEdges.h), where the extra passes cost a good share of a frame.
GlowStrength glowStrengthFor(int glow, std::string_view renderer);

// How a strength looks: the bright pass drawn into a target `targetRows`
// high (or the view's height, where that is less), blurred across and then up
// with a Gaussian whose sigma is `sigmaShare` of the target's height, so that
// the light spreads over the same share of the view at every size, on every
// monitor and in the preview; the second pass weighted to `gain` in all, and
// the result added back over the view at `addedShare`.
struct GlowLook {
  int targetRows;
  float sigmaShare;
  float gain;
  float addedShare;
};
GlowLook glowLookOf(GlowStrength strength);
