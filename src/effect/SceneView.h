// The view onto the rain: where scene setup puts the camera and the
// perspective of the picture the rain is made for, which ViewProportions.h
// fits to each view's shape. The spawn uses the same numbers to place new
// streams inside the visible field.
#pragma once

inline constexpr float kFieldOfViewDegrees = 50.0f;  // vertical
inline constexpr float kViewAspect = 1.33f;          // the picture's width over height

// The camera's z translation after scene setup: the faster the zoom, the further back it starts.
inline float cameraStartZ(float zoomSpeed) { return -500.0f - 2.0f * zoomSpeed; }
