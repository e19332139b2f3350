#include "effect/OverlayPlacement.h"

#include <algorithm>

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
