// One frame of the effect: paint, and the two glyph passes that turn the glyph
// list into textured quads (flat glyphs) and meshes (solid glyphs), each head
// optionally with a spark.
#include <algorithm>

#include "base/OpenGL.h"
#include "effect/BackgroundDrawing.h"
#include "effect/BackgroundVeil.h"
#include "effect/GlyphCells.h"
#include "effect/GlyphModes.h"
#include "effect/GlyphQuads.h"
#include "effect/GlyphRainEffect.h"
#include "effect/PictureColours.h"
#include "effect/SceneView.h"
#include "shell/PictureShape.h"

namespace {
// The viewport being drawn (each monitor's has its own): its pixels per field
// unit at eye depth 1, across and up; none for an empty viewport.
struct ViewScale {
  float pixelsPerUnitAcross, pixelsPerUnitUp;
};
std::optional<ViewScale> viewScaleOf(const ViewFrustum& frustum) {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (viewport[2] <= 0 || viewport[3] <= 0) return std::nullopt;
  return ViewScale{static_cast<float>(viewport[2]) / (2.0f * frustum.tanHalfWidth),
                   static_cast<float>(viewport[3]) / (2.0f * frustum.tanHalfHeight)};
}

// A square textured quad of the given half size, corners counter-clockwise from
// the lower left, with the texture's whole area on it.
void buildQuad(Mesh& quad, float half) {
  (void)quad.setPrimitives(PrimitiveKind::Quads, 1);
  (void)quad.allocateVertices(4, false, true, false, false);
  (void)quad.setQuadIndices(0, 0, 1, 2, 3);
  (void)quad.setVertex(0, 0.0f, 0.0f, -half, -half, 0.0f);
  (void)quad.setVertex(1, 1.0f, 0.0f, half, -half, 0.0f);
  (void)quad.setVertex(2, 1.0f, 1.0f, half, half, 0.0f);
  (void)quad.setVertex(3, 0.0f, 1.0f, -half, half, 0.0f);
}

void showCell(Mesh& quad, int code) {
  const GlyphCell cell = glyphCell(code);
  (void)quad.setVertex(0, cell.u0, cell.vBottom, -kGlyphHalfSize, -kGlyphHalfSize, 0.0f);
  (void)quad.setVertex(1, cell.u1, cell.vBottom, kGlyphHalfSize, -kGlyphHalfSize, 0.0f);
  (void)quad.setVertex(2, cell.u1, cell.vTop, kGlyphHalfSize, kGlyphHalfSize, 0.0f);
  (void)quad.setVertex(3, cell.u0, cell.vTop, -kGlyphHalfSize, kGlyphHalfSize, 0.0f);
}
// A batch's interleaved vertices as the client arrays: position, texture
// coordinates and colour with opacity, and normals when the vertex has them.
template <class Vertex>
void pointClientArraysAt(const Vertex& first, const float* firstNormal) {
  constexpr GLsizei kStride = sizeof(Vertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, kStride, &first.x);
  glTexCoordPointer(2, GL_FLOAT, kStride, &first.u);
  glColorPointer(4, GL_FLOAT, kStride, &first.r);
  if (firstNormal) {
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, kStride, firstNormal);
  } else {
    glDisableClientState(GL_NORMAL_ARRAY);
  }
}
}  // namespace

int GlyphRainEffect::paint(WindowHandle window, DeviceContext dc) {
  prepareDepthLayers();
  if (monitorViewports.empty()) {
    drawView(viewWidth, viewHeight, true);
  } else {
    // Each monitor's view is scissored, so its clear and its wide points and
    // lines stay on that monitor.
    renderContext.setEnabled(GL_SCISSOR_TEST, true);
    for (std::size_t i = 0; i < monitorViewports.size(); ++i) {
      const Viewport& view = monitorViewports[i];
      glViewport(view.x, view.y, view.width, view.height);
      glScissor(view.x, view.y, view.width, view.height);
      drawView(view.width, view.height, static_cast<int>(i) == primaryViewport);
    }
    renderContext.setEnabled(GL_SCISSOR_TEST, false);
    glViewport(0, 0, viewWidth, viewHeight);
  }
  host.presentFrame(dc);
  return kResultOk;
}

