// A live preview on one of the effect's pages (glyph options, looks): the rain
// as the pages' settings set it, before OK, drawn by an effect of its own into
// the OpenGL context of a hidden window the size of the sample, read back and
// painted into the sample's place on the page, 15 frames a second. It follows the page's
// settings every frame (PreviewScene.h says when it starts its scene again)
// and stops, timer killed and nothing drawn, as soon as its page is hidden or
// the dialog minimised; the page starts it again when it paints. Reading the
// frame back keeps the page a plain GDI window that every screenshot shows.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/PlatformTypes.h"

class GlyphRainEffect;
struct GlyphRainSettings;

class GlyphPreview {
 public:
  // `source` is the page's effect, whose settings the preview follows; it must outlive the preview.
  explicit GlyphPreview(GlyphRainEffect& source);
  ~GlyphPreview();
  GlyphPreview(const GlyphPreview&) = delete;
  GlyphPreview& operator=(const GlyphPreview&) = delete;

  // Runs the preview in `page` at the area given in its client coordinates
  // (a new size makes the scene again); true while it has a frame to show.
  // False, with nothing running, where no scene can be made (no OpenGL
  // context, missing artwork) until the settings ask for another scene.
  bool run(WindowHandle page, int left, int top, int width, int height);
  // Paints the latest frame at its place through `dc`, the page's; false when there is none.
  bool paintFrame(DeviceContext dc) const;
  // Kills the timer; the scene and the latest frame stay for the next run.
  void stop();
  // The hidden window's procedure calls these.
  void timerTick();
  void surfaceDestroyed();

 private:
  class ReadBackHost;  // presents a frame by reading the back buffer into frame_

  // A scene of the source's settings unless those are the ones that failed last; false when there is none.
  bool makeScene();
  void dropScene();
  bool isWatched() const;  // its page is shown and the dialog not minimised

  GlyphRainEffect& source_;
  std::vector<std::uint32_t> frame_;  // the latest frame, rows from the bottom, 0x00RRGGBB
  int width_ = 0, height_ = 0;        // its size, the surface's client area
  std::unique_ptr<ReadBackHost> host_;
  std::unique_ptr<GlyphRainEffect> scene_;  // the preview's own effect; none until made
  std::unique_ptr<GlyphRainSettings> failedWith_;  // the settings that last made no scene; none: no failure
  WindowHandle page_ = nullptr;
  WindowHandle surface_ = nullptr;  // the hidden window the scene draws in (owned by the dialog)
  DeviceContext surfaceDc_ = nullptr;  // its own device context (CS_OWNDC)
  int left_ = 0, top_ = 0;
  bool timerRunning_ = false;
  bool frameShown_ = false;  // frame_ holds a frame of the current scene
  std::uintptr_t framesDrawn_ = 0;  // also the surface's property kPreviewFramesProperty, for those who watch it
};

// The hidden surface's window class, its property that counts the frames
// drawn and the one that names the page it paints.
inline constexpr char kPreviewSurfaceClass[] = "GlyphRainPreviewSurface";
inline constexpr char kPreviewFramesProperty[] = "GlyphRainPreviewFrames";
inline constexpr char kPreviewPageProperty[] = "GlyphRainPreviewPage";
