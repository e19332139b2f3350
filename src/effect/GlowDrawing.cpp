// The glow of one view: its bright pass (the streams' heads with their
// sparks, the start-up message and the logo, in their own colours) drawn small
// before the view, blurred, and added back over the view once it is drawn.
// On a view the glow does not reach, the frame is left exactly as it is.
#include <algorithm>

#include "base/OpenGL.h"
#include "effect/BackgroundVeil.h"
#include "effect/GlyphRainEffect.h"

void GlyphRainEffect::setUpGlow(std::string_view renderer) {
  glowStrength = glowStrengthFor(settings.glow, renderer);
  glowLook = glowLookOf(glowStrength);
  glowTaps = GlowBlurTaps{};
  glowTarget.forgetTextures();  // they belonged to the old context
}

const GlyphRainEffect::GlowBlurTaps& GlyphRainEffect::glowTapsFor(int rows) {
  if (glowTaps.rows != rows) {
    const float sigma = glowLook.sigmaShare * static_cast<float>(rows);
    glowTaps.rows = rows;
    glowTaps.across = gaussianBlurTaps(sigma);
    glowTaps.up = gaussianBlurTaps(sigma, glowLook.gain);
    glowTaps.reach = std::max(blurReach(glowTaps.across), blurReach(glowTaps.up));
  }
  return glowTaps;
}

bool GlyphRainEffect::drawGlowSource(bool withOverlays) {
  if (glowStrength == GlowStrength::None) return false;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GlowView view{viewport[0], viewport[1], viewport[2], viewport[3]};
  const GlowBlurTaps& taps = glowTapsFor(glowTargetRows(view.height, glowLook.targetRows));
  const GlowTargetSize size = glowTargetSize(view.width, view.height, glowLook.targetRows, taps.reach);
  // The veil keeps the old picture, corner and all: the corner is put back
  // before the veil goes over it.
  const bool keepsPicture = settings.hallucinogenic != 0;
  if (keepsPicture && !glowTarget.keepFrameUnder(view, size)) return false;
  if (!glowTarget.beginSource(view, size)) return false;
  drawFlatGlyphs(GlyphSelection::Heads);
  drawSolidGlyphs(GlyphSelection::Heads);
  if (withOverlays) {
    drawIntroMessage();
    (void)drawLogo(logo);
  }
  glowTarget.blurAndEndSource(taps.across, taps.up);
  if (keepsPicture) glowTarget.restoreFrameUnder();
  return true;
}

void GlyphRainEffect::addGlow() {
  // Under the veil a light that stays put is added again every frame and
  // fades by the veil's share: added at that share, it settles where it
  // would stand without the veil, and moving lights leave glowing trails.
  const float share = glowLook.addedShare * (settings.hallucinogenic ? kVeilOpacity : 1.0f);
  glowTarget.addOverView(share);
}