// Room for a layer for every glyph and spark of every view of this frame, and
// for the glow's bright pass, which draws some of them again; when the layers have run out, the depth buffer is cleared (the scissor is
// off here, so over every view) and they start again.
void GlyphRainEffect::prepareDepthLayers() {
  if (!solidDepthLayers.isOn()) return;
  const std::int64_t views = std::max<std::int64_t>(1, static_cast<std::int64_t>(monitorViewports.size()));
  const std::int64_t passes = glowStrength == GlowStrength::None ? 1 : 2;
  const std::int64_t needed = 2 * static_cast<std::int64_t>(glyphStreams.glyphList().count()) * views * passes;
  if (solidDepthLayers.hasRoomFor(needed)) return;
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  solidDepthLayers.restart();
}

void GlyphRainEffect::drawInNextDepthLayer() {
  if (!solidDepthLayers.hasRoomFor(1)) return;
  const double layer = solidDepthLayers.nextLayer();
  glDepthRange(layer, layer);
}

void GlyphRainEffect::drawView(int width, int height, bool withOverlays) {
  // The drawing order alone decides what covers what; only the solid pass
  // tests depth, within each glyph (SolidDepthLayers.h), and clears the depth
  // buffer only once in many frames: on a software renderer a clear every
  // frame cost about a fifth of the frame.
  // The glow's target lies in a corner of the view, which the view then covers.
  const bool glows = drawGlowSource(withOverlays);
  if (settings.hallucinogenic) {
    drawVeil(renderContext, settings.backgroundRgb);  // the old picture stays under the veil
  } else {
    glClear(GL_COLOR_BUFFER_BIT);
  }
  drawBackground(width, height);
  drawGlyphs();
  if (withOverlays) drawOverlays();
  if (glows) addGlow();
}

void GlyphRainEffect::drawOverlays() {
  const ColorRgb& highlight = settings.highlightRgb;
  glColor3f(highlight.red, highlight.green, highlight.blue);  // the date, time and frame rate are written in it
  drawDateTime(overlayFont, true);
  drawFrameRate(overlayFont, true);
  drawIntroMessage();
  drawRunNotice();
  (void)drawLogo(logo);
}

void GlyphRainEffect::drawBackground(int width, int height) {
  glLoadIdentity();
  if (settings.backgroundNoise) {
    glPointSize(2.0f);
    glColor3f(settings.noiseRgb.red, settings.noiseRgb.green, settings.noiseRgb.blue);
    backgroundDrawing.drawNoise(renderContext, width, height, kNoisePerPixel, random);
  }
  if (settings.backgroundLines)
    backgroundDrawing.drawLines(renderContext, width, height, backgroundLines.lineList(), settings.highlightRgb,
                                settings.baseRgb);
}

void GlyphRainEffect::drawGlyphs() {
  // Only the glyphs are smoothed: the points, lines and texts around them keep
  // their one-sample look (a point between pixels would spread over four).
  if (multisampled) glEnable(GL_MULTISAMPLE);
  drawFlatGlyphs();
  drawSolidGlyphs();
  if (multisampled) glDisable(GL_MULTISAMPLE);
}

GlyphProjection GlyphRainEffect::glyphProjectionInView() {
  int width = 0;
  int height = 0;
  (void)renderContext.viewportSize(width, height);
  return glyphProjection(keepsProportions(pictureShape), width, height);
}

Matrix4 GlyphRainEffect::beginGlyphPass(const GlyphProjection& projection) {
  glLoadIdentity();
  renderContext.setPerspective(projection.fieldOfViewDegrees, projection.aspect, kNearPlane, kFarPlane);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  Matrix4 base;
  base.copy(camera);
  base.translate(0.0f, 0.0f, kFieldOffsetZ);
  (void)renderContext.loadMatrix(&base);
  // Off but in the solid pass, where each glyph has a depth layer of its own:
  // between glyphs, the drawing order alone decides what covers what.
  renderContext.setEnabled(GL_DEPTH_TEST, false);
  return base;
}

std::optional<ViewFrustum> GlyphRainEffect::glyphPassFrustum(const Matrix4& base, const GlyphProjection& projection) {
  return viewFrustumOf(base, projection.fieldOfViewDegrees, projection.aspect, kNearPlane, kFarPlane);
}

