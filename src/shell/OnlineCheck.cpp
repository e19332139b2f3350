/*
 * Runs the version check as a chain of events: a timer on the saver window leads to onTimer, which
 * opens a session and starts runDownload on a worker thread, and the worker's posted codes come
 * back through handleCheckMessage to onDownloadMessage, which stores the result or sets the timer
 * for another attempt. Both threads share a DownloadSlot: the worker fills it and gives it up by
 * clearing workerRunning, and only then may the main thread clear it. Closing a slot closes its
 * request and waits a limited time for the worker.
 */
#include "shell/OnlineCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "settings/SettingsStore.h"
#include "base/ProductTexts.h"
#include "shell/SaverFramework.h"
#include "shell/VersionFile.h"

using namespace online_check;

namespace {

constexpr const char* kInternetSettingsPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char* kAutodialValue = "EnableAutodial";
constexpr int kCloseWaitSteps = 1000;  // of one millisecond each

// The worker's last touch of its slot: mark it ended, then report with copies.
void finishWorker(DownloadSlot& slot, int code) {
  // Copied first, because once workerRunning is false the main thread may clear the slot, platform
  // pointer included.
  const WindowHandle window = slot.notifyWindow;
  const MessageId message = slot.notifyMessage;
  const int index = slot.index;
  OnlineCheckPlatform& platform = *slot.platform;
  slot.workerRunning.store(false, std::memory_order_release);
  platform.postMessage(window, message, static_cast<MessageWParam>(code), index);
}

// The exchange gives the handle to one caller only. closeSlot on the main thread may do the same
// at the same moment; the later of the two finds null and closes nothing.
void closeRequest(DownloadSlot& slot) {
  if (InternetHandle request = slot.request.exchange(nullptr)) slot.platform->close(request);
}

void failWorker(DownloadSlot& slot, int code) {
  closeRequest(slot);
  // Set before finishWorker, after which the worker may no longer touch the slot.
  slot.state = kFailed;
  finishWorker(slot, code);
}

// Makes room for `needed` bytes and the terminating zero, within kMaxFileBytes.
bool growBuffer(DownloadSlot& slot, std::uint32_t needed) {
  if (needed <= slot.capacity) return true;
  // Adds a spare block beyond the need: with 4096 bytes held and 4096 arriving, 8192 are needed
  // and 12288 allocated. The limit applies to this padded size, so growing for more than 61440
  // bytes is refused.
  const std::uint64_t capacity = static_cast<std::uint64_t>(needed) + kInitialUnknownSize;
  if (capacity > kMaxFileBytes) return false;
  std::unique_ptr<char[]> grown(new (std::nothrow) char[capacity + 1]);
  if (!grown) return false;
  // Copies the received bytes without their terminating zero; runDownload writes a new one after
  // appending its block.
  std::memcpy(grown.get(), slot.buffer.get(), slot.received);
  slot.buffer = std::move(grown);
  slot.capacity = static_cast<std::uint32_t>(capacity);
  return true;
}

void runDownload(void* context) {
  DownloadSlot& slot = *static_cast<DownloadSlot*>(context);
  OnlineCheckPlatform& platform = *slot.platform;
  slot.state = kOpening;
  std::uint32_t error = 0;
  InternetHandle request = platform.openAddress(slot.connection, slot.address, slot.openFlags, error);
  if (!request) {
    slot.lastError = error;
    slot.state = kFailed;
    finishWorker(slot, kOpenFailed);
    return;
  }
  // Published so that closeSlot on the main thread can close the handle and end a blocked read.
  slot.request.store(request);

  std::uint32_t length = 0;
  if (platform.contentLength(request, length)) {
    slot.capacity = length;
  } else {
    slot.sizeUnknown = true;
    slot.capacity = kInitialUnknownSize;
  }
  // A declared length above kMaxFileBytes skips the allocation and so ends in the same kNoMemory
  // failure as an exhausted heap. The extra byte holds the terminating zero.
  if (slot.capacity <= kMaxFileBytes) slot.buffer.reset(new (std::nothrow) char[slot.capacity + 1]);
  if (!slot.buffer) {
    slot.capacity = 0;
    failWorker(slot, kNoMemory);
    return;
  }
  slot.buffer[0] = '\0';
  platform.postMessage(slot.notifyWindow, slot.notifyMessage, kReadingBegins, slot.index);
  slot.state = kReading;
  slot.startTime = platform.timeSeconds();

  char block[kReadSize];
  for (;;) {
    std::uint32_t got = 0;
    if (!platform.read(request, block, kReadSize, got, error)) {
      slot.lastError = error;
      failWorker(slot, kReadFailed);
      return;
    }
    if (got == 0) {
      slot.lastDataTime = platform.timeSeconds();
      closeRequest(slot);
      slot.state = kDone;
      finishWorker(slot, kComplete);
      return;
    }
    got = got > kReadSize ? kReadSize : got;
    if (!growBuffer(slot, slot.received + got)) {
      failWorker(slot, kNoMemory);
      return;
    }
    std::memcpy(slot.buffer.get() + slot.received, block, got);
    slot.received += got;
    slot.lastDataTime = platform.timeSeconds();
    slot.buffer[slot.received] = '\0';
    platform.postMessage(slot.notifyWindow, slot.notifyMessage, kDataArrived, slot.index);
  }
}

// Leaves workerRunning alone, so it may be called only when no worker is using the slot.
void clearSlot(DownloadSlot& slot) {
  slot.buffer.reset();
  slot.index = 0;
  slot.connection = nullptr;
  slot.request = nullptr;
  slot.sizeUnknown = false;
  slot.received = 0;
  slot.capacity = 0;
  std::memset(slot.address, 0, sizeof slot.address);
  slot.openFlags = 0;
  slot.lastError = 0;
  slot.startTime = 0;
  slot.lastDataTime = 0;
  slot.notifyWindow = nullptr;
  slot.notifyMessage = 0;
  slot.platform = nullptr;
  slot.state = kFree;
}

std::string agentText() {
  char agent[128];
  std::snprintf(agent, sizeof agent, plainText(texts::kCheckAgentFormat).c_str(), kAgentNumber,
                versionNumberText(programVersion).c_str());
  return agent;
}

// The answer is what accessSingleValue returns; the number read into `done` is not examined.
bool checkWasDone(SettingsBackend& settings) {
  int done = 0;
  return accessSingleValue(settings, 0, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kVersionCheckDoneNumber,
                           ValueTarget::integer(done), 4);
}

}  // namespace

