#include "DesignedSigns.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "render/Tessellator.h"
#include "ToolRandom.h"

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr double kWidth = 0.72;    // sign width against its height of 1
constexpr double kStroke = 0.17;   // stroke width
constexpr double kPinholeArea = 0.004;  // holes smaller than this are gaps between strokes

struct Node {
  int column, row;
  bool operator<(const Node& o) const { return std::pair(column, row) < std::pair(o.column, o.row); }
  bool operator==(const Node& o) const { return column == o.column && row == o.row; }
};
using Segment = std::pair<Node, Node>;  // first < second

Point2 place(Node n) { return {n.column * kWidth / (kColumns - 1), n.row * 1.0 / (kRows - 1)}; }

std::vector<Segment> allSegments() {
  std::vector<Segment> all;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      if (c + 1 < kColumns) all.push_back({{c, r}, {c + 1, r}});
      if (r + 1 < kRows) all.push_back({{c, r}, {c, r + 1}});
      if (c + 1 < kColumns && r + 1 < kRows) {
        all.push_back({{c, r}, {c + 1, r + 1}});
        all.push_back({{c, r + 1}, {c + 1, r}});
      }
    }
  return all;
}

bool isDiagonal(const Segment& s) { return s.first.column != s.second.column && s.first.row != s.second.row; }

// One sign: a backbone (a full upright or a full top bar) and a few strokes
// grown from the nodes already used.
std::set<Segment> growSign(ToolRandom& random, const std::vector<Segment>& all) {
  std::set<Segment> sign;
  if (random.below(3) != 0) {
    const int column = random.below(kColumns);
    for (int r = 0; r + 1 < kRows; ++r) sign.insert({{column, r}, {column, r + 1}});
  } else {
    const int row = kRows - 1 - random.below(2);
    for (int c = 0; c + 1 < kColumns; ++c) sign.insert({{c, row}, {c + 1, row}});
  }
  const int extra = 2 + random.below(3);
  int diagonals = 0;
  for (int tries = 0; tries < 200 && int(sign.size()) < 3 + extra; ++tries) {
    const Segment& s = all[random.below(int(all.size()))];
    if (sign.count(s)) continue;
    if (isDiagonal(s) && diagonals >= 1) continue;
    bool touches = false;
    for (const Segment& t : sign)
      touches = touches || s.first == t.first || s.first == t.second || s.second == t.first || s.second == t.second;
    if (!touches) continue;
    // Two crossing diagonals in one square read as noise; keep one.
    bool crosses = false;
    if (isDiagonal(s))
      for (const Segment& t : sign)
        crosses = crosses || (isDiagonal(t) && std::min(t.first.column, t.second.column) ==
                                                   std::min(s.first.column, s.second.column) &&
                              std::min(t.first.row, t.second.row) == std::min(s.first.row, s.second.row));
    if (crosses) continue;
    diagonals += isDiagonal(s);
    sign.insert(s);
  }
  return sign;
}

// Signs must use the full height and most of the width to sit well in the rain.
bool isWellFormed(const std::set<Segment>& sign) {
  int minC = kColumns, maxC = -1, minR = kRows, maxR = -1;
  for (const Segment& s : sign)
    for (const Node& n : {s.first, s.second}) {
      minC = std::min(minC, n.column), maxC = std::max(maxC, n.column);
      minR = std::min(minR, n.row), maxR = std::max(maxR, n.row);
    }
  return maxC - minC == kColumns - 1 && maxR - minR == kRows - 1;
}

std::set<Segment> mirrored(const std::set<Segment>& sign) {
  std::set<Segment> m;
  for (const Segment& s : sign) {
    Node a{kColumns - 1 - s.first.column, s.first.row}, b{kColumns - 1 - s.second.column, s.second.row};
    m.insert(a < b ? Segment{a, b} : Segment{b, a});
  }
  return m;
}

// Strokes meet in square joints; a free end of an upright or level stroke is
// cut on the slant, which gives the set its chiselled look.
Shape toShape(const std::set<Segment>& sign) {
  std::map<Node, int> degree;
  for (const Segment& s : sign) ++degree[s.first], ++degree[s.second];
  const double h = kStroke * 0.5;

  Shape shape;
  for (const Segment& s : sign) {
    const Point2 a = place(s.first), b = place(s.second);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const Point2 u{(b.x - a.x) / length, (b.y - a.y) / length}, n{-u.y, u.x};
    const bool diagonal = isDiagonal(s);
    // Corner offsets along the stroke (towards its inside) at one end, for
    // the corner on the left (+n) and on the right (-n) of the stroke.
    auto ends = [&](const Node& node, double& left, double& right) {
      if (diagonal) {
        left = right = 0.0;  // inside the joint square
      } else if (degree[node] == 1) {
        left = h, right = -h;  // slanted cut
      } else {
        left = right = -h;  // reaches to the far side of the joint
      }
    };
    double aLeft, aRight, bLeft, bRight;
    ends(s.first, aLeft, aRight);
    ends(s.second, bLeft, bRight);
    shape.contours.push_back({{a.x + u.x * aRight - n.x * h, a.y + u.y * aRight - n.y * h},
                              {b.x - u.x * bLeft - n.x * h, b.y - u.y * bLeft - n.y * h},
                              {b.x - u.x * bRight + n.x * h, b.y - u.y * bRight + n.y * h},
                              {a.x + u.x * aLeft + n.x * h, a.y + u.y * aLeft + n.y * h}});
  }
  for (const auto& [node, count] : degree) {
    bool needsJoint = count >= 2;
    for (const Segment& s : sign) needsJoint = needsJoint || (isDiagonal(s) && (s.first == node || s.second == node));
    if (!needsJoint) continue;
    const Point2 p = place(node);
    shape.contours.push_back(rectangle(p.x - h, p.y - h, p.x + h, p.y + h));
  }
  // Where a diagonal meets a level stroke the joints can leave a pinhole; fill it.
  Shape merged = boundaryOf(shape);
  std::erase_if(merged.contours, [](const Contour& c) { return signedArea(c) < 0 && -signedArea(c) < kPinholeArea; });
  return merged;
}

}  // namespace

std::vector<Shape> designedSigns(int count) {
  const std::vector<Segment> all = allSegments();
  ToolRandom random(0x5167'4E53'2D32ull);
  std::set<std::set<Segment>> seen;
  std::vector<Shape> signs;
  while (int(signs.size()) < count) {
    const std::set<Segment> sign = growSign(random, all);
    if (!isWellFormed(sign) || seen.count(sign) || seen.count(mirrored(sign))) continue;
    seen.insert(sign);
    signs.push_back(toShape(sign));
  }
  return signs;
}