void GlyphRainEffect::loadGlyphMatrix(const Matrix4& base, const GlyphRecord& glyph) {
  Matrix4 transform;
  transform.copy(base);
  transform.translate(glyph.position);
  if (settings.glyphRotation) transform.rotateY(glyph.angle);
  (void)renderContext.loadMatrix(&transform);
}

void GlyphRainEffect::setGlyphColour(const GlyphRecord& glyph, float share) {
  renderContext.setColor(glyph.color.red, glyph.color.green, glyph.color.blue, glyph.brightness * share);
}

// A spark is drawn with its own sprite, with no texture generation and no
// lighting, whatever its pass has on.
void GlyphRainEffect::beginSpark() {
  renderContext.pushAttrib(GL_ENABLE_BIT);
  renderContext.setEnabled(GL_TEXTURE_2D, true);
  renderContext.setEnabled(GL_LIGHTING, false);
  renderContext.setEnabled(GL_TEXTURE_GEN_S, false);
  renderContext.setEnabled(GL_TEXTURE_GEN_T, false);
  (void)renderContext.bindTexture(&spark);
}

// Gives the pass its state back, and its texture, if it has one.
void GlyphRainEffect::endSpark(Texture* passTexture) {
  if (passTexture) (void)renderContext.bindTexture(passTexture);
  renderContext.popAttrib();
}

// Flat pass: textured quads blended over with the glyph's brightness as alpha.
void GlyphRainEffect::drawFlatGlyphs(GlyphSelection selection) {
  const GlyphProjection projection = glyphProjectionInView();
  const Matrix4 base = beginGlyphPass(projection);
  renderContext.pushAttrib(GL_ENABLE_BIT);
  renderContext.setEnabled(GL_TEXTURE_GEN_S, false);
  renderContext.setEnabled(GL_TEXTURE_GEN_T, false);
  renderContext.setEnabled(GL_BLEND, true);
  renderContext.setEnabled(GL_TEXTURE_2D, true);
  renderContext.setEnabled(GL_LIGHTING, false);
  renderContext.setEnabled(GL_CULL_FACE, false);
  renderContext.setTexEnvMode(GL_MODULATE);
  renderContext.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  bindGlyphTexture();
  if (glyphDrawingPath == GlyphDrawingPath::Batched)
    drawFlatBatch(selection == GlyphSelection::All ? flatBatch : glowFlatBatch, base, projection, selection);
  else
    drawFlatGlyphsOneByOne(base, selection);
  renderContext.popAttrib();
}

// The viewport being drawn (each monitor's has its own) against the glyph
// texture, and how OpenGL filters that texture, asked of the bound texture.
std::optional<GlyphTextureSampling> GlyphRainEffect::glyphTextureSampling(const ViewFrustum& frustum) const {
  const std::optional<ViewScale> scale = viewScaleOf(frustum);
  if (!scale || !glyphTexture.hasPixels()) return std::nullopt;
  GLint minifying = GL_LINEAR;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minifying);
  GLfloat bias = 0.0f;
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, &bias);
  (void)glGetError();  // a context before OpenGL 1.4 has no per-texture bias
  constexpr float kGlyphSide = 2.0f * kGlyphHalfSize;
  return GlyphTextureSampling{static_cast<float>(glyphTexture.width()) * kGlyphCellWidth / kGlyphSide,
                              static_cast<float>(glyphTexture.height()) * kGlyphCellHeight / kGlyphSide,
                              scale->pixelsPerUnitAcross, scale->pixelsPerUnitUp,
                              minifying != GL_LINEAR && minifying != GL_NEAREST, bias};
}

// New pixels (after a set-up, or changed since the upload) are uploaded by
// the bind and measured again.
void GlyphRainEffect::bindGlyphTexture() {
  const bool uploads = glyphTexture.isDirty() || glyphTexture.glName() == 0;
  (void)renderContext.bindTexture(&glyphTexture);
  if (uploads) glyphInk.measure(glyphTexture);
}