bool setAutodial(SettingsBackend& settings, bool wanted, bool* current, bool readOnly) {
  std::unique_ptr<SettingsKey> key =
      settings.openKey(SettingsRoot::CurrentUser, kInternetSettingsPath, key_access::kReadWrite);
  if (!key) return false;
  std::uint32_t stored = 0, type = 0, size = 0;
  // A value that is not exactly four bytes counts as unreadable and is left as it is.
  if (!key->queryValue(kAutodialValue, &stored, sizeof stored, type, size) || size != sizeof stored) return false;
  if (current) *current = stored == 1;
  const std::uint32_t wantedValue = wanted ? 1 : 0;
  // Written with the type it was read with.
  if (!readOnly && stored != wantedValue) key->setValue(kAutodialValue, type, &wantedValue, sizeof wantedValue);
  return true;
}

OnlineCheck::OnlineCheck(OnlineCheckPlatform& platform, SettingsBackend& settings)
    : platform_(platform), settings_(settings), slots_(std::make_unique<std::array<DownloadSlot, kSlotCount>>()) {
  // Remembered before onTimer can switch the setting off, for restoreAutodial to write back.
  setAutodial(settings_, false, &savedAutodial_, true);
}

OnlineCheck::~OnlineCheck() {
  if (timerPending_) platform_.killTimer(notifyWindow_, kTimerId);
  closeEverything();
  restoreAutodial();
  for (const DownloadSlot& slot : *slots_)
    if (slot.workerRunning.load(std::memory_order_acquire)) {
      // A worker still inside the internet library: it keeps its slot (the process is ending).
      static_cast<void>(slots_.release());
      break;
    }
}

