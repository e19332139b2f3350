// The view onto the rain: where scene setup puts the camera and the
// perspective of the picture the rain is made for, which ViewProportions.h
// fits to each view's shape. The spawn uses the same numbers to place new
// streams inside the visible field.
#pragma once

inline constexpr float kFieldOfViewDegrees = 50.0f;  // vertical
inline constexpr float kViewAspect = 1.33f;          // the picture's width over height
inline constexpr float kNearPlane = 1.0f;
inline constexpr float kFarPlane = 2500.0f;
// The glyph passes draw the field this far in front of the camera's place.
inline constexpr float kFieldOffsetZ = 300.0f;

// The camera's z translation after scene setup: the faster the zoom, the further back it starts.
inline float cameraStartZ(float zoomSpeed) { return -500.0f - 2.0f * zoomSpeed; }

// The deepest z at which a stream of glyphs `glyphHeight` high may start: its
// glyphs then lie at least one glyph height beyond the near plane, in front of
// the eye, so that none enters the view from behind it filling the screen.
inline float nearestStreamStartZ(float cameraZ, float glyphHeight) {
  return -(kNearPlane + glyphHeight) - cameraZ - kFieldOffsetZ;
}
