// Scene initialisation, the OpenGL set-up, resize and release of the effect.
#include "base/OpenGL.h"
#include "assets/GlyphPicture.h"
#include "assets/PackedContainer.h"
#include "effect/FontSigns.h"
#include "effect/GlyphArtwork.h"
#include "effect/GlyphLooks.h"
#include "effect/GlyphPictureNotice.h"
#include "effect/GlyphRainEffect.h"
#include "effect/LogoColours.h"
#include "effect/SceneView.h"
#include "shell/PictureShape.h"
#include "shell/RunState.h"
#include "shell/SmoothEdges.h"
#include "base/DebugOutput.h"
#include "base/ProductTexts.h"
#include "base/TextPlaces.h"

namespace {
void setLight0(GLenum parameter, float a, float b, float c, float d) {
  const float value[4] = {a, b, c, d};
  glLightfv(GL_LIGHT0, parameter, value);
}

void setMaterial(GLenum parameter, float a, float b, float c, float d) {
  const float value[4] = {a, b, c, d};
  glMaterialfv(GL_FRONT_AND_BACK, parameter, value);
}

// The installed font's set, drawn now into the glyph texture and the solids;
// no signs when the font machinery failed or no installed face has any of
// them (the set then runs as Rain1). `notice` tells, in one line for the
// run, what could not be drawn; empty when every sign was.
MadeSigns drawInstalledFontSet(const GlyphRainSettings& settings, Texture& texture, MeshSet& meshes,
                               MeshSet& farMeshes, std::string& notice) {
  const FontChoice font{settings.fontName, settings.fontWeight, settings.fontItalic != 0};
  std::vector<Shape> outlines;
  FontSignsSources sources;
  if (!drawFontSigns(font, fontSignsOf(settings.fontSigns), settings.fontSignsMirrored != 0, texture, outlines,
                     &sources) ||
      !anySignHasInk(outlines)) {
    notice = plainText(texts::kFontNoticeNoSigns);
    return {};
  }
  if (!sources.inNoFace.empty())
    notice = fillPlaces(plainText(texts::kFontNoticeSignsLeftOut), {std::to_string(sources.inNoFace.size())});
  return buildFontSolids(outlines, meshes, &farMeshes);
}
}  // namespace

int GlyphRainEffect::initialize(WindowHandle window, DeviceContext dc) {
  camera.setIdentity();
  camera.translate(0.0f, 0.0f, cameraStartZ(settings.zoomSpeedInUse()));
  random.seed(services.clock.tickCount());
  runNotice.clear();
  messageSigns.clear();  // the scene's texts are drawn again (the live preview's message may have changed)
  overlaySigns.clear();

  // A missing picture only leaves its texture empty: the scene still starts.
  (void)loadFromResource(logo, plainText(texts::kLogoResource).c_str());
  recolourLogo(logo, settings.highlightColor, settings.baseColor);
  (void)loadFromResource(overlayFont, plainText(texts::kOverlayFontResource).c_str());
  (void)loadFromResource(reflectionMap, plainText(texts::kReflectionMapResource).c_str());
  (void)loadFromResource(messageFont, plainText(texts::kMessageFontResource).c_str());
  (void)loadFromResource(spark, plainText(texts::kSparkResource).c_str());
  MadeSigns madeSigns;
  farGlyphMeshes.clear();
  if (settings.characterSet == kInstalledFont)
    madeSigns = drawInstalledFontSet(settings, glyphTexture, glyphMeshes, farGlyphMeshes, runNotice);
  const bool pictureLoaded = madeSigns.count == 0 && loadOwnPicture();
  pictureColoursKept = pictureLoaded && settings.keepPictureColours != 0;
  if (madeSigns.count == 0 && !pictureLoaded) {
    const GlyphArtworkNames artwork = glyphArtworkFor(settings.characterSet);
    (void)loadFromResource(glyphTexture, artwork.glyphTexture.c_str());
    // Without glyph meshes there is nothing to draw solid glyphs with.
    if (failed(loadFromResource(glyphMeshes, artwork.glyphMeshes.c_str())) || glyphMeshes.count() < 1)
      return kResultFail;
    // Without far meshes, or with a set that does not match, glyphs draw their full meshes only.
    if (failed(loadFromResource(farGlyphMeshes, artwork.farGlyphMeshes.c_str())) ||
        farGlyphMeshes.count() != glyphMeshes.count())
      farGlyphMeshes.clear();
  }

  // The font's signs may have no solids at all (blanks only): then every stream is flat.
  glyphStreams.fillTapes(glyphMeshes.count(), madeSigns);
  prepareOverlaySigns();
  introClock.start();
  const int result = setUpGraphics(window, dc);
  return result < 0 ? result : kResultOk;
}

void GlyphRainEffect::beforeRun() {
  // For this run only: a run stores no settings.
  if (settings.lookEachRun && runState && runState->runMode == FullScreen) {
    RandomGenerator pick(services.clock.tickCount());
    const GlyphLookEntry& look = randomGlyphLook(pick);
    applyGlyphLook(*look.data, settings);
    settings.look = look.number;
  }
}

