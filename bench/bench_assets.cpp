// Asset costs: unpacking and reading the largest built-in texture and mesh
// set, and drawing one glyph mesh and one 40-character line of text on an
// offscreen context (including the index check done before each draw): of
// the bitmap font alone, and as an overlay line that holds signs beyond its
// cells (Latin with umlauts, Japanese), whose pictures are in the atlas.
#include <GL/osmesa.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "render/BitmapText.h"
#include "render/SignText.h"
#include "render/TextCells.h"
#include "base/UnicodeText.h"
#include "assets/MeshSet.h"
#include "base/OpenGL.h"
#include "assets/PackedContainer.h"
#include "base/ProductTexts.h"

namespace {

// An offscreen context current for the life of the object.
class Offscreen {
 public:
  // The pixel buffer holds 64 × 64 RGBA pixels of one byte a channel, 16384 bytes. OSMesa draws
  // straight into it, so it must outlive the context.
  Offscreen() : frame_(64 * 64 * 4) {
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    // Without a context nothing is made current, so callers check isValid before any GL call.
    if (context_) OSMesaMakeCurrent(context_, frame_.data(), GL_UNSIGNED_BYTE, 64, 64);
  }
  ~Offscreen() {
    // The destructor body runs before the members are destroyed, so the context is gone before
    // frame_ frees the memory it draws into.
    if (context_) OSMesaDestroyContext(context_);
  }
  bool isValid() const { return context_ != nullptr; }

 private:
  OSMesaContext context_ = nullptr;
  std::vector<unsigned char> frame_;
};

void loadGlyphAtlas(benchmark::State& state) {
  const std::string name = plainText(texts::kRain1GlyphsResource);
  for (auto _ : state) {
    // A fresh texture in each pass makes the figure include allocating and freeing the pixels as
    // well as unpacking them.
    Texture texture;
    if (failed(loadFromResource(texture, name.c_str()))) state.SkipWithError("no atlas");
    benchmark::DoNotOptimize(texture.pixels());
  }
}

void loadMeshSet(benchmark::State& state) {
  const std::string name = plainText(texts::kCharMeshesResource);
  for (auto _ : state) {
    MeshSet set;
    if (failed(loadFromResource(set, name.c_str()))) state.SkipWithError("no mesh set");
    benchmark::DoNotOptimize(set.count());
  }
}

void drawLargestGlyphMesh(benchmark::State& state) {
  Offscreen offscreen;
  MeshSet set;
  const std::string name = plainText(texts::kCharMeshesResource);
  if (!offscreen.isValid() || failed(loadFromResource(set, name.c_str()))) {
    state.SkipWithError("no context or mesh set");
    return;
  }
  const Mesh* largest = set.mesh(0);
  // Only a strictly larger index count replaces the choice, so the first of equally large meshes
  // is drawn.
  for (std::int32_t i = 1; i < set.count(); ++i)
    if (set.mesh(i)->indices.size() > largest->indices.size()) largest = set.mesh(i);
  // Declared after the offscreen context and so destroyed before it, while that context still
  // exists.
  RenderContext context;
  for (auto _ : state) benchmark::DoNotOptimize(context.drawMesh(largest));
  // Runs once after the timed loop has ended, so the wait for outstanding drawing is not part of
  // the figure.
  glFinish();
  state.counters["indices"] = largest->indices.size();
}

void drawTextLine40(benchmark::State& state) {
  Offscreen offscreen;
  if (!offscreen.isValid()) {
    state.SkipWithError("no context");
    return;
  }
  RenderContext context;
  for (auto _ : state)
    benchmark::DoNotOptimize(drawText(context, 1.0f, 48.0f, 0, "%s", "Frames per second: 60.0 at 1024 x 768 px"));
  glFinish();
}

// A 40-character overlay line each frame, as the overlays draw it: the ASCII
// line of drawTextLine40, then one with umlauts and Japanese signs (their
// pictures made once, before the frames, as a text change makes them).
void drawOverlayLine40(benchmark::State& state) {
  Offscreen offscreen;
  if (!offscreen.isValid()) {
    state.SkipWithError("no context");
    return;
  }
  const char* const lines[] = {"Frames per second: 60.0 at 1024 x 768 px", "Grüße aus Köln, 雨の日は静かに過ごしましょう。ではまたさようなら"};
  const std::string line = lines[state.range(0)];
  RenderContext context;
  Texture font;
  if (failed(loadFromResource(font, plainText(texts::kOverlayFontResource).c_str()))) {
    state.SkipWithError("no font");
    return;
  }
  SignAtlas atlas(kOverlayFontLook);
  std::vector<SignPicture> pictures;
  for (char32_t sign : codePointsOfUtf8(line))
    if (sign >= 0x80)
      pictures.push_back({sign, std::vector<std::uint8_t>(static_cast<std::size_t>(cellsOfSign(sign)) *
                                                              signCellWidth(kOverlayFontLook) *
                                                              signCellHeight(kOverlayFontLook), 200)});
  atlas.add(pictures);
  for (auto _ : state) benchmark::DoNotOptimize(drawSignText(context, font, atlas, 1.0f, 48.0f, 0, line));
  glFinish();
  state.counters["signs"] = static_cast<double>(codePointsOfUtf8(line).size());
}

}  // namespace

BENCHMARK(loadGlyphAtlas)->Unit(benchmark::kMillisecond);
BENCHMARK(loadMeshSet)->Unit(benchmark::kMillisecond);
BENCHMARK(drawLargestGlyphMesh)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawTextLine40)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawOverlayLine40)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
