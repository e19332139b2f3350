/*
 * Draws the glow in a corner of the frame and carries it between passes in a texture. beginSource
 * clears the corner and pushes the OpenGL state; the caller draws the bright parts;
 * blurAndEndSource blurs them and pops that state, so it must follow each successful beginSource.
 * addOverView then stretches the result over the view. A separate texture, with its own record of
 * view and size, holds the frame that keepFrameUnder saved and restoreFrameUnder puts back.
 */
#include "render/GlowTarget.h"

#include "base/OpenGL.h"

namespace {
// Empties the error queue so that a later check sees only its own errors. The limit of 16 ends the
// loop even if glGetError keeps reporting one.
void discardOlderGlErrors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// Rounds 300 up to 512; a power of two stays as it is. The bound keeps the doubling from
// overflowing an int.
int powerOfTwoAtLeast(int side) {
  int power = 1;
  while (power < side && power < (1 << 30)) power *= 2;
  return power;
}

// A quad over [left, right] × [bottom, top] of the current 2D pass, with the
// texture's [s0, s1] × [t0, t1] on it.
void texturedQuad(float left, float bottom, float right, float top, float s0, float t0, float s1, float t1) {
  glTexCoord2f(s0, t0);
  glVertex2f(left, bottom);
  glTexCoord2f(s1, t0);
  glVertex2f(right, bottom);
  glTexCoord2f(s1, t1);
  glVertex2f(right, top);
  glTexCoord2f(s0, t1);
  glVertex2f(left, top);
}
}  // namespace

bool GlowTarget::Canvas::ensure(int paddedWidth, int paddedHeight, bool filtered) {
  // A texture that is already large enough is reused, and `filtered` then has no effect.
  if (name != 0 && width >= paddedWidth && height >= paddedHeight) return true;
  // Neither side shrinks: a 512 × 256 texture asked for 300 × 400 becomes 512 × 512, so views of
  // different shapes can share it without remaking it each time.
  const int newWidth = powerOfTwoAtLeast(paddedWidth > width ? paddedWidth : width);
  const int newHeight = powerOfTwoAtLeast(paddedHeight > height ? paddedHeight : height);
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  // Tested before release, so a size over the limit leaves the old texture usable.
  if (limit > 0 && (newWidth > limit || newHeight > limit)) return false;
  release();
  discardOlderGlErrors();
  GLuint made = 0;
  glGenTextures(1, &made);
  glBindTexture(GL_TEXTURE_2D, made);
  const GLfloat filter = filtered ? GL_LINEAR : GL_NEAREST;
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  const std::vector<unsigned char> black(static_cast<std::size_t>(newWidth) * newHeight * 4, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, newWidth, newHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
  // The old texture is already gone here, so the canvas stays empty with name 0 and the next call
  // tries again.
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &made);
    return false;
  }
  name = made;
  width = newWidth;
  height = newHeight;
  return true;
}

void GlowTarget::Canvas::release() {
  if (name != 0) {
    const GLuint old = name;
    glDeleteTextures(1, &old);
  }
  name = 0;
  width = 0;
  height = 0;
}

bool GlowTarget::fits(const GlowView& view, const GlowTargetSize& size) {
  return size.width > 0 && size.height > 0 && size.paddedWidth() <= view.width &&
         size.paddedHeight() <= view.height;
}

void GlowTarget::copyCorner(const Canvas& into, const GlowView& view, const GlowTargetSize& size) {
  glBindTexture(GL_TEXTURE_2D, into.name);
  // Reads the frame's pixels into the texture's lower left part; the texture may be larger, so
  // readers must scale their coordinates by its real sides.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, view.x, view.y, size.paddedWidth(), size.paddedHeight());
}

bool GlowTarget::keepFrameUnder(const GlowView& view, const GlowTargetSize& size) {
  // The fit is tested first, so a view that is too small makes no texture.
  if (!fits(view, size) || !under_.ensure(size.paddedWidth(), size.paddedHeight(), false)) return false;
  underView_ = view;
  underSize_ = size;
  copyCorner(under_, view, size);
  return true;
}

