// The glyph rain effect: the one SaverFramework the program creates. It owns
// the artwork, the rain's simulation and the OpenGL state it draws with. The
// operations are spread over files by concern: SceneSetup.cpp (initialise,
// graphics set-up, resize, release), GlyphDrawing.cpp (paint and the glyph
// passes), Overlays.cpp (date and time, frame rate, start-up message, logo).
#pragma once
#include <array>
#include <optional>
#include <string>

#include "assets/GlyphPicture.h"
#include "assets/Matrix4.h"
#include "assets/MeshSet.h"
#include "render/RenderContext.h"
#include "assets/Texture.h"
#include "effect/BackgroundDrawing.h"
#include "effect/BackgroundLines.h"
#include "effect/EffectServices.h"
#include "effect/FlatGlyphBatch.h"
#include "effect/GlyphInk.h"
#include "effect/GlyphRainSettings.h"
#include "effect/GlyphStreams.h"
#include "effect/GlowLook.h"
#include "effect/OverlayPlacement.h"
#include "effect/OverlayTiming.h"
#include "effect/RandomGenerator.h"
#include "effect/SolidDepthLayers.h"
#include "effect/SolidGlyphBatch.h"
#include "effect/ViewProportions.h"
#include "render/GlowTarget.h"
#include "render/SignAtlas.h"
#include "shell/FrameClock.h"
#include "shell/SaverFramework.h"

class GlyphRainEffect : public SaverFramework {
 public:
  // `services` (the graphics host, the clocks' source, the settings, the date
  // and time) must outlive the effect.
  explicit GlyphRainEffect(const EffectServices& services);
  ~GlyphRainEffect() override;

  // Slot 0: the effect's settings, the block from 100 numbered from firstNumber.
  void accessOwnSettings(WindowHandle owner, int save, SettingsKey& key, int group, int firstNumber) override;
  // Slot 2: places the camera, seeds the randomness, loads the artwork of the
  // chosen character set (the picture of "Picture...", without solid glyphs;
  // Rain1's when that picture cannot be used; the installed font's set draws
  // its own, FontSigns.h), fills the tapes, restarts the intro clock and sets
  // up OpenGL. kResultFail when the built-in glyph meshes of a set that has
  // them are missing or empty, or no OpenGL context can be made.
  int initialize(WindowHandle window, DeviceContext dc) override;
  // Slot 3: a new OpenGL context on `dc` (the old one destroyed first),
  // multisampled as "Smooth edges" asks where the driver can, with the lights,
  // projection, material and state the drawing expects, and every texture
  // uploaded into it. kResultFail when no context can be made.
  int setUpGraphics(WindowHandle window, DeviceContext dc) override;
  // Slot 4: advances the rain by the time since the previous update, then draws
  // the frame through paint (twice in hallucinogenic mode, so that both buffers
  // hold the same faded picture). Always succeeds.
  int runFrame(WindowHandle window, DeviceContext dc) override;
  // Slot 5: draws one whole frame and presents it: into the whole window, or
  // over every monitor the same rain into each monitor's viewport, with the
  // overlays on the primary's only.
  int paint(WindowHandle window, DeviceContext dc) override;
  // Slot 6: drops the meshes' textures and the OpenGL context; the artwork,
  // tapes and glyphs stay in memory.
  int shutDown(WindowHandle window, DeviceContext dc) override;
  void setDefaults(WindowHandle owner, int unused) override { settings.setDefaults(); }
  // Slot 9, before the run's window is made: with "A different look each
  // run", a full-screen run takes one of the designed looks at random, for
  // this run only.
  void beforeRun() override;
  // Slot 8, on the saver window's WM_SIZE: the view size and viewport follow the
  // client area; the projection stays until the next glyph pass sets it for the
  // viewport in force.
  void resize(WindowHandle window) override;

  // These services with `graphics` in place of the host: for a second effect
  // drawing the same rain elsewhere (the dialog's live preview).
  EffectServices servicesDrawingThrough(GraphicsHost& graphics) const {
    return {services, graphics, localDateTime, signPictures};
  }

  // The camera's z translation, which sets how large a field new streams fill.
  float cameraZTranslation() const { return camera.m[14]; }

