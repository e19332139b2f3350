// Where an overlay's grid lies on a view. Each overlay (the message, its
// caption, the logo, the date and time, the frame rate) is laid out on its own
// grid of cells made for a 4:3 view: the 2D pass maps the grid onto the whole
// view. "Stretch to the screen" uses the grid as it is, stretched with the
// view. "Keep proportions" widens the grid on a wider view (or heightens it on
// a taller one), so that its cells keep the shape they have on a 4:3 view, and
// moves the overlay so that its anchor keeps its place as a share of the view:
// what is centred stays centred, what sits in a corner stays in it. A cell
// scale below 1 shrinks the overlay's cells about the same anchor.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// An overlay's grid as it is made for a 4:3 view, and the point of it that keeps its place.
struct OverlayLayout {
  float width, height;
  float anchorX, anchorY;
};

// The overlays' grids, in character cells across and up a 4:3 view, with the
// point of each that keeps its place on other shapes: the right end of the
// date and time rows, the start of the frame-rate line, the middles of the
// message, the caption and the logo, and the middle of the run's notice.
inline constexpr OverlayLayout kDateTimeLayout{100.0f, 50.0f, 99.0f, 48.0f};
inline constexpr OverlayLayout kFrameRateLayout{100.0f, 50.0f, 1.0f, 48.5f};
inline constexpr OverlayLayout kMessageLayout{15.0f, 7.0f, 7.5f, 3.5f};
inline constexpr OverlayLayout kCaptionLayout{25.0f, 12.0f, 12.5f, 2.5f};
inline constexpr OverlayLayout kLogoLayout{80.0f, 60.0f, 40.0f, 48.0f};
// The run's notice: centred on the foot of the view, in the cells of the date and time.
inline constexpr OverlayLayout kRunNoticeLayout{100.0f, 50.0f, 50.0f, 2.0f};

// The grid of one 2D pass: its extent in cells and the shift that every
// position of the overlay's layout takes.
struct OverlayGrid {
  float width, height;
  float shiftX = 0.0f, shiftY = 0.0f;

  float x(float layoutX) const { return layoutX + shiftX; }
  float y(float layoutY) const { return layoutY + shiftY; }
};

// The grid for a view of viewWidth × viewHeight pixels. With keepProportions
// false, or a view without an area, the layout's own extent, unshifted, only
// shrunk by the cell scale (1 = as made; it must be above 0).
OverlayGrid overlayGrid(const OverlayLayout& layout, bool keepProportions, int viewWidth, int viewHeight,
                        float cellScale = 1.0f);

// The message lines' cell size as a share of the grid's: 1 for lines of up to
// kMessageGridCells cells (render/TextCells.h: a wide sign takes two), and for longer ones as long as the longest
// fits within 90 % of a grid `gridWidth` cells wide; else what makes it fit
// there exactly. Both lines take the same scale.
inline constexpr std::size_t kMessageGridCells = 15;  // kMessageLayout's width
float messageCellScale(std::size_t longestLine, float gridWidth);

// The start-up message as it is drawn: its rows, their cells' scale (as
// messageCellScale gives it) and where the first row sits, in kMessageLayout's
// own units (the cell's foot; each further row kMessageRowStep lower), and the
// scale of the credit line under it.
inline constexpr float kMessageRowStep = 0.8f;
struct MessageRows {
  std::vector<std::string_view> rows;  // views into the lines handed in
  float cellScale = 1.0f;
  float firstRowY = 3.5f;
  float creditScale = 1.0f;  // the credit line's cell scale: never larger cells than the message's
};

// The two stored lines (UTF-8) laid out for a view. Lines whose cells would shrink
// below kReadableMessageScale of their full size to fit the width are
// wrapped at spaces, and between two wide signs, into further rows instead, as few as keep the cells at
// that size or larger, the rows centred where the two lines stand and kept
// between the credit line and the logo; a word too long for a row, or rows
// too many for that room, shrink the cells further. Lines that fit as they
// are stay the two rows at 3.5 and 2.7 they always were.
inline constexpr float kReadableMessageScale = 2.0f / 3.0f;
MessageRows messageRows(std::string_view line1, std::string_view line2, bool keepProportions, int viewWidth,
                        int viewHeight);
