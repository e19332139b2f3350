// The online check's platform on Windows: WinInet for the download, the
// window's timers and posted messages, threads of the C++ library. WinInet is
// loaded from the system folder when the check first asks for it, so a run
// that never checks never loads it (nor the libraries it depends on).
#include <windows.h>
#include <wininet.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "base/ScopedHandles.h"
#include "shell/OnlineCheckPlatform.h"
#include "base/WideText.h"

namespace {

// The WinInet functions the check uses; all null when the library is missing.
struct WinInet {
  decltype(&InternetGetConnectedState) getConnectedState = nullptr;
  decltype(&InternetOpenW) open = nullptr;
  decltype(&InternetOpenUrlW) openUrl = nullptr;
  decltype(&HttpQueryInfoW) queryInfo = nullptr;
  decltype(&InternetReadFile) readFile = nullptr;
  decltype(&InternetCloseHandle) closeHandle = nullptr;

  bool isComplete() const { return getConnectedState && open && openUrl && queryInfo && readFile && closeHandle; }
};

template <class Function>
void resolve(const LoadedLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.function(name));
}

// Loaded once, on first use, and kept for the process (workers call it too).
const WinInet& winInet() {
  static const WinInet functions = [] {
    WinInet f;
    static const LoadedLibrary library("wininet.dll");
    if (!library.isLoaded()) return f;
    resolve(library, "InternetGetConnectedState", f.getConnectedState);
    resolve(library, "InternetOpenW", f.open);
    resolve(library, "InternetOpenUrlW", f.openUrl);
    resolve(library, "HttpQueryInfoW", f.queryInfo);
    resolve(library, "InternetReadFile", f.readFile);
    resolve(library, "InternetCloseHandle", f.closeHandle);
    return f.isComplete() ? f : WinInet{};
  }();
  return functions;
}

class WindowsCheckPlatform : public OnlineCheckPlatform {
 public:
  bool isConnected() override {
    DWORD flags = 0;
    return winInet().isComplete() && winInet().getConnectedState(&flags, 0) == TRUE;
  }

  InternetHandle openSession(const std::string& agent) override {
    if (!winInet().isComplete()) return nullptr;
    return winInet().open(wideOf(agent).c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  }

  InternetHandle openAddress(InternetHandle session, const char* address, std::uint32_t flags,
                             std::uint32_t& error) override {
    HINTERNET request = winInet().openUrl(static_cast<HINTERNET>(session), wideOf(address).c_str(), nullptr, 0, flags, 0);
    error = request ? 0 : GetLastError();
    return request;
  }

  bool contentLength(InternetHandle request, std::uint32_t& length) override {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!winInet().queryInfo(static_cast<HINTERNET>(request), HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &value,
                        &size, nullptr))
      return false;
    length = value;
    return true;
  }

  bool read(InternetHandle request, char* buffer, std::uint32_t capacity, std::uint32_t& received,
            std::uint32_t& error) override {
    DWORD got = 0;
    if (!winInet().readFile(static_cast<HINTERNET>(request), buffer, capacity, &got)) {
      error = GetLastError();
      received = 0;
      return false;
    }
    received = got;
    return true;
  }

  void close(InternetHandle handle) override { winInet().closeHandle(static_cast<HINTERNET>(handle)); }

  void setTimer(WindowHandle window, std::uintptr_t id, std::uint32_t delayMs) override {
    SetTimer(window, id, delayMs, nullptr);
  }
  void killTimer(WindowHandle window, std::uintptr_t id) override { KillTimer(window, id); }
  void postMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) override {
    PostMessageW(window, message, w, l);
  }
  bool startThread(void (*work)(void*), void* context) override {
    try {
      std::thread(work, context).detach();
      return true;
    } catch (...) {  // std::system_error when no thread can be made
      return false;
    }
  }
  void sleepMs(std::uint32_t milliseconds) override { Sleep(milliseconds); }
  std::uint32_t tickMs() override { return GetTickCount(); }
  std::int64_t timeSeconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
  int random() override { return std::rand(); }
};

}  // namespace

OnlineCheckPlatform& platformOnlineCheck() {
  static WindowsCheckPlatform platform;
  return platform;
}