void OnlineCheck::scheduleVersionCheck(WindowHandle window) {
  // An early return leaves notifyWindow_ unset, and while it is null handleCheckMessage ignores
  // every message.
  if (checkWasDone(settings_)) return;
  if (!platform_.isConnected()) return;
  notifyWindow_ = window;
  setTimer(GLYPHRAIN_CHECK_FIRST_DELAY_MS + platform_.random() % GLYPHRAIN_CHECK_DELAY_SPREAD_MS);
}

void OnlineCheck::setTimer(std::uint32_t delayMs) {
  platform_.setTimer(notifyWindow_, kTimerId, delayMs);
  timerPending_ = true;
  // The sum may wrap past 32 bits. The signed difference taken when the timer moves still comes
  // out right: due at 100 with the tick at 4294967196 leaves 200 ms.
  timerDueTick_ = platform_.tickMs() + delayMs;
}

void OnlineCheck::handleCheckMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l,
                                     WindowHandle runWindow) {
  if (!notifyWindow_ || window != notifyWindow_) return;
  if (message == kTimerMessage && w == kTimerId) {
    onTimer();
  } else if (message == kDownloadMessage) {
    onDownloadMessage(static_cast<int>(w), static_cast<int>(l));
  } else if (message == kDestroyMessage && timerPending_ && runWindow && runWindow != window) {
    // The opening fade replaces the saver window; the pending timer moves to the new one.
    const std::int32_t remaining = static_cast<std::int32_t>(timerDueTick_ - platform_.tickMs());
    // Must come before notifyWindow_ changes, since the timer belongs to the old window. A due
    // moment already past gives a negative remainder and so a delay of 0.
    platform_.killTimer(notifyWindow_, kTimerId);
    notifyWindow_ = runWindow;
    setTimer(remaining > 0 ? static_cast<std::uint32_t>(remaining) : 0);
  }
}

void OnlineCheck::onTimer() {
  // Platform timers repeat until killed; this makes each one fire once.
  platform_.killTimer(notifyWindow_, kTimerId);
  timerPending_ = false;
  // The flag stays set when a later attempt cannot read the setting, so a restore still owed is
  // not forgotten.
  autodialSwitchedOff_ = setAutodial(settings_, false, nullptr, false) || autodialSwitchedOff_;
  const std::string agent = agentText();
  // Ends what an earlier attempt left open before connection_ is overwritten, which would lose its
  // handle.
  closeEverything();
  connection_ = platform_.openSession(agent);
  startDownload(plainText(texts::kCheckAddress).c_str(), notifyWindow_, kDownloadMessage, false);
}

int OnlineCheck::startDownload(const char* address, WindowHandle window, MessageId message, bool caching) {
  if (!connection_) return -1;
  for (int index = 0; index < kSlotCount; ++index) {
    DownloadSlot& slot = (*slots_)[index];
    if (slot.state != kFree) continue;
    clearSlot(slot);
    slot.index = index;
    slot.state = kStarted;
    slot.connection = connection_;
    slot.notifyWindow = window;
    slot.notifyMessage = message;
    slot.platform = &platform_;
    slot.openFlags = caching ? 0 : kNoCacheFlags;
    std::snprintf(slot.address, sizeof slot.address, "%s", address);
    // Every field the worker reads is filled in before the thread starts, as it reads them without
    // a lock.
    slot.workerRunning.store(true, std::memory_order_release);
    if (!platform_.startThread(runDownload, &slot)) {
      // No worker exists to clear the flag, and clearSlot does not; left set, it would make
      // closeSlot wait in vain.
      slot.workerRunning = false;
      clearSlot(slot);
      return -1;
    }
    return index;
  }
  return -1;
}

