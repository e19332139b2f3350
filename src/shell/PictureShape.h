// How the picture meets the shape of its view: the stored "Picture shape"
// setting, the number of an entry of pictureShapeList().
#pragma once
#include "shell/ChoiceTable.h"

inline constexpr int kStretchToScreen = 0;  // the 4:3 picture stretched over any view
inline constexpr int kKeepProportions = 1;  // the view's own shape, nothing stretched

struct ShapeRule {
  bool keepsProportions;
};
using PictureShapeEntry = ListEntry<ShapeRule>;

std::span<const PictureShapeEntry> pictureShapeList();
extern const ChoiceTable kPictureShapeChoices;

// Only "Stretch to the screen" stretches; a number the list does not have (a
// damaged or future one) keeps the proportions, as the default does.
bool keepsProportions(int pictureShape);
