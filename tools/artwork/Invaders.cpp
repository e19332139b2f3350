#include "Invaders.h"

#include <string>

namespace {

// Eleven pixels wide; '#' is a lit pixel, rows from the top.
const std::vector<std::vector<std::string>> kFigures = {
    {"....###....",  // the watcher: one great eye, a fringe of feet
     "..#######..",
     ".###...###.",
     "###..#..###",
     "###.....###",
     ".#########.",
     "..#.#.#.#..",
     ".#..#.#..#."},
    {"...#####...",  // the beetle: three eyes, six legs
     ".#########.",
     "##.##.##.##",
     "###########",
     ".#.#.#.#.#.",
     "#.#.....#.#"},
    {".....#.....",  // the wisp: a curl on top, a ragged hem
     "....#.#....",
     "..#######..",
     ".#########.",
     "##.#####.##",
     "###########",
     "###########",
     "#.##.#.##.#"},
    {"#.........#",  // the glider: folded wings
     "##..###..##",
     "###.#.#.###",
     "###########",
     ".#########.",
     "..##.#.##..",
     "..#.....#.."},
    {".#.......#.",  // the spinner: feelers and a jagged skirt
     "..#.###.#..",
     "...#####...",
     "..##.#.##..",
     ".#########.",
     "#.#######.#",
     "..#.#.#.#..",
     ".#..#.#..#."},
};

}  // namespace

std::vector<Shape> invaderFigures() {
  std::vector<Shape> figures;
  for (const auto& rows : kFigures) {
    Shape figure;
    const int height = int(rows.size());
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < int(rows[r].size()); ++c)
        if (rows[r][c] == '#') figure.contours.push_back(rectangle(c, height - 1 - r, c + 1, height - r));
    figures.push_back(figure);
  }
  return figures;
}
