// Times what a run of the installed font's set does at start, and shows it:
//   font_signs_timing FACE SIGNS OUTFILE [mirrored] [repeats]
// draws SIGNS (empty: the printable ASCII range) from the installed face
// FACE into the glyph texture and builds their solids, as the effect does, REPEATS
// times (5 by default); prints the sign count, the solids made, and the
// milliseconds of the drawing, of the solids and of both (median and
// slowest); writes the texture's alpha to OUTFILE (a PGM picture, top row first).
// Exits with 1 when nothing could be drawn, 2 on bad arguments.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/UnicodeText.h"
#include "effect/FontSigns.h"
#include "shell/FrameClock.h"
#include "support/MachineServices.h"

namespace {
std::string utf8Argument(const wchar_t* argument) {
  return utf8OfUtf16(reinterpret_cast<const char16_t*>(argument));
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void writeAlpha(const Texture& texture, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P5\n%d %d\n255\n", texture.width(), texture.height());
  for (int y = texture.height() - 1; y >= 0; --y)  // records keep the bottom row first
    for (int x = 0; x < texture.width(); ++x)
      std::fputc(texture.pixels()[(static_cast<std::size_t>(y) * texture.width() + x) * 4 + 3], file);
  std::fclose(file);
}
}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments || count < 4) return 2;
  const FontChoice font{utf8Argument(arguments[1]), 400, false};
  const std::u32string signs = fontSignsOf(utf8Argument(arguments[2]));
  const std::string outFile = utf8Argument(arguments[3]);
  const bool mirrored = count > 4 && std::wstring(arguments[4]) == L"mirrored";
  const int repeats = count > 5 ? std::max(1, _wtoi(arguments[5])) : 5;
  LocalFree(arguments);

  std::vector<double> drawing, solids, total;
  Texture texture;
  MeshSet meshes;
  MadeSigns made;
  for (int i = 0; i < repeats; ++i) {
    FrameClock clock{wine_test::machineServices().clock};
    clock.start();
    std::vector<Shape> outlines;
    if (!drawFontSigns(font, signs, mirrored, texture, outlines)) return 1;
    const double drawn = clock.elapsedSeconds();
    made = buildFontSolids(outlines, meshes);
    const double built = clock.elapsedSeconds();
    drawing.push_back(drawn * 1000.0);
    solids.push_back((built - drawn) * 1000.0);
    total.push_back(built * 1000.0);
  }
  std::printf("signs %d, solids %d\n", made.count, meshes.count());
  std::printf("drawing ms: median %.1f, slowest %.1f\n", median(drawing), *std::max_element(drawing.begin(), drawing.end()));
  std::printf("solids ms: median %.1f, slowest %.1f\n", median(solids), *std::max_element(solids.begin(), solids.end()));
  std::printf("start-up ms: median %.1f, slowest %.1f\n", median(total), *std::max_element(total.begin(), total.end()));
  writeAlpha(texture, outFile);
  return 0;
}
