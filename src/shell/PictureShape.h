// How the picture meets the shape of its view: the stored "Picture shape"
// setting. The values are the indexes of the screen options page's list.
#pragma once

inline constexpr int kStretchToScreen = 0;  // the 4:3 picture stretched over any view
inline constexpr int kKeepProportions = 1;  // the view's own shape, nothing stretched

// Only 0 stretches; any other stored value (a damaged or future one) keeps the
// proportions, as the default does.
inline bool keepsProportions(int pictureShape) { return pictureShape != kStretchToScreen; }
