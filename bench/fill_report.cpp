// How much the renderer is asked to fill, pass by pass: the steady rain at the
// default settings (noise and lines on, the date and time and the frame rate
// shown as the overlays) on OSMesa frames of 1024 × 768 and 1920 × 1080, as
// the saver draws it (the batched glyph passes). For each pass:
//   primitives  points, lines and triangles the pass hands to OpenGL, before
//               clipping, as OpenGL counts them (a quad is one)
//   area        the sum of the screen areas of what survives clipping and
//               culling, in pixels (a point is its size squared, a line its
//               length times its width), from OpenGL's feedback mode
//   fragments   the fragments the rasteriser makes and shades (samples passed)
//   visible     those whose opacity is above half of one 8-bit step, the
//               only ones that can move a pixel of the frame (alpha test)
//   changed     the pixels of the frame whose colour the pass changes
// Every figure is a count from one frame; the noise is new each frame, so its
// figures move a little between runs. Prints one table per size.
#define GL_GLEXT_PROTOTYPES  // the query and feedback entry points OSMesa exports
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "SteadyRainScene.h"

namespace {
constexpr int kFrameSizes[][2] = {{1024, 768}, {1920, 1080}};
constexpr float kHalfStep = 0.5f / 255.0f;

struct PassFigures {
  std::uint64_t primitives = 0;
  double area = 0.0;
  std::uint64_t fragments = 0;
  std::uint64_t visible = 0;
  std::uint64_t changed = 0;
};

struct Pass {
  const char* name;
  std::function<void()> draw;
};

// Counts what OpenGL reports for one query target around `draw`.
std::uint64_t countWithQuery(GLenum target, const std::function<void()>& draw) {
  GLuint query = 0;
  glGenQueries(1, &query);
  glBeginQuery(target, query);
  draw();
  glEndQuery(target);
  GLuint count = 0;  // the 64-bit read-back is not among the entry points OSMesa exports
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
  glDeleteQueries(1, &query);
  return count;
}

double polygonArea(const GLfloat* vertex, int count) {
  double twice = 0.0;
  for (int i = 0; i < count; ++i) {
    const GLfloat* a = vertex + 3 * i;
    const GLfloat* b = vertex + 3 * ((i + 1) % count);
    twice += static_cast<double>(a[0]) * b[1] - static_cast<double>(b[0]) * a[1];
  }
  return std::fabs(twice) / 2.0;
}

// The screen area of what `draw` would rasterise, from feedback mode (nothing
// is drawn). Points and lines take the size and width in force after the pass.
double feedbackArea(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 20);
  for (;;) {
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    (void)glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    if (used < 0) {  // overflowed: again with more room
      buffer.resize(buffer.size() * 4);
      continue;
    }
    GLfloat pointSize = 1.0f;
    GLfloat lineWidth = 1.0f;
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    double area = 0.0;
    for (GLint at = 0; at < used;) {
      const auto token = static_cast<GLint>(buffer[at++]);
      switch (token) {
        case GL_POINT_TOKEN:
          area += static_cast<double>(pointSize) * pointSize;
          at += 3;
          break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN: {
          const GLfloat* v = &buffer[at];
          area += std::hypot(v[3] - v[0], v[4] - v[1]) * lineWidth;
          at += 6;
          break;
        }
        case GL_POLYGON_TOKEN: {
          const int count = static_cast<int>(buffer[at++]);
          area += polygonArea(&buffer[at], count);
          at += 3 * count;
          break;
        }
        case GL_PASS_THROUGH_TOKEN:
          at += 1;
          break;
        default:  // bitmaps and pixel rectangles: one vertex, no area worth counting here
          at += 3;
          break;
      }
    }
    return area;
  }
}

