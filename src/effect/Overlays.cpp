// The overlays over the rain, each in its own 2D pass: the date and time, the
// frame rate, the start-up message with its caption, the run's notice, and the start-up logo.
// Additive blending (left by begin2D) makes the text brighten what is under it.
// Texts are UTF-8: the signs beyond a font's cells come from its sign atlas,
// drawn the first time a text needs them (SignPictures.h).
#include <algorithm>
#include <cstring>
#include <string_view>

#include "render/SignText.h"
#include "effect/OverlayPlacement.h"
#include "shell/PictureShape.h"
#include "base/OpenGL.h"
#include "effect/GlyphRainEffect.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"
#include "base/UnicodeText.h"
#include "effect/SignPictures.h"

namespace {
// A stored message line as it stands, never past its buffer.
std::string_view storedLine(const char* line) {
  // The view points into the line's own buffer. A line that fills the buffer without a null ends
  // at kTextBytes.
  return {line, strnlen(line, GlyphRainSettings::kTextBytes)};
}

// The credit line under the message, with the maker's name.
const std::string& introCaption() {
  // Put together on the first call and kept, so the returned reference stays valid for later
  // frames.
  static const std::string caption = fillPlaces(plainText(texts::kIntroCaption), {plainText(texts::kMakerName)});
  return caption;
}

std::string frameRateLine(int rate) {
  static const std::string label = plainText(texts::kFrameRateLabel);
  return fillPlaces(label, {std::to_string(rate)});
}
}  // namespace

// Draws the signs of the texts already known at scene set-up. Initialisation calls it once the
// run's notice is settled and before the graphics set-up, which uploads both atlases with the
// other textures. The rate 0 serves only to bring in the label's signs.
void GlyphRainEffect::prepareOverlaySigns() {
  addMissingSigns(messageSigns, signPictures,
                  {storedLine(settings.messageLine1), storedLine(settings.messageLine2), introCaption()});
  addMissingSigns(overlaySigns, signPictures, {runNotice, frameRateLine(0)});
}

// Opens a 2D pass that the caller must close with end2D. Positions have to go through the returned
// grid's x and y, or they miss the shift that keeps the anchor in place.
OverlayGrid GlyphRainEffect::beginOverlay(const OverlayLayout& layout, float cellScale) {
  const OverlayGrid grid = overlayGridInView(layout, cellScale);
  renderContext.begin2D(grid.width, grid.height);
  return grid;
}

OverlayGrid GlyphRainEffect::overlayGridInView(const OverlayLayout& layout, float cellScale) {
  // If the size query leaves these at 0, the view has no area and the layout's own grid is used.
  int width = 0;
  int height = 0;
  (void)renderContext.viewportSize(width, height);
  return overlayGrid(layout, keepsProportions(pictureShape), width, height, cellScale);
}

void GlyphRainEffect::drawDateTime(Texture& font, bool keepColour) {
  if (!showDateTime) return;
  LocalDateTimeText now;
  // Without a clock function, or when it fails, nothing is drawn. Leaving here, before the pass is
  // opened, means there is none to close.
  if (!localDateTime || !localDateTime(now)) return;
  addMissingSigns(overlaySigns, signPictures, {now.date, now.time});
  const OverlayGrid grid = beginOverlay(kDateTimeLayout);
  // With keepColour the text takes whatever colour is already current.
  if (!keepColour) renderContext.setColor(1.0f, 1.0f, 1.0f, 1.0f);
  // In minute 7, for example, the date takes row 47 and the time row 48.
  const DateTimeRows rows = dateTimeRows(now.minute);
  constexpr float kRightEdge = 99.0f;
  (void)drawSignText(renderContext, font, overlaySigns, grid.x(kRightEdge), grid.y(rows.dateY), textflags::kAlignEnd,
                     now.date);
  (void)drawSignText(renderContext, font, overlaySigns, grid.x(kRightEdge), grid.y(rows.timeY), textflags::kAlignEnd,
                     now.time);
  renderContext.end2D();
}

void GlyphRainEffect::drawFrameRate(Texture& font, bool keepColour) {
  if (!showFrameRate) return;
  // Each call counts as one drawn frame, so a second call in the same frame would inflate the
  // rate. Frames are counted only while the rate is shown.
  const int rate = overlayState->frameRate.countFrame(services.clock);
  const std::string text = frameRateLine(rate);
  addMissingSigns(overlaySigns, signPictures, {text});
  const OverlayGrid grid = beginOverlay(kFrameRateLayout);
  if (!keepColour) renderContext.setColor(1.0f, 1.0f, 1.0f, 1.0f);
  (void)drawSignText(renderContext, font, overlaySigns, grid.x(1.0f), grid.y(48.0f), 0, text);
  renderContext.end2D();
}

