/*
 * Keeps the picture shapes in one compile-time-checked table, from which the choice table and the
 * proportions test are both derived.
 */
#include "shell/PictureShape.h"

#include "base/ProductTexts.h"

namespace {
// The first number is what the settings store, so renumbering an entry changes what saved settings
// mean.
constexpr PictureShapeEntry kPictureShapeChoiceList[] = {
    {kStretchToScreen, texts::kStretchToScreenLabel.c_str(), 0, {false}},
    {kKeepProportions, texts::kKeepProportionsLabel.c_str(), 1, {true}},
};
static_assert(isWellFormedList(kPictureShapeChoiceList));
}  // namespace

std::span<const PictureShapeEntry> pictureShapeList() { return kPictureShapeChoiceList; }
const ChoiceTable kPictureShapeChoices = choiceTableOf<kPictureShapeChoiceList>();

bool keepsProportions(int pictureShape) {
  return entryOr(pictureShapeList(), pictureShape, kKeepProportions).data.keepsProportions;
}