std::vector<std::uint8_t> readFrame(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  glFinish();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::uint64_t changedPixels(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after) {
  std::uint64_t changed = 0;
  for (std::size_t p = 0; p < before.size(); p += 4)
    if (before[p] != after[p] || before[p + 1] != after[p + 1] || before[p + 2] != after[p + 2]) ++changed;
  return changed;
}

std::vector<PassFigures> measure(SteadyRainScene& scene, const std::vector<Pass>& passes) {
  GlyphRainEffect& effect = scene.effect;
  const int width = effect.viewWidth;
  const int height = effect.viewHeight;
  std::vector<PassFigures> figures(passes.size());
  for (std::size_t i = 0; i < passes.size(); ++i) {
    figures[i].primitives = countWithQuery(GL_PRIMITIVES_GENERATED, passes[i].draw);
    figures[i].area = feedbackArea(passes[i].draw);
  }
  // The frame in order, as a paint draws it.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::vector<std::uint8_t> before = readFrame(width, height);
  for (std::size_t i = 0; i < passes.size(); ++i) {
    figures[i].fragments = countWithQuery(GL_SAMPLES_PASSED, passes[i].draw);
    std::vector<std::uint8_t> after = readFrame(width, height);
    figures[i].changed = changedPixels(before, after);
    before = std::move(after);
  }
  // Again with fragments of no visible opacity dropped. The opaque background
  // passes turn the alpha test off themselves: all of theirs count.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, kHalfStep);
  for (std::size_t i = 0; i < passes.size(); ++i)
    figures[i].visible = countWithQuery(GL_SAMPLES_PASSED, passes[i].draw);
  glDisable(GL_ALPHA_TEST);
  return figures;
}

void printTable(int width, int height, const std::vector<Pass>& passes, const std::vector<PassFigures>& figures) {
  const double framePixels = static_cast<double>(width) * height;
  std::printf("%d x %d (%.0f pixels; area, fragments, visible and changed also as frames' worth)\n", width, height,
              framePixels);
  std::printf("%-14s %10s %12s %7s %12s %7s %12s %7s %10s %6s\n", "pass", "primitives", "area", "frames",
              "fragments", "frames", "visible", "frames", "changed", "frame");
  PassFigures total;
  auto row = [&](const char* name, const PassFigures& f) {
    std::printf("%-14s %10llu %12.0f %7.2f %12llu %7.2f %12llu %7.2f %10llu %6.2f\n", name,
                static_cast<unsigned long long>(f.primitives), f.area, f.area / framePixels,
                static_cast<unsigned long long>(f.fragments), f.fragments / framePixels,
                static_cast<unsigned long long>(f.visible), f.visible / framePixels,
                static_cast<unsigned long long>(f.changed), f.changed / framePixels);
  };
  for (std::size_t i = 0; i < passes.size(); ++i) {
    row(passes[i].name, figures[i]);
    total.primitives += figures[i].primitives;
    total.area += figures[i].area;
    total.fragments += figures[i].fragments;
    total.visible += figures[i].visible;
    total.changed += figures[i].changed;
  }
  row("all", total);
  std::printf("\n");
}
}  // namespace

int main() {
  for (const auto& size : kFrameSizes) {
    SteadyRainScene scene(size[0], size[1], [](GlyphRainEffect& effect) {
      effect.showDateTime = 1;
      effect.showFrameRate = 1;
    });
    if (!scene.ok) {
      std::fprintf(stderr, "no OSMesa context or no artwork\n");
      return 1;
    }
    GlyphRainEffect& effect = scene.effect;
    const int width = effect.viewWidth;
    const int height = effect.viewHeight;
    // The background's two layers one at a time, through the effect's own drawing.
    auto backgroundWith = [&effect, width, height](bool noise, bool lines) {
      return [&effect, width, height, noise, lines] {
        const int keptNoise = effect.settings.backgroundNoise;
        const int keptLines = effect.settings.backgroundLines;
        effect.settings.backgroundNoise = noise;
        effect.settings.backgroundLines = lines;
        effect.drawBackground(width, height);
        effect.settings.backgroundNoise = keptNoise;
        effect.settings.backgroundLines = keptLines;
      };
    };
    const std::vector<Pass> passes = {
        {"noise", backgroundWith(true, false)},
        {"lines", backgroundWith(false, true)},
        {"flat glyphs", [&effect] { effect.drawFlatGlyphs(); }},
        {"solid glyphs", [&effect] { effect.drawSolidGlyphs(); }},
        {"overlays", [&effect] { effect.drawOverlays(); }},
    };
    printTable(width, height, passes, measure(scene, passes));
  }
  return 0;
}
