// The live preview's Win32 side (GlyphPreview.h).
#include <windows.h>
#include <GL/gl.h>

#include "config/GlyphPreview.h"
#include "effect/GlyphRainEffect.h"
#include "effect/GraphicsHost.h"
#include "effect/PreviewScene.h"
#include "shell/GlContext.h"
#include "base/WideText.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFramePeriodMs = 66;  // 15 frames a second: moving, at little cost on a software renderer
#ifndef GL_BGRA_EXT
constexpr GLenum GL_BGRA_EXT = 0x80E1;
#endif

// The window's user data is set after CreateWindowExW returns, so messages sent during creation
// find a null pointer and get the default handling. WM_DESTROY also goes on to DefWindowProcW once
// the preview has let go of the surface.
LRESULT CALLBACK surfaceProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* preview = reinterpret_cast<GlyphPreview*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (preview && message == WM_TIMER && w == kFrameTimer) {
    preview->timerTick();
    return 0;
  }
  if (preview && message == WM_DESTROY) preview->surfaceDestroyed();
  return DefWindowProcW(window, message, w, l);
}

bool registerSurfaceClass() {
  WNDCLASSW surfaceClass{};
  surfaceClass.style = CS_OWNDC;  // one device context for the OpenGL context's whole life
  surfaceClass.lpfnWndProc = surfaceProcedure;
  surfaceClass.hInstance = GetModuleHandleW(nullptr);
  const std::wstring className = wideOf(kPreviewSurfaceClass);
  surfaceClass.lpszClassName = className.c_str();
  // The class outlives each surface, so a later surface in the same process finds it registered
  // already; that counts as success.
  return RegisterClassW(&surfaceClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

// Stands between the scene and the window: the scene draws through this host, whose presentFrame
// copies the picture into the preview's frame_ instead of swapping buffers. It refers back to the
// GlyphPreview that owns it.
class GlyphPreview::ReadBackHost final : public GraphicsHost {
 public:
  explicit ReadBackHost(GlyphPreview& preview) : preview_(preview) {}
  bool clientSize(WindowHandle window, int& width, int& height) override;
  bool createContext(DeviceContext dc, int smoothEdges, GlRenderContext* context) override;
  bool destroyContext(DeviceContext dc, GlRenderContext context) override;
  void presentFrame(DeviceContext dc) override;

 private:
  GlyphPreview& preview_;
};

bool GlyphPreview::ReadBackHost::clientSize(WindowHandle window, int& w, int& h) {
  return platformGraphicsHost().clientSize(window, w, h);
}

bool GlyphPreview::ReadBackHost::createContext(DeviceContext dc, int smoothEdges, GlRenderContext* context) {
  return createGlContext(dc, context, smoothEdges);
}

bool GlyphPreview::ReadBackHost::destroyContext(DeviceContext dc, GlRenderContext context) {
  return destroyGlContext(dc, context);
}

void GlyphPreview::ReadBackHost::presentFrame(DeviceContext) {
  std::vector<std::uint32_t>& frame = preview_.frame_;
  frame.resize(static_cast<std::size_t>(preview_.width_) * preview_.height_);
  if (frame.empty()) return;
  // At 4 bytes a pixel each row already ends on a 4-byte boundary (3 pixels take 12 bytes), so no
  // padding is added and width * height elements hold the frame exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, preview_.width_, preview_.height_, GL_BGRA_EXT, GL_UNSIGNED_BYTE, frame.data());  // a 32-bit DIB's order
}

GlyphPreview::GlyphPreview(GlyphRainEffect& source) : source_(source), host_(std::make_unique<ReadBackHost>(*this)) {}

GlyphPreview::~GlyphPreview() {
  stop();
  dropScene();
  if (surface_) DestroyWindow(surface_);  // its WM_DESTROY finds no scene left
}

// A minimized window still counts as visible to IsWindowVisible, hence the separate question to
// the top-level window.
bool GlyphPreview::isWatched() const {
  return page_ && IsWindowVisible(page_) && !IsIconic(GetAncestor(page_, GA_ROOT));
}

// Sets up surface, scene and timer as far as they are lacking, so it may be called repeatedly. It
// draws nothing itself: true means that an earlier timerTick has left a frame of the present scene
// for paintFrame.
bool GlyphPreview::run(WindowHandle page, int left, int top, int width, int height) {
  if (width < 1 || height < 1) return false;
  page_ = page;
  left_ = left;
  top_ = top;
  if (width_ != width || height_ != height) {
    // The scene goes first because its shutDown needs the surface and device context.
    // DestroyWindow then sends WM_DESTROY before it returns, so surfaceDestroyed has already
    // stopped the timer and cleared surface_, and the code below makes a surface of the new size.
    dropScene();
    if (surface_) DestroyWindow(surface_);  // a window keeps its first size's pixel format and buffers
    width_ = width;
    height_ = height;
    failedWith_.reset();
  }
  if (!surface_) {
    if (!registerSurfaceClass()) return false;
    surface_ = CreateWindowExW(WS_EX_TOOLWINDOW, wideOf(kPreviewSurfaceClass).c_str(), L"", WS_POPUP, 0, 0, width, height,
                               GetAncestor(page, GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!surface_) return false;
    SetWindowLongPtrW(surface_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetPropW(surface_, wideOf(kPreviewPageProperty).c_str(), page);
    surfaceDc_ = GetDC(surface_);
  }
  if (scene_ && previewNeedsNewScene(scene_->settings, source_.settings)) dropScene();
  if (!scene_ && !makeScene()) return false;
  // When SetTimer fails, timerRunning_ stays false and the next run tries again.
  if (!timerRunning_ && isWatched()) timerRunning_ = SetTimer(surface_, kFrameTimer, kFramePeriodMs, nullptr) != 0;
  return frameShown_;
}

bool GlyphPreview::makeScene() {
  // Settings that failed once are not tried again until they differ enough to need another scene,
  // or until run sees a new size and forgets the failure.
  if (failedWith_ && !previewNeedsNewScene(*failedWith_, source_.settings)) return false;
  scene_ = std::make_unique<GlyphRainEffect>(source_.servicesDrawingThrough(*host_));
  scene_->settings = source_.settings;
  // The glyph options' picture alone: no corner read-outs; the view is too small for smooth edges to show.
  scene_->showFrameRate = 0;
  scene_->showDateTime = 0;
  scene_->pictureShape = source_.pictureShape;
  scene_->smoothEdges = kSmoothEdgesOff;
  if (scene_->initialize(surface_, surfaceDc_) < 0) {
    scene_->shutDown(surface_, surfaceDc_);
    scene_.reset();
    failedWith_ = std::make_unique<GlyphRainSettings>(source_.settings);
    return false;
  }
  failedWith_.reset();
  frameShown_ = false;
  return true;
}

// Must run while surface_ and surfaceDc_ are still valid. With no scene it only clears
// frameShown_.
void GlyphPreview::dropScene() {
  if (scene_) scene_->shutDown(surface_, surfaceDc_);
  scene_.reset();
  frameShown_ = false;
}

void GlyphPreview::stop() {
  if (timerRunning_ && surface_) KillTimer(surface_, kFrameTimer);
  timerRunning_ = false;
}

// An unwatched page ends the timer here, and only another call of run starts it again.
void GlyphPreview::timerTick() {
  if (!isWatched()) {
    stop();
    return;
  }
  // The scene's settings are still those of the previous tick, so this comparison has to come
  // before they are overwritten below.
  if (scene_ && previewNeedsNewScene(scene_->settings, source_.settings)) dropScene();
  if (!scene_ && !makeScene()) {
    stop();
    InvalidateRect(page_, nullptr, FALSE);  // the still sample in its place
    return;
  }
  // OpenGL calls act on the thread's current context, so the scene's own must be current before
  // glClearColor.
  if (wglGetCurrentContext() != scene_->glContext) wglMakeCurrent(surfaceDc_, scene_->glContext);
  scene_->settings = source_.settings;
  // Unpacked anew after each copy, before backgroundRgb is read, so a changed background reaches a
  // scene that is kept.
  scene_->settings.unpackColors();
  const ColorRgb& background = scene_->settings.backgroundRgb;
  glClearColor(background.red, background.green, background.blue, 1.0f);
  scene_->runFrame(surface_, surfaceDc_);
  frameShown_ = true;
  ++framesDrawn_;
  // The property's value is the count itself, not a pointer, so there is nothing to free.
  SetPropW(surface_, wideOf(kPreviewFramesProperty).c_str(), reinterpret_cast<HANDLE>(framesDrawn_));
  const HDC pageDc = GetDC(page_);
  if (pageDc) {
    paintFrame(pageDc);
    ReleaseDC(page_, pageDc);
  }
}

// False when there is no frame of the present scene or nothing could be drawn. left_ and top_ are
// the place in the page that run was given.
bool GlyphPreview::paintFrame(DeviceContext dc) const {
  if (!frameShown_ || frame_.empty()) return false;
  BITMAPINFO picture{};
  picture.bmiHeader.biSize = sizeof picture.bmiHeader;
  picture.bmiHeader.biWidth = width_;
  picture.bmiHeader.biHeight = height_;  // rows from the bottom, as OpenGL reads them
  picture.bmiHeader.biPlanes = 1;
  picture.bmiHeader.biBitCount = 32;
  picture.bmiHeader.biCompression = BI_RGB;
  return SetDIBitsToDevice(dc, left_, top_, width_, height_, 0, 0, 0, height_, frame_.data(), &picture,
                           DIB_RGB_COLORS) != 0;
}

void GlyphPreview::surfaceDestroyed() {
  // The dialog is closing and takes its owned windows with it: the timer and the context go first.
  stop();
  dropScene();
  // Windows expects a window's properties to be removed before it is gone, and WM_DESTROY is the
  // last good moment.
  RemovePropW(surface_, wideOf(kPreviewFramesProperty).c_str());
  RemovePropW(surface_, wideOf(kPreviewPageProperty).c_str());
  ReleaseDC(surface_, surfaceDc_);
  // With surface_ null the destructor skips DestroyWindow, and a later run creates a fresh
  // surface.
  surface_ = nullptr;
  surfaceDc_ = nullptr;
}
