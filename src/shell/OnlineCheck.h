// The online version check: once per user, a few minutes into a full-screen
// run, fetch the maker's version file on a worker thread, check it and store
// the latest version for the configuration dialog. Everything but the download
// runs on the main thread, driven by the saver window's timer and the worker's
// posted progress messages. The platform's automatic dialling is switched off
// while the check runs and the user's setting is put back afterwards.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "base/PlatformTypes.h"
#include "settings/SettingsBackend.h"
#include "shell/OnlineCheckPlatform.h"

namespace online_check {
inline constexpr std::uintptr_t kTimerId = 2978;
inline constexpr MessageId kDownloadMessage = 1308;
inline constexpr MessageId kTimerMessage = 0x0113;  // the platform's WM_TIMER
inline constexpr MessageId kDestroyMessage = 0x0002;  // the platform's WM_DESTROY
inline constexpr int kSlotCount = 16;
inline constexpr int kAttempts = 3;
inline constexpr std::uint32_t kReadSize = 4096;
inline constexpr std::uint32_t kInitialUnknownSize = 4096;
// The version file is a few lines; a server that declares or sends more than
// this is not serving it, and the download stops instead of growing further.
inline constexpr std::uint32_t kMaxFileBytes = 64 * 1024;
inline constexpr std::uint32_t kNoCacheFlags = 0x84000100u;  // reload, no cache write, no-cache request
inline constexpr int kAgentNumber = 19;

// Progress codes of the worker, sent as the first message parameter with the slot as the second.
enum Progress : int {
  kOpenFailed = 6,
  kNoMemory = 7,
  kReadFailed = 8,
  kOtherFailure = 9,
  kReadingBegins = 10,
  kDataArrived = 11,
  kComplete = 12,
};

// Slot states.
enum SlotState : int { kFree = 0, kStarted = 1, kOpening = 2, kReading = 3, kDone = 4, kFailed = 5 };
}  // namespace online_check

// One download. The worker thread writes only its own slot; the main thread reads
// it once the worker has ended (workerRunning false), except `state`, which tells
// it whether the slot is in use, and `request`, which it may close to stop a read.
struct DownloadSlot {
  int index = 0;
  InternetHandle connection = nullptr;
  std::atomic<InternetHandle> request{nullptr};
  bool sizeUnknown = false;
  std::uint32_t received = 0;
  std::uint32_t capacity = 0;  // bytes in buffer without its terminating zero
  std::unique_ptr<char[]> buffer;  // received data, always followed by a zero byte
  char address[1024] = {};
  std::uint32_t openFlags = 0;
  std::atomic<int> state{online_check::kFree};
  std::uint32_t lastError = 0;
  std::int64_t startTime = 0;
  std::int64_t lastDataTime = 0;
  WindowHandle notifyWindow = nullptr;
  MessageId notifyMessage = 0;
  // Set before the worker starts, cleared by it as its last touch of the slot.
  std::atomic<bool> workerRunning{false};
  OnlineCheckPlatform* platform = nullptr;
};

class OnlineCheck {
 public:
  // Reads the user's automatic-dialling setting (in `settings`) without changing
  // it. Both must outlive the check.
  OnlineCheck(OnlineCheckPlatform& platform, SettingsBackend& settings);
  // Kills the timer, closes every download and the connection, and puts the
  // automatic-dialling setting back if the check had switched it off.
  ~OnlineCheck();
  OnlineCheck(const OnlineCheck&) = delete;
  OnlineCheck& operator=(const OnlineCheck&) = delete;

  // After the saver window is shown in a run that is not a preview: unless the
  // check was done for this user or the machine is offline, sets the timer.
  void scheduleVersionCheck(WindowHandle window);
  // Every message of the saver window; reacts to its timer and its download
  // message and never consumes a message. `runWindow` is the run's saver window
  // now (RunState::mainWindow): a pending timer moves to it when the window it
  // was set on, replaced by the opening fade, is destroyed.
  void handleCheckMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l,
                          WindowHandle runWindow);

  // Starts a download of `address` reporting to window with `message`; the slot's
  // index, or -1 without a connection or a free slot.
  int startDownload(const char* address, WindowHandle window, MessageId message, bool caching);

  // Whether a timer is pending or a download is under way (the check is not finished for this run).
  bool isBusy() const;
  int attemptsLeft() const { return attemptsLeft_; }
  const DownloadSlot& slot(int index) const { return (*slots_)[index]; }

 private:
  void onTimer();
  void onDownloadMessage(int code, int slotIndex);
  void storeResult(const DownloadSlot& slot);
  void setTimer(std::uint32_t delayMs);
  void closeSlot(DownloadSlot& slot);
  void closeEverything();
  void restoreAutodial();

  OnlineCheckPlatform& platform_;
  SettingsBackend& settings_;
  InternetHandle connection_ = nullptr;
  // On the heap so that a worker that ignores the end of its request can be left its slot.
  std::unique_ptr<std::array<DownloadSlot, online_check::kSlotCount>> slots_;
  WindowHandle notifyWindow_ = nullptr;
  int attemptsLeft_ = online_check::kAttempts;
  bool savedAutodial_ = false;
  bool autodialSwitchedOff_ = false;
  bool timerPending_ = false;
  std::uint32_t timerDueTick_ = 0;
};

// The platform's automatic-dialling setting (per-user "EnableAutodial"): reads it
// into `current` when given and, unless readOnly, stores `wanted` if it differs.
// False, with nothing changed, when the setting cannot be read.
bool setAutodial(SettingsBackend& settings, bool wanted, bool* current, bool readOnly);
