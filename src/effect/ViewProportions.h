// How the rain's perspective meets the shape of the view it is drawn into.
// The picture is made for a view 1.33 times as wide as it is high. "Stretch to
// the screen" draws every view with that picture's perspective, stretched over
// it. "Keep proportions" projects with the view's own aspect and shows more of
// the rain beyond that picture: a wider view more across, a taller one
// (portrait, square) more up and down; nothing gets bigger or stretched. The
// field that new streams fill grows with what the view shows.
#pragma once

// The spawn field's half-extents as multiples of those of the 1.33 picture.
struct FieldScale {
  float width = 1.0f;
  float height = 1.0f;
};

// The perspective of the glyph passes for one view, and the field it shows.
struct GlyphProjection {
  float fieldOfViewDegrees;  // vertical
  float aspect;              // width over height
  FieldScale field;
};

// For a view of width × height pixels. With keepProportions false, or a view
// without an area (none set up yet, a minimised window), the 1.33 picture's
// own: 50 degrees, 1.33, field 1 × 1.
GlyphProjection glyphProjection(bool keepProportions, int width, int height);

// The field that covers both: the larger of each half-extent. New streams of
// one rain shown on several monitors fill the field of them all.
FieldScale coveringField(FieldScale a, FieldScale b);
