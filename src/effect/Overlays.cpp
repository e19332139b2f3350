// The overlays over the rain, each in its own 2D pass: the date and time, the
// frame rate, the start-up message with its caption, and the start-up logo.
// Additive blending (left by begin2D) makes the text brighten what is under it.
#include <cstring>
#include <string_view>

#include "render/BitmapText.h"
#include "base/OpenGL.h"
#include "effect/GlyphRainEffect.h"
#include "base/ProductTexts.h"

namespace {
// The overlay grids, in character cells across and up the view.
constexpr float kCornerGridWidth = 100.0f;
constexpr float kCornerGridHeight = 50.0f;
constexpr float kMessageGridWidth = 15.0f;
constexpr float kMessageGridHeight = 7.0f;
constexpr float kCaptionGridWidth = 25.0f;
constexpr float kCaptionGridHeight = 12.0f;
constexpr float kLogoGridWidth = 80.0f;
constexpr float kLogoGridHeight = 60.0f;

// A stored message line as it stands, never past its buffer.
std::string_view storedLine(const char* line) {
  return {line, strnlen(line, GlyphRainSettings::kTextCapacity)};
}
}  // namespace

void GlyphRainEffect::drawDateTime(Texture& font, bool keepColour) {
  if (!showDateTime) return;
  LocalDateTimeText now;
  if (!localDateTime || !localDateTime(now)) return;
  (void)renderContext.bindTexture(&font);
  renderContext.begin2D(kCornerGridWidth, kCornerGridHeight);
  if (!keepColour) renderContext.setColor(1.0f, 1.0f, 1.0f, 1.0f);
  const DateTimeRows rows = dateTimeRows(now.minute);
  constexpr float kRightEdge = 99.0f;
  (void)drawTextLine(renderContext, kRightEdge, rows.dateY, textflags::kAlignEnd, now.date);
  (void)drawTextLine(renderContext, kRightEdge, rows.timeY, textflags::kAlignEnd, now.time);
  renderContext.end2D();
}

void GlyphRainEffect::drawFrameRate(Texture& font, bool keepColour) {
  if (!showFrameRate) return;
  const int rate = overlayState->frameRate.countFrame(services.clock);
  (void)renderContext.bindTexture(&font);
  renderContext.begin2D(kCornerGridWidth, kCornerGridHeight);
  if (!keepColour) renderContext.setColor(1.0f, 1.0f, 1.0f, 1.0f);
  static EncodedText label(texts::kFrameRateLabel);
  (void)drawText(renderContext, 1.0f, 48.0f, 0, label.text(), rate);
  renderContext.end2D();
}

void GlyphRainEffect::drawIntroMessage() {
  const std::optional<float> opacity = introMessageOpacity(introClock.elapsedSeconds());
  if (!opacity) return;
  const ColorRgb& colour = settings.highlightRgb;
  (void)renderContext.bindTexture(&messageFont);
  renderContext.begin2D(kMessageGridWidth, kMessageGridHeight);
  renderContext.setColor(colour.red, colour.green, colour.blue, *opacity);
  (void)drawTextLine(renderContext, 7.5f, 3.5f, textflags::kCentre, storedLine(settings.messageLine1));
  (void)drawTextLine(renderContext, 7.5f, 2.7f, textflags::kCentre, storedLine(settings.messageLine2));
  renderContext.end2D();

  static EncodedText caption(texts::kIntroCaption);
  (void)renderContext.bindTexture(&messageFont);
  renderContext.begin2D(kCaptionGridWidth, kCaptionGridHeight);
  (void)drawTextLine(renderContext, 12.5f, 2.0f, textflags::kCentre, caption.text());
  renderContext.end2D();
}

float GlyphRainEffect::drawLogo(Texture& texture) {
  std::optional<FrameClock>& clock = overlayState->logoClock;
  if (!clock) clock.emplace(services.clock);
  const std::optional<float> opacity = logoOpacity(clock->elapsedSeconds());
  if (!opacity) return 0.0f;
  (void)renderContext.bindTexture(&texture);
  renderContext.begin2D(kLogoGridWidth, kLogoGridHeight);
  renderContext.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  renderContext.setColor(1.0f, 1.0f, 1.0f, *opacity);
  Mesh quad;
  (void)quad.setPrimitives(PrimitiveKind::Quads, 1);
  (void)quad.allocateVertices(4, false, true, false, false);
  (void)quad.setQuadIndices(0, 0, 1, 2, 3);
  (void)quad.setVertex(0, 0.0f, 0.0f, kLogoRect.left, kLogoRect.bottom, 0.0f);
  (void)quad.setVertex(1, 1.0f, 0.0f, kLogoRect.right, kLogoRect.bottom, 0.0f);
  (void)quad.setVertex(2, 1.0f, 1.0f, kLogoRect.right, kLogoRect.top, 0.0f);
  (void)quad.setVertex(3, 0.0f, 1.0f, kLogoRect.left, kLogoRect.top, 0.0f);
  (void)renderContext.drawMesh(&quad);
  renderContext.end2D();
  return *opacity;
}