  // --- the frame's passes (GlyphDrawing.cpp, Overlays.cpp) ------------------
  // One view of the frame, `width` by `height` pixels: clear (or veil),
  // background, glyphs and, when asked, the overlays.
  void drawView(int width, int height, bool withOverlays);
  // The noise and the lines behind the glyphs, when they are on.
  void drawBackground(int width, int height);
  // The flat glyphs, then the solid ones, each with its spark.
  void drawGlyphs();
  // The two glyph passes on their own, each with the projection and base
  // matrix it needs, drawing the glyphs of `selection`.
  void drawFlatGlyphs(GlyphSelection selection = GlyphSelection::All);
  void drawSolidGlyphs(GlyphSelection selection = GlyphSelection::All);
  // The glow's bright pass for the view in the viewport, before the view
  // itself: the heads and their sparks and, with `withOverlays`, the message
  // and the logo, drawn small into the glow target and blurred there. False
  // when the run does not glow or this view cannot (GlowDrawing.cpp).
  bool drawGlowSource(bool withOverlays);
  // Adds the blurred bright pass over the view just drawn.
  void addGlow();
  // Room in the depth layers (SolidDepthLayers.h) for every solid glyph and
  // spark of the frame's views, the depth buffer cleared when they ran out:
  // paint does this first; until then the solid pass is drawn unlayered.
  void prepareDepthLayers();
  // The overlays of the primary view: date and time and frame rate in the
  // highlight colour, the start-up message and the logo.
  void drawOverlays();
  // Date and time in the top right corner, when showDateTime is on. With
  // keepColour false they are written in white, else in the current colour.
  void drawDateTime(Texture& font, bool keepColour);
  // The frame-rate read-out in the top left corner, when showFrameRate is on.
  void drawFrameRate(Texture& font, bool keepColour);
  // The two message lines and the caption, fading out by the intro clock.
  void drawIntroMessage();
  // The signs the scene's texts (the message lines, the caption, the notice
  // and the frame-rate label) hold beyond the fonts' cells, drawn into the
  // sign atlases now, so that the first frames need not draw them.
  void prepareOverlaySigns();
  // The run's notice, when it has one, centred at the foot of the view in the
  // overlay font and the highlight colour, fading out with the message.
  void drawRunNotice();
  // The logo, once per process, fading out by the logo clock; the opacity
  // used, or 0 when nothing was drawn.
  float drawLogo(Texture& texture);

  GlyphRainSettings settings;  // the effect's stored settings and their colour triples
  RandomGenerator random;      // all of the effect's randomness; scene setup seeds it
  GlyphStreams glyphStreams{settings, random};      // tapes and glyph list
  BackgroundLines backgroundLines{settings, random};

  DeviceContext deviceContext = nullptr;  // where the OpenGL context was made; none until set-up
  GlRenderContext glContext = nullptr;    // none when released
  bool multisampled = false;              // the context has a sample buffer ("Smooth edges")
  GlowStrength glowStrength = GlowStrength::None;  // what "Glow" gives on the context's renderer, set at set-up
  RenderContext renderContext;            // state helpers, texture binding and cache, mesh drawing
  Texture reflectionMap;                  // sphere map of the mirrored solid glyphs
  Texture overlayFont;                    // the date and time and the frame rate
  Texture logo;
  Texture messageFont;                    // the start-up message and caption
  // The signs the overlays' texts hold beyond the two fonts' cells, drawn when
  // a text first needs them; a new scene starts them again.
  SignAtlas messageSigns{kMessageFontLook};
  SignAtlas overlaySigns{kOverlayFontLook};
  Texture spark;                          // sprite around sparking heads
  Texture glyphTexture;                   // the 96 glyph cells of the character set
  GlyphInk glyphInk;                      // where each of its cells has ink, measured whenever it is uploaded
  // The solid glyph shapes of the character set. The batched solid pass keeps
  // what it derives from each mesh: replace a mesh rather than change it in place.
  MeshSet glyphMeshes;
  MeshSet farGlyphMeshes;  // one for each of glyphMeshes, or none (SolidMeshChoice.h)
  FrameClock introClock{services.clock};  // since the scene was initialised
  // What the run could not use (its picture, font or signs) and shows instead, in one line of printable
  // ASCII, shown over the rain for its first seconds (set by initialize;
  // empty when all is well). A run never waits for someone to read a box.
  std::string runNotice;
  // The flat glyphs show the picture in its own colours (PictureColours.h):
  // "Keep the picture's colors" with the "Picture..." set's picture in use (set by initialize).
  bool pictureColoursKept = false;
  Matrix4 camera = Matrix4().setIdentity();
  int viewWidth = 0;   // client size in pixels recorded by the graphics set-up and resize; 0 when released
  int viewHeight = 0;
  // How the flat and solid passes draw: each from one vertex array (the
  // product), or glyph by glyph with a matrix and a draw call each (the
  // reference the tests and the benchmark compare it with). Both give the
  // same picture.
  enum class GlyphDrawingPath { Batched, PerGlyph };
  GlyphDrawingPath glyphDrawingPath = GlyphDrawingPath::Batched;
  // The overlay state of the process, whose one effect object this is; tests
  // that make several effects point them at one of their own.
  ProcessOverlays ownOverlays;
  ProcessOverlays* overlayState = &ownOverlays;

