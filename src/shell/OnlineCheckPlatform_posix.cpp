// The online check's platform natively: there is no internet library here, so
// the machine counts as offline and the check never starts; the clock, the
// sleep, the threads and the random numbers are the C and C++ libraries'.
#include <cstdlib>
#include <ctime>
#include <thread>

#include "shell/FrameClock.h"
#include "shell/OnlineCheckPlatform.h"

namespace {

class OfflinePlatform : public OnlineCheckPlatform {
 public:
  bool isConnected() override { return false; }
  InternetHandle openSession(const std::string&) override { return nullptr; }
  InternetHandle openAddress(InternetHandle, const char*, std::uint32_t, std::uint32_t& error) override {
    error = 0;
    return nullptr;
  }
  bool contentLength(InternetHandle, std::uint32_t&) override { return false; }
  bool read(InternetHandle, char*, std::uint32_t, std::uint32_t& received, std::uint32_t& error) override {
    received = error = 0;
    return false;
  }
  void close(InternetHandle) override {}
  void setTimer(WindowHandle, std::uintptr_t, std::uint32_t) override {}
  void killTimer(WindowHandle, std::uintptr_t) override {}
  void postMessage(WindowHandle, MessageId, MessageWParam, MessageLParam) override {}
  bool startThread(void (*work)(void*), void* context) override {
    try {
      std::thread(work, context).detach();
      return true;
    } catch (...) {  // std::system_error when no thread can be made
      return false;
    }
  }
  void sleepMs(std::uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  std::uint32_t tickMs() override { return platformClockSource().tickCount(); }
  std::int64_t timeSeconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
  int random() override { return std::rand(); }
};

}  // namespace

OnlineCheckPlatform& platformOnlineCheck() {
  static OfflinePlatform platform;
  return platform;
}