// The quads of the whole pass from one interleaved array, one draw per run of
// a texture. The base matrix is loaded: the corners are already in field space.
void GlyphRainEffect::drawFlatBatch(FlatGlyphBatch& batch, const Matrix4& base, const GlyphProjection& projection,
                                    GlyphSelection selection) {
  const std::optional<ViewFrustum> frustum = glyphPassFrustum(base, projection);
  batch.keepsTextureColours = pictureColoursKept;
  batch.build(glyphStreams.glyphList(), glyphInk, settings.glyphRotation != 0, frustum,
              frustum ? glyphTextureSampling(*frustum) : std::nullopt, selection);
  const std::vector<FlatBatchVertex>& vertices = batch.vertices();
  if (vertices.empty()) return;
  // Each quad has one colour: flat shading hands it on as it is, where
  // interpolating it across the quad would round it differently from the
  // current colour of the glyph-by-glyph drawing.
  glPushAttrib(GL_LIGHTING_BIT);
  glShadeModel(GL_FLAT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  pointClientArraysAt(vertices.front(), nullptr);
  for (const FlatBatchRun& run : batch.runs()) {
    if (run.texture == FlatBatchTexture::Spark) beginSpark();
    glDrawArrays(GL_QUADS, run.firstVertex, run.vertexCount);
    if (run.texture == FlatBatchTexture::Spark) endSpark(&glyphTexture);
  }
  glPopClientAttrib();
  glPopAttrib();
}

// The reference way: each glyph with its own matrix, colour and draw call.
void GlyphRainEffect::drawFlatGlyphsOneByOne(const Matrix4& base, GlyphSelection selection) {
  Mesh sparkQuad;
  Mesh glyphQuad;
  buildQuad(sparkQuad, kSparkHalfSize);
  buildQuad(glyphQuad, kGlyphHalfSize);
  const GlyphList& glyphs = glyphStreams.glyphList();
  for (int i = 0; i < glyphs.count(); ++i) {
    const GlyphRecord& glyph = glyphs[i];
    if (glyph.solid || !isShownGlyph(glyph) || !isSelectedGlyph(glyph, selection)) continue;
    loadGlyphMatrix(base, glyph);
    if (pictureColoursKept) {
      const float level = keptColourLevel(glyph.color.red, glyph.color.green, glyph.color.blue);
      renderContext.setColor(level, level, level, glyph.brightness);
    } else {
      setGlyphColour(glyph, 1.0f);
    }
    showCell(glyphQuad, glyph.code);
    (void)renderContext.drawMesh(&glyphQuad);
    if (glyph.spark) {
      setGlyphColour(glyph, kSparkShare);
      beginSpark();
      (void)renderContext.drawMesh(&sparkQuad);
      endSpark(&glyphTexture);
    }
  }
}

// Solid pass: glyph meshes, unlit silhouettes, or sphere-mapped in "Mirrory".
void GlyphRainEffect::drawSolidGlyphs(GlyphSelection selection) {
  const GlyphProjection projection = glyphProjectionInView();
  const Matrix4 base = beginGlyphPass(projection);
  const bool mirrored = glyphModeLook(settings.glyphMode3D).mirrored;
  renderContext.pushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_VIEWPORT_BIT);  // the depth range is a viewport state
  // Layered once paint has made room for the frame's layers.
  if (solidDepthLayers.hasRoomFor(1)) {
    renderContext.setEnabled(GL_DEPTH_TEST, true);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
  }
  renderContext.setEnabled(GL_TEXTURE_GEN_S, true);
  renderContext.setEnabled(GL_TEXTURE_GEN_T, true);
  renderContext.setEnabled(GL_BLEND, true);
  renderContext.setEnabled(GL_TEXTURE_2D, false);
  renderContext.setEnabled(GL_CULL_FACE, true);
  renderContext.setEnabled(GL_LIGHTING, false);
  renderContext.setTexEnvMode(GL_MODULATE);
  renderContext.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (mirrored) {
    renderContext.setEnabled(GL_TEXTURE_2D, true);
    renderContext.setEnabled(GL_TEXTURE_GEN_S, true);
    renderContext.setEnabled(GL_TEXTURE_GEN_T, true);
    (void)renderContext.bindTexture(&reflectionMap);
  }
  const std::optional<ViewFrustum> frustum = glyphPassFrustum(base, projection);
  const SolidMeshChoice meshes = solidMeshChoice(frustum);
  // The batch declines meshes it cannot place itself; the reference way draws those.
  SolidGlyphBatch& batch = selection == GlyphSelection::All ? solidBatch : glowSolidBatch;
  if (glyphDrawingPath == GlyphDrawingPath::Batched &&
      batch.build(glyphStreams.glyphList(), glyphStreams.glyphTapes(), meshes, settings.glyphRotation != 0,
                  fieldEyeOf(base), frustum, selection))
    drawSolidBatch(batch, mirrored);
  else
    drawSolidGlyphsOneByOne(base, mirrored, meshes, selection);
  renderContext.popAttrib();
}