bool GlyphRainEffect::loadOwnPicture() {
  if (settings.characterSet != kOwnPicture) return false;
  const GlyphPictureLoad load = loadGlyphPicture(settings.picturePath, glyphTexture);
  if (load.result != GlyphPictureResult::Loaded) {
    // The run shows Rain1 (the set's artwork pair) and says so over the rain; the stored choice stays.
    writeDebugLine(
        (glyphPictureRefusal(settings.picturePath, load, plainText(texts::kPictureFallbackNote)) + "\n").c_str());
    runNotice = glyphPictureRunNotice(settings.picturePath, load);
    return false;
  }
  glyphMeshes.clear();  // no solid glyphs: the streams draw flat
  farGlyphMeshes.clear();
  return true;
}

int GlyphRainEffect::setUpGraphics(WindowHandle window, DeviceContext dc) {
  host.clientSize(window, viewWidth, viewHeight);
  if (deviceContext && glContext) {
    if (!host.destroyContext(deviceContext, glContext)) return kResultFail;
    deviceContext = nullptr;
    glContext = nullptr;
  }
  GlRenderContext newContext = nullptr;
  if (!dc || !host.createContext(dc, smoothEdges, &newContext)) return kResultFail;
  deviceContext = dc;
  glContext = newContext;

  // A context with a sample buffer smooths edges where GL_MULTISAMPLE is on:
  // the glyph passes only. A context older than 1.3 knows neither name and
  // leaves the count at 0.
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  multisampled = sampleBuffers > 0;
  // Without a depth buffer the solid glyphs are drawn by their order alone.
  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  solidDepthLayers.setDepthBits(depthBits);
  if (multisampled) glDisable(GL_MULTISAMPLE);
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  // Flat glyphs are drawn at every size down to a pixel or two: far ones
  // would shimmer without the smaller levels, where the renderer affords them.
  // A cell (1/12 by 1/8 of the texture) lies on a square quad, so it shrinks
  // 1.5 times more down than across, and OpenGL picks the level by the
  // larger: half a level sharper keeps the strokes across from blurring.
  constexpr float kGlyphTextureLevelBias = -0.5f;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  glyphTexture.setMipmapped(wantsMipmaps(smoothEdges, renderer ? renderer : ""), kGlyphTextureLevelBias);
  setUpGlow(renderer ? renderer : "");

  glEnable(GL_NORMALIZE);
  setLight0(GL_POSITION, 0.0f, 0.0f, 1.0f, 1.0f);
  setLight0(GL_AMBIENT, 0.5f, 0.5f, 0.5f, 1.0f);
  setLight0(GL_DIFFUSE, 1.0f, 1.0f, 1.0f, 1.0f);
  setLight0(GL_SPECULAR, 1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glViewport(0, 0, viewWidth, viewHeight);
  // The glyph passes set it again for each view they draw.
  const GlyphProjection projection = glyphProjection(keepsProportions(pictureShape), viewWidth, viewHeight);
  renderContext.setPerspective(projection.fieldOfViewDegrees, projection.aspect, kNearPlane, kFarPlane);
  glLoadIdentity();
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_DEPTH_TEST);  // the passes draw in order; the solid pass turns it on for its glyphs' layers
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  const ColorRgb& background = settings.backgroundRgb;
  glClearColor(background.red, background.green, background.blue, 1.0f);
  setMaterial(GL_AMBIENT, 0.1f, 0.1f, 0.1f, 1.0f);
  setMaterial(GL_DIFFUSE, 0.0f, 0.0f, 1.0f, 1.0f);
  setMaterial(GL_SPECULAR, 1.0f, 1.0f, 1.0f, 1.0f);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 50.0f);
  setMaterial(GL_EMISSION, 0.0f, 0.0f, 0.0f, 1.0f);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

  // The glyph passes never bind the meshes' own texture; it is loaded so that
  // every mesh holds one, as the mesh format expects.
  const std::string meshTextureName = plainText(texts::kGlyphMeshTextureName);
  for (MeshSet* set : {&glyphMeshes, &farGlyphMeshes})
    for (int i = 0; i < set->count(); ++i) {
      Mesh* mesh = set->mesh(i);
      (void)mesh->setSlotName(meshTextureName.c_str(), 0);
      (void)renderContext.ensureSlotTexture(mesh);
    }

  // The names belonged to the old context: binding each once uploads it into the new one.
  Texture* const uploadOrder[] = {&logo,        &overlayFont, &reflectionMap,          &glyphTexture,
                                  &messageFont, &spark,       &messageSigns.texture(), &overlaySigns.texture()};
  for (Texture* texture : uploadOrder) texture->setGlName(0);
  for (Texture* texture : uploadOrder) (void)renderContext.bindTexture(texture);
  glyphInk.measure(glyphTexture);  // after the upload, which may have rescaled it
  return kResultOk;
}

void GlyphRainEffect::resize(WindowHandle window) {
  host.clientSize(window, viewWidth, viewHeight);
  glViewport(0, 0, viewWidth, viewHeight);
}

int GlyphRainEffect::shutDown(WindowHandle window, DeviceContext dc) {
  viewWidth = 0;
  viewHeight = 0;
  for (MeshSet* set : {&glyphMeshes, &farGlyphMeshes})
    for (int i = 0; i < set->count(); ++i) (void)renderContext.releaseSlotTexture(set->mesh(i));
  glowTarget.forgetTextures();  // they go with the context
  if (deviceContext && glContext) {
    host.destroyContext(deviceContext, glContext);
    deviceContext = nullptr;
    glContext = nullptr;
  }
  return kResultOk;
}
