// Whether the picture is drawn with multisampled edges: the stored "Smooth
// edges" setting, its values the indexes of the screen options page's list,
// and the rule that turns it and the renderer's name into a decision.
// Portable; GlContext_win.cpp asks it before it looks for a multisampled format.
#pragma once
#include <string_view>

inline constexpr int kSmoothEdgesOff = 0;
inline constexpr int kSmoothEdgesOn = 1;
inline constexpr int kSmoothEdgesAutomatic = 2;

// True for the renderers that draw in software (Mesa's llvmpipe, softpipe and
// software rasterizer, SwiftShader, the system's "GDI Generic"), named as
// GL_RENDERER names them, in any letter case.
bool isSoftwareRenderer(std::string_view renderer);

// "On" multisamples, "Off" does not; "Automatic", and any other stored value
// (a damaged or future one, read as the default), only on a hardware renderer,
// since on a software one every sample costs its own fill.
bool wantsMultisampling(int smoothEdges, std::string_view renderer);