void GlowTarget::restoreFrameUnder() {
  if (under_.name == 0) return;
  const int width = underSize_.paddedWidth();
  const int height = underSize_.paddedHeight();
  // begin2D saves neither viewport nor scissor, so they are pushed here around it.
  glPushAttrib(GL_VIEWPORT_BIT | GL_SCISSOR_BIT);
  glViewport(underView_.x, underView_.y, width, height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(underView_.x, underView_.y, width, height);
  gl_.begin2D(static_cast<float>(width), static_cast<float>(height));
  // begin2D has turned on additive blending, which would add the kept pixels to the frame instead
  // of replacing it.
  gl_.setEnabled(GL_BLEND, false);
  // Generated coordinates would override those given with the quad. end2D restores these flags, as
  // they are among the enable bits.
  gl_.setEnabled(GL_TEXTURE_GEN_S, false);
  gl_.setEnabled(GL_TEXTURE_GEN_T, false);
  gl_.setTexEnvMode(GL_REPLACE);
  glBindTexture(GL_TEXTURE_2D, under_.name);
  glBegin(GL_QUADS);
  texturedQuad(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
               static_cast<float>(width) / static_cast<float>(under_.width),
               static_cast<float>(height) / static_cast<float>(under_.height));
  glEnd();
  // The texture environment is not among the saved bits, so the usual mode is set again by hand.
  gl_.setTexEnvMode(GL_MODULATE);
  gl_.end2D();
  glPopAttrib();
}

bool GlowTarget::beginSource(const GlowView& view, const GlowTargetSize& size) {
  if (!fits(view, size) || !glow_.ensure(size.paddedWidth(), size.paddedHeight(), true)) return false;
  view_ = view;
  size_ = size;
  // Stays pushed until blurAndEndSource. The colour buffer bit also covers the clear colour and
  // blend function that the passes change.
  glPushAttrib(GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.x, view.y, size.paddedWidth(), size.paddedHeight());
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  // glClear ignores the viewport, so the scissor alone confines it to the corner.
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(view.x + size.margin, view.y + size.margin, size.width, size.height);
  return true;
}

void GlowTarget::blurPass(const std::vector<BlurTap>& taps, bool across) {
  const float width = static_cast<float>(size_.paddedWidth());
  const float height = static_cast<float>(size_.paddedHeight());
  const float margin = static_cast<float>(size_.margin);
  // The input is already in the texture, so the corner can be emptied to gather the sum. The
  // scissor and clear colour are still those of beginSource.
  glClear(GL_COLOR_BUFFER_BIT);
  // One unit of the 2D pass is one pixel of the corner and one texel of the
  // texture, so an unshifted tap copies texel for texel.
  glViewport(view_.x, view_.y, size_.paddedWidth(), size_.paddedHeight());
  gl_.begin2D(width, height);
  gl_.setEnabled(GL_TEXTURE_GEN_S, false);
  gl_.setEnabled(GL_TEXTURE_GEN_T, false);
  // Plain addition: each draw is scaled by its tap's weight through the colour, and the draws sum
  // to the blurred picture.
  gl_.setBlendFunc(GL_ONE, GL_ONE);
  glBindTexture(GL_TEXTURE_2D, glow_.name);
  const float texelWidth = 1.0f / static_cast<float>(glow_.width);
  const float texelHeight = 1.0f / static_cast<float>(glow_.height);
  // Only the picture inside the border is drawn, so the border stays black for the next pass to
  // read.
  const float left = margin;
  const float bottom = margin;
  const float right = margin + static_cast<float>(size_.width);
  const float top = margin + static_cast<float>(size_.height);
  glBegin(GL_QUADS);
  for (const BlurTap& tap : taps) {
    const float dx = across ? tap.offsetTexels : 0.0f;
    const float dy = across ? 0.0f : tap.offsetTexels;
    glColor4f(tap.weight, tap.weight, tap.weight, 1.0f);
    // The quad stays put while its texture coordinates shift: with a margin of 5, a tap at −5
    // starts reading at the texture's left edge.
    texturedQuad(left, bottom, right, top, (left + dx) * texelWidth, (bottom + dy) * texelHeight,
                 (right + dx) * texelWidth, (top + dy) * texelHeight);
  }
  glEnd();
  gl_.end2D();
  // Puts the result back in the texture, where the next pass or addOverView reads it.
  copyCorner(glow_, view_, size_);
}

void GlowTarget::blurAndEndSource(const std::vector<BlurTap>& across, const std::vector<BlurTap>& up) {
  // Must precede the first pass, which clears the corner.
  copyCorner(glow_, view_, size_);
  blurPass(across, true);
  blurPass(up, false);
  glPopAttrib();
}

void GlowTarget::addOverView(float share) {
  if (glow_.name == 0) return;
  // A 1 × 1 area makes the unit quad below fill whatever viewport is set.
  gl_.begin2D(1.0f, 1.0f);
  gl_.setEnabled(GL_TEXTURE_GEN_S, false);
  gl_.setEnabled(GL_TEXTURE_GEN_T, false);
  gl_.setBlendFunc(GL_ONE, GL_ONE);
  glBindTexture(GL_TEXTURE_2D, glow_.name);
  gl_.setColor(share, share, share, 1.0f);
  // The coordinates leave out the black border, so only the picture is stretched over the view.
  const float s0 = static_cast<float>(size_.margin) / static_cast<float>(glow_.width);
  const float t0 = static_cast<float>(size_.margin) / static_cast<float>(glow_.height);
  const float s1 = static_cast<float>(size_.margin + size_.width) / static_cast<float>(glow_.width);
  const float t1 = static_cast<float>(size_.margin + size_.height) / static_cast<float>(glow_.height);
  glBegin(GL_QUADS);
  texturedQuad(0.0f, 0.0f, 1.0f, 1.0f, s0, t0, s1, t1);
  glEnd();
  gl_.end2D();
}

void GlowTarget::forgetTextures() {
  // Drops the names without glDeleteTextures, which could hit unrelated textures in a new context.
  // With name 0, ensure makes a new texture at the next use.
  glow_ = Canvas{};
  under_ = Canvas{};
}