void OnlineCheck::onDownloadMessage(int code, int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kSlotCount) return;
  DownloadSlot& slot = (*slots_)[slotIndex];
  // Results are read only from a slot whose worker has ended; anything else is not ours.
  if (code < kOpenFailed || code > kComplete || code == kReadingBegins || code == kDataArrived) return;
  // finishWorker clears workerRunning before it posts, so a real result finds it false, and the
  // acquire load makes the worker's writes visible here. A late message for a slot already cleared
  // finds kFree and is dropped.
  if (slot.state == kFree || slot.workerRunning.load(std::memory_order_acquire)) return;

  if (code == kComplete) {
    // Must run before closeSlot, which frees the buffer.
    if (slot.state == kDone) storeResult(slot);
    closeSlot(slot);
    return;
  }
  if (code == kOpenFailed) {
    const int before = attemptsLeft_--;
    // With three attempts, the failures that find 3 and 2 left set the timer again and the one
    // that finds 1 does not. Only a failed opening is retried; other failures just close up.
    if (before > 1) setTimer(GLYPHRAIN_CHECK_RETRY_DELAY_MS + platform_.random() % GLYPHRAIN_CHECK_DELAY_SPREAD_MS);
  }
  closeSlot(slot);
  closeEverything();
  restoreAutodial();
}

void OnlineCheck::storeResult(const DownloadSlot& slot) {
  // startDownload is public, so a finished download may be of another address, whose data is not a
  // version file.
  if (std::strcmp(slot.address, plainText(texts::kCheckAddress).c_str()) != 0 || !slot.buffer) return;
  // The data is read as the text it is meant to be: up to its first zero byte.
  const std::string_view data(slot.buffer.get(), strnlen(slot.buffer.get(), slot.received));
  const std::optional<std::string> version = latestVersionInFile(data);
  // Without a version the done mark is not written either, so a later run can check again.
  if (!version) return;
  TextBuffer<kVersionTextCapacity> text;
  std::snprintf(text.data, sizeof text.data, "%s", version->c_str());
  // Counts the terminating zero: a text of 4 characters gives 5.
  const int byteCount = static_cast<int>(std::strlen(text.data)) + 1;
  accessSingleValue(settings_, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kLatestVersionNumber,
                    ValueTarget::text(text), byteCount);
  int done = 1;
  accessSingleValue(settings_, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup, kVersionCheckDoneNumber,
                    ValueTarget::integer(done), 4);
}

void OnlineCheck::closeSlot(DownloadSlot& slot) {
  if (slot.state == kFree) return;
  // Closing the request makes a blocked read fail, and the worker then ends by itself; its own
  // closeRequest finds null.
  if (InternetHandle request = slot.request.exchange(nullptr)) platform_.close(request);
  for (int step = 0; step < kCloseWaitSteps && slot.workerRunning.load(std::memory_order_acquire); ++step)
    platform_.sleepMs(1);
  // A worker that has not let go keeps its slot (and buffer) until a later close finds it ended.
  if (slot.workerRunning.load(std::memory_order_acquire)) return;
  clearSlot(slot);
}

void OnlineCheck::closeEverything() {
  // Slots go first, because their requests were opened on this connection.
  for (DownloadSlot& slot : *slots_) closeSlot(slot);
  if (connection_) platform_.close(connection_);
  connection_ = nullptr;
}

void OnlineCheck::restoreAutodial() {
  // Without the flag nothing is written, so a setting the check did not switch off keeps its
  // value.
  if (!autodialSwitchedOff_) return;
  setAutodial(settings_, savedAutodial_, nullptr, false);
  autodialSwitchedOff_ = false;
}

// A slot kept for a worker that has not ended still counts as busy.
bool OnlineCheck::isBusy() const {
  if (timerPending_) return true;
  for (const DownloadSlot& slot : *slots_)
    if (slot.state != kFree) return true;
  return false;
}
