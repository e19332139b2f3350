// Loads and draws assets the way the saver does on Windows, for the asset
// tests: its own resources of the type "RT_RCDATA", files through CreateFileA,
// the image import, and drawing under WGL.
//   asset_probe texture NAME   loadFromResource into a texture:
//                              "result=R width=W height=H bpp=B name=N"
//   asset_probe meshes NAME    loadFromResource into a mesh set: "result=R count=N"
//   asset_probe image NAME     Texture::loadImage: "result=R width=W height=H bpp=B"
//   asset_probe file PATH      loadFromFile into a texture (same line as texture)
//   asset_probe copy NAME PATH writes the resource NAME to the file PATH as it is
//   asset_probe draw TEXT      draws TEXT with the overlay font in a 320 × 64
//                              window (10 × 2 character units) under WGL, reads
//                              the frame back: "bound=R drawn=R inside=N outside=M"
//                              (lit pixels in and outside the line's cells)
// Exit code 0, or 2 for bad arguments or a window that could not be made.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/BitmapText.h"
#include "assets/MeshSet.h"
#include "base/OpenGL.h"
#include "assets/PackedContainer.h"
#include "assets/ResourceStore.h"
#include "shell/GlContext.h"
#include "base/ProductTexts.h"

namespace {

constexpr int kWidth = 320, kHeight = 64;
constexpr float kUnits = 10.0f;  // the window is 10 × 2 character units

void printTexture(ResultCode result, const Texture& t) {
  std::printf("result=%d width=%d height=%d bpp=%d name=%s\n", static_cast<int>(result), t.width(), t.height(),
              t.bytesPerPixel(), t.name().text().c_str());
}

int draw(const char* text) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "AssetProbe";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(WS_EX_TOPMOST, "AssetProbe", "Asset probe", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 2;
  HDC dc = GetDC(window);
  GlRenderContext context = nullptr;
  if (!createGlContext(dc, &context)) return 2;

  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kUnits, 0, 2, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glColor4f(0.4f, 1.0f, 0.5f, 1.0f);

  RenderContext render;
  Texture font;
  const std::string fontName = plainText(texts::kOverlayFontResource);
  (void)loadFromResource(font, fontName.c_str());
  const ResultCode bound = render.bindTexture(&font);
  // The line starts at x = 1 and runs up from y = 0.5.
  const ResultCode drawn = drawText(render, 1.0f, 0.5f, 0, "%s", text);
  glFinish();

  std::vector<unsigned char> frame(kWidth * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  const float pixelsPerUnit = kWidth / kUnits;
  const int left = static_cast<int>(1.0f * pixelsPerUnit);
  const int right = static_cast<int>((1.0f + std::strlen(text)) * pixelsPerUnit);
  const int bottom = static_cast<int>(0.5f * pixelsPerUnit), top = static_cast<int>(1.5f * pixelsPerUnit);
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* p = frame.data() + (y * kWidth + x) * 4;
      if (p[0] + p[1] + p[2] < 60) continue;
      (x >= left && x < right && y >= bottom && y < top ? inside : outside) += 1;
    }
  SwapBuffers(dc);
  std::printf("bound=%d drawn=%d inside=%d outside=%d\n", static_cast<int>(bound), static_cast<int>(drawn), inside,
              outside);
  std::fflush(stdout);
  if (const char* hold = std::getenv("ASSET_PROBE_HOLD_MS")) Sleep(static_cast<DWORD>(std::atoi(hold)));
  (void)deleteGlTexture(font);
  destroyGlContext(dc, context);
  ReleaseDC(window, dc);
  DestroyWindow(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string command = argv[1];
  if (command == "texture" || command == "file") {
    Texture texture;
    const ResultCode result =
        command == "texture" ? loadFromResource(texture, argv[2]) : loadFromFile(texture, argv[2]);
    printTexture(result, texture);
    return 0;
  }
  if (command == "meshes") {
    MeshSet set;
    const ResultCode result = loadFromResource(set, argv[2]);
    std::printf("result=%d count=%d\n", static_cast<int>(result), set.count());
    return 0;
  }
  if (command == "image") {
    Texture texture;
    const ResultCode result = texture.loadImage(argv[2], false);
    printTexture(result, texture);
    return 0;
  }
  if (command == "copy" && argc == 4) {
    ResourceBytes resource;
    if (failed(findPackedResource(argv[2], resource))) return 2;
    FILE* out = std::fopen(argv[3], "wb");
    if (!out) return 2;
    std::fwrite(resource.data, 1, resource.size, out);
    std::fclose(out);
    return 0;
  }
  if (command == "draw") return draw(argv[2]);
  return 2;
}