 private:
  // The glyph passes' perspective for the view being drawn (the viewport in
  // force, which paint sets per monitor) and the picture shape.
  GlyphProjection glyphProjectionInView();
  // For the "Picture..." set: the chosen picture read into the glyph texture
  // and no glyph meshes, true; false for any other set, and for a picture that
  // cannot be used, which leaves the set's artwork pair to load and sets the
  // run's notice (the debug line gives the whole reason).
  bool loadOwnPicture();
  // Sets the glyphs' projection and loads the base matrix (camera and field offset), which it returns.
  Matrix4 beginGlyphPass(const GlyphProjection& projection);
  // The view volume of that projection behind `base`, in field space.
  static std::optional<ViewFrustum> glyphPassFrustum(const Matrix4& base, const GlyphProjection& projection);
  // The field new streams fill: the one that covers every view the rain is drawn in.
  FieldScale spawnField() const;
  // An overlay's grid in the view being drawn, with the picture shape, and
  // the 2D pass opened over it.
  OverlayGrid overlayGridInView(const OverlayLayout& layout, float cellScale = 1.0f);
  OverlayGrid beginOverlay(const OverlayLayout& layout, float cellScale = 1.0f);
  void loadGlyphMatrix(const Matrix4& base, const GlyphRecord& glyph);
  void setGlyphColour(const GlyphRecord& glyph, float share);
  // Around drawing a spark: its sprite and state, then the pass's back.
  void beginSpark();
  void endSpark(Texture* passTexture);
  // Binds the glyph texture; when that uploads it, measures where its cells have ink.
  void bindGlyphTexture();
  // How the view being drawn samples the glyph texture; none without a viewport or pixels.
  std::optional<GlyphTextureSampling> glyphTextureSampling(const ViewFrustum& frustum) const;
  void drawFlatBatch(FlatGlyphBatch& batch, const Matrix4& base, const GlyphProjection& projection,
                     GlyphSelection selection);
  void drawFlatGlyphsOneByOne(const Matrix4& base, GlyphSelection selection);
  void drawSolidBatch(const SolidGlyphBatch& batch, bool mirrored);
  void drawInNextDepthLayer();  // the next depth layer (SolidDepthLayers.h) for what is drawn next
  void drawSolidGlyphsOneByOne(const Matrix4& base, bool mirrored, const SolidMeshChoice& meshes,
                               GlyphSelection selection);
  // The glow's strength and look on the renderer, chosen at set-up.
  void setUpGlow(std::string_view renderer);
  SolidMeshChoice solidMeshChoice(const std::optional<ViewFrustum>& frustum) const;

  GraphicsHost& host;
  const LocalDateTimeSource localDateTime;
  const SignPictureSource signPictures;
  BackgroundDrawing backgroundDrawing;  // the noise's and the lines' arrays, refilled every frame
  FlatGlyphBatch flatBatch;  // the flat pass's arrays, refilled every frame
  SolidGlyphBatch solidBatch;  // the solid pass's arrays, refilled every frame
  SolidDepthLayers solidDepthLayers;  // a depth layer for each solid glyph drawn
  // The glow's bright pass: its own arrays of the heads, its target and blur.
  FlatGlyphBatch glowFlatBatch;
  SolidGlyphBatch glowSolidBatch;
  GlowTarget glowTarget;
  GlowLook glowLook = glowLookOf(GlowStrength::None);
  // The blur of a target of `rows`, made again only when a view's target has other rows.
  struct GlowBlurTaps {
    int rows = 0;
    std::vector<BlurTap> across, up;
    int reach = 0;
  };
  GlowBlurTaps glowTaps;
  const GlowBlurTaps& glowTapsFor(int rows);
  // The message's rows for the lines and the view they were laid out for,
  // for the last two views (the glow's corner and the view itself): laid out
  // again only when one of them changes, not every frame, since a long line
  // tries every row width.
  struct MessageLayout {
    const char* line1Data = nullptr;  // where the lines stood, which the rows view
    const char* line2Data = nullptr;
    std::string line1, line2;
    bool keepProportions = false;
    int width = -1, height = -1;
    MessageRows rows;
  };
  std::array<MessageLayout, 2> messageLayouts;
  std::size_t nextMessageLayout = 0;  // the one a new layout replaces
  const MessageRows& messageRowsInView(std::string_view line1, std::string_view line2, int width, int height);
  std::optional<FrameClock> updateClock;  // started by the first update
};
