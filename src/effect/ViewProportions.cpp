#include "effect/ViewProportions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effect/SceneView.h"

GlyphProjection glyphProjection(bool keepProportions, int width, int height) {
  const GlyphProjection picture{kFieldOfViewDegrees, kViewAspect, {}};
  if (!keepProportions || width <= 0 || height <= 0) return picture;
  const double aspect = static_cast<double>(width) / static_cast<double>(height);
  GlyphProjection view = picture;
  view.aspect = static_cast<float>(aspect);
  if (aspect >= kViewAspect) {
    // As high as the picture, and wider.
    view.field.width = static_cast<float>(aspect / kViewAspect);
    return view;
  }
  // As wide as the picture, and higher: the vertical angle opens until the
  // view's width takes in the picture's.
  const double degrees = std::numbers::pi / 180.0;
  const double pictureHalfTangent = std::tan(kFieldOfViewDegrees / 2.0 * degrees);
  const double heightGrowth = kViewAspect / aspect;
  view.fieldOfViewDegrees = static_cast<float>(2.0 * std::atan(pictureHalfTangent * heightGrowth) / degrees);
  view.field.height = static_cast<float>(heightGrowth);
  return view;
}

FieldScale coveringField(FieldScale a, FieldScale b) {
  return {std::max(a.width, b.width), std::max(a.height, b.height)};
}
