// A plain top-level window of the test process that hosts a preview, as the
// display settings do (glyphrain.scr /p HWND draws inside it).
#pragma once
#include <windows.h>

#include <string>

namespace wine_test {

class PreviewHost {
 public:
  PreviewHost();
  ~PreviewHost();
  PreviewHost(const PreviewHost&) = delete;
  PreviewHost& operator=(const PreviewHost&) = delete;

  // The window's handle as the saver's /p switch takes it.
  std::string handleText() const;
  // The saver's child window once it shows, pumping this thread's messages while waiting.
  HWND waitForPreview(DWORD timeoutMs);

  HWND window = nullptr;
};

}  // namespace wine_test