// Keeps recent layouts so that the wrapping isn't worked out anew each frame. Both the address and
// the characters must match: the same text elsewhere would leave rows viewing the old buffer, and
// changed text in the same buffer would leave rows cut at the old places. The returned reference
// holds until its slot is replaced.
const MessageRows& GlyphRainEffect::messageRowsInView(std::string_view line1, std::string_view line2, int width,
                                                     int height) {
  const bool keep = keepsProportions(pictureShape);
  // The rows view the lines: the same texts in the same places keep them.
  for (const MessageLayout& layout : messageLayouts)
    if (layout.line1Data == line1.data() && layout.line2Data == line2.data() && layout.line1 == line1 &&
        layout.line2 == line2 && layout.keepProportions == keep && layout.width == width && layout.height == height)
      return layout.rows;
  // The slots are replaced in turn, oldest first, so views of different sizes drawn by turns keep
  // their layouts as long as there are enough slots.
  MessageLayout& replaced = messageLayouts[nextMessageLayout];
  nextMessageLayout = (nextMessageLayout + 1) % messageLayouts.size();
  // The string copies serve only the later comparison; the rows view the caller's lines, which
  // must outlive them.
  replaced = {line1.data(), line2.data(), std::string(line1), std::string(line2), keep, width, height,
              messageRows(line1, line2, keep, width, height)};
  return replaced.rows;
}

void GlyphRainEffect::drawIntroMessage() {
  const std::optional<float> opacity = introMessageOpacity(introClock.elapsedSeconds());
  // Once the message has faded out, the frame skips the layout and both passes.
  if (!opacity) return;
  const ColorRgb& colour = settings.highlightRgb;
  const std::string_view line1 = storedLine(settings.messageLine1);
  const std::string_view line2 = storedLine(settings.messageLine2);
  int width = 0;
  int height = 0;
  (void)renderContext.viewportSize(width, height);
  // Long lines wrap into further rows, or shrink, so that they fit the view.
  const MessageRows& message = messageRowsInView(line1, line2, width, height);
  addMissingSigns(messageSigns, signPictures, {line1, line2, introCaption()});
  const OverlayGrid grid = beginOverlay(kMessageLayout, message.cellScale);
  renderContext.setColor(colour.red, colour.green, colour.blue, *opacity);
  float rowY = message.firstRowY;
  for (std::string_view row : message.rows) {
    (void)drawSignText(renderContext, messageFont, messageSigns, grid.x(7.5f), grid.y(rowY), textflags::kCentre, row);
    // The step is counted in cells, so rows move closer together as the cell scale shrinks the
    // letters.
    rowY -= kMessageRowStep;
  }
  renderContext.end2D();

  // The credit line needs a pass of its own because its grid, 25 by 12, has smaller cells and its
  // own scale.
  const OverlayGrid captionGrid = beginOverlay(kCaptionLayout, message.creditScale);
  (void)drawSignText(renderContext, messageFont, messageSigns, captionGrid.x(12.5f), captionGrid.y(2.0f),
                     textflags::kCentre, introCaption());
  renderContext.end2D();
}

void GlyphRainEffect::drawRunNotice() {
  if (runNotice.empty()) return;
  // The same clock and fade as the message, so both disappear together.
  const std::optional<float> opacity = introMessageOpacity(introClock.elapsedSeconds());
  if (!opacity) return;
  const ColorRgb& colour = settings.highlightRgb;
  addMissingSigns(overlaySigns, signPictures, {runNotice});
  const OverlayGrid grid = beginOverlay(kRunNoticeLayout);
  renderContext.setColor(colour.red, colour.green, colour.blue, *opacity);
  (void)drawSignText(renderContext, overlayFont, overlaySigns, grid.x(kRunNoticeLayout.anchorX),
                     grid.y(kRunNoticeLayout.anchorY), textflags::kCentre, runNotice);
  renderContext.end2D();
}

// Returns the opacity the logo was drawn with, 0 once it has gone. At 5.75 s on its clock that is
// 1 − 0.75/1.5 = 0.5.
float GlyphRainEffect::drawLogo(Texture& texture) {
  std::optional<FrameClock>& clock = overlayState->logoClock;
  if (!clock) clock.emplace(services.clock);
  const std::optional<float> opacity = logoOpacity(clock->elapsedSeconds());
  if (!opacity) return 0.0f;
  (void)renderContext.bindTexture(&texture);
  const OverlayGrid grid = beginOverlay(kLogoLayout);
  // Has to follow beginOverlay, which leaves additive blending on: the logo covers what is under
  // it by its alpha instead of brightening it.
  renderContext.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  renderContext.setColor(1.0f, 1.0f, 1.0f, *opacity);
  Mesh quad;
  (void)quad.setPrimitives(PrimitiveKind::Quads, 1);
  (void)quad.allocateVertices(4, false, true, false, false);
  (void)quad.setQuadIndices(0, 0, 1, 2, 3);
  // Unshifted, the logo spans 29.76 to 50.24 across and 45.44 to 50.56 up. The corners run
  // anticlockwise from the bottom left, texture and position together.
  const float left = grid.x(kLogoRect.left);
  const float right = grid.x(kLogoRect.right);
  const float bottom = grid.y(kLogoRect.bottom);
  const float top = grid.y(kLogoRect.top);
  (void)quad.setVertex(0, 0.0f, 0.0f, left, bottom, 0.0f);
  (void)quad.setVertex(1, 1.0f, 0.0f, right, bottom, 0.0f);
  (void)quad.setVertex(2, 1.0f, 1.0f, right, top, 0.0f);
  (void)quad.setVertex(3, 0.0f, 1.0f, left, top, 0.0f);
  (void)renderContext.drawMesh(&quad);
  renderContext.end2D();
  return *opacity;
}
