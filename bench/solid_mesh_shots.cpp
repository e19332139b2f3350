// Solid glyphs full and far, side by side (scripts/frame-report.sh --solids):
// the steady rain of the frame benchmarks (at 1920 x 1080 unless told
// otherwise), painted twice from
// the same state, once as the saver draws it (glyphs seen small draw their
// far meshes, effect/SolidMeshChoice.h) and once with the full meshes only.
//   solid_mesh_shots OUTDIR [WIDTH HEIGHT]
// For the defaults, "Mirrory" and Invaders it writes OUTDIR/NAME-full.png,
// OUTDIR/NAME-far.png and OUTDIR/NAME-side-by-side.png (the two halves of a
// crop of the frame's middle, 8x) and prints the solid triangles each draws
// and how the two frames differ.
#define GL_GLEXT_PROTOTYPES  // the query entry points OSMesa exports
#include <GL/gl.h>
#include <GL/glext.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SteadyRainScene.h"
#include "effect/GlyphRainSettings.h"

namespace {
int frameWidth = 1920;
int frameHeight = 1080;
constexpr int kCropWidth = 160;  // at least the frame's size
constexpr int kCropHeight = 90;
constexpr int kCropScale = 8;
constexpr unsigned kNoiseSeed = 7;

struct Frame {
  std::vector<std::uint8_t> rgba;  // top row first
  int solidTriangles = 0;
};

// One paint from the scene's state as it stands, read back with the solid
// pass's triangles counted.
Frame paintAndRead(SteadyRainScene& scene) {
  scene.effect.random.seed(kNoiseSeed);  // the same noise in both frames
  GLuint query = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_PRIMITIVES_GENERATED, query);
  scene.paint();
  glEndQuery(GL_PRIMITIVES_GENERATED);
  Frame frame;
  GLuint primitives = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
  glDeleteQueries(1, &query);
  frame.solidTriangles = static_cast<int>(primitives);
  glFinish();
  frame.rgba.resize(std::size_t{static_cast<unsigned>(frameWidth)} * static_cast<unsigned>(frameHeight) * 4);
  for (int y = 0; y < frameHeight; ++y)
    for (int x = 0; x < frameWidth; ++x) {
      const OffscreenContext::Pixel p = scene.frame.pixel(x, frameHeight - 1 - y);
      std::uint8_t* out = &frame.rgba[(std::size_t{static_cast<unsigned>(y)} * frameWidth + x) * 4];
      out[0] = p.r;
      out[1] = p.g;
      out[2] = p.b;
      out[3] = 255;
    }
  return frame;
}

// The crop of the frame's middle of both frames, next to each other, each
// pixel drawn kCropScale times.
std::vector<std::uint8_t> sideBySide(const Frame& left, const Frame& right) {
  constexpr int kGap = 8;
  const int outWidth = 2 * kCropWidth * kCropScale + kGap;
  const int outHeight = kCropHeight * kCropScale;
  std::vector<std::uint8_t> out(std::size_t{static_cast<unsigned>(outWidth)} * outHeight * 4, 96);
  const int x0 = (frameWidth - kCropWidth) / 2, y0 = (frameHeight - kCropHeight) / 2;
  for (int half = 0; half < 2; ++half) {
    const Frame& frame = half == 0 ? left : right;
    for (int y = 0; y < outHeight; ++y)
      for (int x = 0; x < kCropWidth * kCropScale; ++x) {
        const std::uint8_t* in =
            &frame.rgba[(std::size_t{static_cast<unsigned>(y0 + y / kCropScale)} * frameWidth + x0 + x / kCropScale) * 4];
        std::uint8_t* at = &out[(std::size_t{static_cast<unsigned>(y)} * outWidth + half * (kCropWidth * kCropScale + kGap) + x) * 4];
        std::copy(in, in + 4, at);
      }
  }
  return out;
}

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  const bool ok = stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  if (argc > 3) {
    frameWidth = std::max(kCropWidth, std::atoi(argv[2]));
    frameHeight = std::max(kCropHeight, std::atoi(argv[3]));
  }
  const struct {
    const char* name;
    int glyphMode3D;
    int characterSet;
  } scenes[] = {{"default", kGlyphMode3DEnabled, kRain1},
                {"mirrory", kGlyphMode3DMirrory, kRain1},
                {"invaders", kGlyphMode3DEnabled, kInvaders}};
  bool ok = true;
  for (const auto& s : scenes) {
    SteadyRainScene scene(frameWidth, frameHeight, [&](GlyphRainEffect& effect) {
      effect.settings.glyphMode3D = s.glyphMode3D;
      effect.settings.characterSet = s.characterSet;
    });
    if (!scene.ok) {
      std::fprintf(stderr, "%s: the scene did not start\n", s.name);
      return 1;
    }
    const Frame far = paintAndRead(scene);
    const int farMeshes = scene.effect.farGlyphMeshes.count();
    scene.effect.farGlyphMeshes.clear();
    const Frame full = paintAndRead(scene);
    int differing = 0, largest = 0;
    for (std::size_t i = 0; i < far.rgba.size(); i += 4) {
      int step = 0;
      for (int c = 0; c < 3; ++c) step = std::max(step, std::abs(far.rgba[i + c] - full.rgba[i + c]));
      differing += step > 0;
      largest = std::max(largest, step);
    }
    std::printf("%-9s far meshes %d; primitives of the frame: full %d, far %d (%.0f %%); pixels that differ %d "
                "(%.3f %%), by at most %d steps\n",
                s.name, farMeshes, full.solidTriangles, far.solidTriangles,
                100.0 * far.solidTriangles / std::max(full.solidTriangles, 1), differing,
                100.0 * differing / (frameWidth * frameHeight), largest);
    const std::string stem = folder + "/" + s.name;
    ok = writePng(stem + "-full.png", full.rgba, frameWidth, frameHeight) && ok;
    ok = writePng(stem + "-far.png", far.rgba, frameWidth, frameHeight) && ok;
    ok = writePng(stem + "-side-by-side.png", sideBySide(full, far), 2 * kCropWidth * kCropScale + 8,
                  kCropHeight * kCropScale) && ok;
  }
  return ok ? 0 : 1;
}
