#include "effect/OverlayPlacement.h"

#include <algorithm>

#include "effect/OverlayTiming.h"
#include "render/TextCells.h"

namespace {
// The share of the view's width that a long message line may take.
constexpr float kMessageWidthShare = 0.9f;
}  // namespace

OverlayGrid overlayGrid(const OverlayLayout& layout, bool keepProportions, int viewWidth, int viewHeight,
                        float cellScale) {
  // How much wider and how much higher than a 4:3 view of the same height or width: 1 on a 4:3 view.
  double wider = 1.0;
  double higher = 1.0;
  if (keepProportions && viewWidth > 0 && viewHeight > 0) {
    const double against43 = (3.0 * viewWidth) / (4.0 * viewHeight);
    wider = std::max(1.0, against43);
    higher = std::max(1.0, 1.0 / against43);
  }
  const double across = wider / cellScale;
  const double up = higher / cellScale;
  OverlayGrid grid{static_cast<float>(layout.width * across), static_cast<float>(layout.height * up)};
  grid.shiftX = static_cast<float>(layout.anchorX * across - layout.anchorX);
  grid.shiftY = static_cast<float>(layout.anchorY * up - layout.anchorY);
  return grid;
}

float messageCellScale(std::size_t longestLine, float gridWidth) {
  if (longestLine <= kMessageGridCells) return 1.0f;
  return std::min(1.0f, kMessageWidthShare * gridWidth / static_cast<float>(longestLine));
}

namespace {

constexpr float kSecondLineY = kMessageLayout.anchorY - kMessageRowStep;  // 2.7
// The credit line's row on its own grid (Overlays.cpp draws it at 2.0, one cell high).
constexpr float kCreditTop = 3.0f;
// The room kept clear between the message's rows and the credit line or the logo, in message cells.
constexpr float kMessageClearance = 0.25f;

// The rows of `line` of at most `width` cells, broken at spaces and between
// two wide signs (scripts written without spaces); a word longer than that
// is a row of its own. None for a line with no word.
void appendWrapped(std::string_view line, const std::vector<LineSign>& signs, std::size_t width,
                   std::vector<std::string_view>& rows) {
  auto isSpace = [&](std::size_t i) { return signs[i].sign == U' '; };
  // The end (a sign's number) of the word that starts at sign i.
  auto wordEnd = [&](std::size_t i) {
    for (++i; i < signs.size() && !isSpace(i) && !wrapsBetween(signs[i - 1], signs[i]);) ++i;
    return i;
  };
  auto byteAt = [&](std::size_t i) { return i < signs.size() ? signs[i].at : line.size(); };
  std::size_t at = 0;
  while (true) {
    while (at < signs.size() && isSpace(at)) ++at;
    if (at >= signs.size()) return;
    std::size_t end = wordEnd(at);
    std::size_t cells = 0;
    for (std::size_t i = at; i < end; ++i) cells += static_cast<std::size_t>(signs[i].cells);
    // Take further words while the row stays within the width.
    while (end < signs.size()) {
      std::size_t next = end, taken = cells;
      while (next < signs.size() && isSpace(next)) taken += static_cast<std::size_t>(signs[next++].cells);
      if (next >= signs.size()) break;
      const std::size_t nextEnd = wordEnd(next);
      for (std::size_t i = next; i < nextEnd; ++i) taken += static_cast<std::size_t>(signs[i].cells);
      if (taken > width) break;
      end = nextEnd;
      cells = taken;
    }
    rows.push_back(line.substr(byteAt(at), byteAt(end) - byteAt(at)));
    at = end;
  }
}

float creditScaleFor(float messageScale) {
  // A credit cell is 15/25 of a message cell across and 7/12 of it up: the wider of the two decides.
  return std::min(1.0f, messageScale * (kCaptionLayout.width / kMessageLayout.width));
}

}  // namespace

MessageRows messageRows(std::string_view line1, std::string_view line2, bool keepProportions, int viewWidth,
                        int viewHeight) {
  const OverlayGrid full = overlayGrid(kMessageLayout, keepProportions, viewWidth, viewHeight);
  const std::vector<LineSign> signs1 = lineSigns(line1), signs2 = lineSigns(line2);
  const std::size_t longest = std::max(cellsOfText(line1), cellsOfText(line2));
  MessageRows best;
  best.rows = {line1, line2};
  best.cellScale = messageCellScale(longest, full.width);
  best.creditScale = creditScaleFor(best.cellScale);
  if (best.cellScale >= kReadableMessageScale) return best;

  // The room between the credit line (at its full size) and the logo, as shares of the view's height.
  const OverlayGrid logo = overlayGrid(kLogoLayout, keepProportions, viewWidth, viewHeight);
  const OverlayGrid credit = overlayGrid(kCaptionLayout, keepProportions, viewWidth, viewHeight);
  const float roomTop = logo.y(kLogoRect.bottom) / logo.height;
  const float roomBottom = credit.y(kCreditTop) / credit.height;
  // Every row width from one word up: the rows it gives are drawn in the
  // largest cells that both their widest row and their number leave room for;
  // the width whose cells are largest wins.
  for (std::size_t width = 1; width < longest; ++width) {
    MessageRows wrapped;
    appendWrapped(line1, signs1, width, wrapped.rows);
    appendWrapped(line2, signs2, width, wrapped.rows);
    std::size_t widest = 0;
    for (std::string_view row : wrapped.rows) widest = std::max(widest, cellsOfText(row));
    if (wrapped.rows.empty() || widest >= longest) break;  // no space left to wrap at
    if (widest > width) continue;                           // a word longer than the rows: a wider width
    const float span = kMessageRowStep * static_cast<float>(wrapped.rows.size() - 1);
    // A message cell is cellScale / full.height of the view's height.
    const float tallest = (roomTop - roomBottom) * full.height / (span + 1.0f + 2.0f * kMessageClearance);
    wrapped.cellScale = std::min(messageCellScale(widest, full.width), tallest);
    if (wrapped.cellScale <= best.cellScale) continue;
    wrapped.creditScale = creditScaleFor(wrapped.cellScale);
    // Centred where the two stored lines' rows are centred, kept inside the room.
    const OverlayGrid grid = overlayGrid(kMessageLayout, keepProportions, viewWidth, viewHeight, wrapped.cellScale);
    const float top = roomTop * grid.height - kMessageClearance - 1.0f;
    const float bottom = roomBottom * grid.height + kMessageClearance + span;
    const float middle = grid.y((kMessageLayout.anchorY + kSecondLineY) * 0.5f) + span * 0.5f;
    wrapped.firstRowY = std::clamp(middle, std::min(bottom, top), top) - grid.shiftY;
    best = std::move(wrapped);
  }
  return best;
}