// The triangles of the whole pass from one interleaved array, one draw per run
// of a state. The base matrix is loaded: the corners are already in field space.
void GlyphRainEffect::drawSolidBatch(const SolidGlyphBatch& batch, bool mirrored) {
  const std::vector<SolidBatchVertex>& vertices = batch.vertices();
  if (vertices.empty()) return;
  glPushAttrib(GL_LIGHTING_BIT);  // the shade model
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  pointClientArraysAt(vertices.front(), &vertices.front().nx);
  const std::vector<SolidBatchSpan>& spans = batch.spans();
  std::size_t span = 0;
  for (const SolidBatchRun& run : batch.runs()) {
    // A colour per glyph is handed on unchanged by flat shading, where
    // interpolating it would round it differently from the current colour of
    // the glyph-by-glyph drawing; a mesh's own colours are blended as its
    // drawing blends them.
    glShadeModel(run.state == SolidBatchState::ColouredGlyphMeshes ? GL_SMOOTH : GL_FLAT);
    if (run.state == SolidBatchState::Spark) beginSpark();
    const std::uint32_t* indices = batch.indices().data();
    if (solidDepthLayers.hasRoomFor(1)) {
      // One call per span of glyphs that cannot meet on the screen, each span in its own layer.
      for (const int runEnd = run.firstIndex + run.indexCount; span < spans.size() && spans[span].firstIndex < runEnd;
           ++span) {
        drawInNextDepthLayer();
        glDrawElements(GL_TRIANGLES, spans[span].indexCount, GL_UNSIGNED_INT, indices + spans[span].firstIndex);
      }
    } else {
      glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, indices + run.firstIndex);
    }
    if (run.state == SolidBatchState::Spark) endSpark(mirrored ? &reflectionMap : nullptr);
  }
  glPopClientAttrib();
  glPopAttrib();
}

// The reference way: each glyph with its own matrix, colour and draw call.
SolidMeshChoice GlyphRainEffect::solidMeshChoice(const std::optional<ViewFrustum>& frustum) const {
  const std::optional<ViewScale> scale = frustum ? viewScaleOf(*frustum) : std::nullopt;
  if (!scale) return SolidMeshChoice(glyphMeshes);
  return SolidMeshChoice(glyphMeshes, farGlyphMeshes, frustum,
                         std::max(scale->pixelsPerUnitAcross, scale->pixelsPerUnitUp));
}

void GlyphRainEffect::drawSolidGlyphsOneByOne(const Matrix4& base, bool mirrored, const SolidMeshChoice& meshes,
                                              GlyphSelection selection) {
  Mesh sparkQuad;
  buildQuad(sparkQuad, kSparkHalfSize);
  const GlyphList& glyphs = glyphStreams.glyphList();
  const GlyphTapes& tapes = glyphStreams.glyphTapes();
  for (int i = 0; i < glyphs.count(); ++i) {
    const GlyphRecord& glyph = glyphs[i];
    if (!glyph.solid || !isShownGlyph(glyph) || !isSelectedGlyph(glyph, selection)) continue;
    loadGlyphMatrix(base, glyph);
    setGlyphColour(glyph, 1.0f);
    drawInNextDepthLayer();
    // Chosen at draw time: a glyph changes shape as soon as its tape place moves.
    (void)renderContext.drawMesh(meshes.meshFor(tapes.solidMeshOf(glyph), glyph.position));
    if (glyph.spark) {
      setGlyphColour(glyph, kSparkShare);
      drawInNextDepthLayer();
      beginSpark();
      (void)renderContext.drawMesh(&sparkQuad);
      endSpark(mirrored ? &reflectionMap : nullptr);
    }
  }
}
