// What a screen reader reads for the dialog's own kinds of control, which the
// system's objects describe wrongly: a slider's value is its thumb's position
// (200 where the page shows 100), and a colour swatch is an empty frame. Each
// control answers the accessibility request with the system's own object for
// it, of which only the name (the label before the control), the value and a
// swatch's role are replaced; everything else (its place, state, focus, the
// parts of a list) stays the system's.
#pragma once
#include <cstdint>

#include "base/PlatformTypes.h"

// The track bar reports the text of its read-out (the page's child with that
// id) as its value.
void describeSlider(WindowHandle page, int trackBarId, int readOutId);

// The drop-down list is named by the label before it, and its value is the entry it shows.
void describeList(WindowHandle page, int listId);

// The swatch reports itself as a push button, named by the label before it,
// whose value is the colour it shows. The colour lives as long as the page.
void describeSwatch(WindowHandle page, int swatchId, const std::uint32_t* colour);

