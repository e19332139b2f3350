/*
 * Runs the online version check from its first timer to the stored result, with the network,
 * threads, clock and window messages replaced by a scripted platform. Scheduling sets a timer; its
 * message opens a session and starts a download in a slot; the worker posts progress codes, and
 * handling these stores the version, retries or gives up. The autodial setting is switched off
 * meanwhile and must come back afterwards. Workers normally run inline, but their messages wait in
 * a queue until a test delivers them, which lets a test look at the states in between. Tests can
 * also hold workers back to keep slots occupied.
 */
#include "shell/OnlineCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <optional>
#include <vector>

#include "BuildConfig.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsStore.h"

using namespace online_check;

namespace {

// Just an identity to compare and pass on; nothing in the fake looks behind the handle.
const auto kWindow = reinterpret_cast<WindowHandle>(0x1000);
const char* const kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
// Another product's section comes first with a higher version, so taking the first latest entry
// would give v9.9. The blanks around v2.5 must be trimmed before it is stored.
const std::string kGoodFile = "#QFG-VERSIONS-1#\r\n[Other]\r\nlatest=v9.9\r\n[Glyph Rain]\r\nlatest= v2.5 \r\n";

// What one opened address answers.
struct Response {
  std::uint32_t openError = 0;                 // non-zero: the address cannot be opened
  std::optional<std::uint32_t> contentLength;  // none: the server sent no length
  std::vector<std::string> chunks;             // what the reads return, in order
  bool failAfterChunks = false;                // a read after the chunks fails
};

// Internet, window and threads of the check, scripted; workers run at once, inline.
class FakePlatform : public OnlineCheckPlatform {
 public:
  bool connected = true;
  std::deque<Response> responses;
  std::vector<std::string> sessions;  // agent texts
  std::vector<std::string> addresses;
  std::vector<std::uint32_t> flags;
  // Goes up with each session or address opened and down with each close, so zero at the end means
  // that no handle was left open or closed twice.
  int openHandles = 0;
  struct Timer {
    WindowHandle window;
    std::uintptr_t id;
    std::uint32_t delayMs;
  };
  std::vector<Timer> timersSet;
  std::vector<std::pair<WindowHandle, std::uintptr_t>> timersKilled;
  struct Posted {
    WindowHandle window;
    MessageId message;
    MessageWParam w;
    MessageLParam l;
  };
  std::deque<Posted> posted;
  std::vector<int> codesSeen;
  bool runWorkers = true;
  std::vector<std::pair<void (*)(void*), void*>> heldWorkers;
  // Stands still except when the code sleeps or a test moves it, which makes waiting times exact.
  std::uint32_t tick = 1000;

  bool isConnected() override { return connected; }
  // The addresses of two members serve as handles: unique, never null, and easy to tell apart, so
  // a session passed where a request belongs is noticed.
  InternetHandle openSession(const std::string& agent) override {
    sessions.push_back(agent);
    ++openHandles;
    return &sessionTag_;
  }
  InternetHandle openAddress(InternetHandle session, const char* address, std::uint32_t openFlags,
                             std::uint32_t& error) override {
    addresses.push_back(address);
    flags.push_back(openFlags);
    // An address with no scripted answer fails like one that cannot be opened. Tests use this to
    // let held workers end without preparing a response for them.
    if (session != &sessionTag_ || responses.empty()) {
      error = 12007;
      return nullptr;
    }
    // Only one answer is current at a time, so a download's reads must finish before another
    // address is opened; inline workers ensure that.
    current_ = responses.front();
    responses.pop_front();
    nextChunk_ = 0;
    if (current_.openError) {
      error = current_.openError;
      return nullptr;
    }
    ++openHandles;
    return &requestTag_;
  }
  bool contentLength(InternetHandle, std::uint32_t& length) override {
    // False means that the server named no length, which is different from a length of zero.
    if (!current_.contentLength) return false;
    length = *current_.contentLength;
    return true;
  }
  bool read(InternetHandle request, char* buffer, std::uint32_t capacity, std::uint32_t& received,
            std::uint32_t& error) override {
    EXPECT_EQ(request, &requestTag_);
    // Success with zero bytes is the end of the body. A broken connection shows itself as a false
    // result after the chunks, so the check must look at the result and not just at the count.
    if (nextChunk_ == current_.chunks.size()) {
      received = 0;
      if (current_.failAfterChunks) error = 12002;
      return !current_.failAfterChunks;
    }
    const std::string& chunk = current_.chunks[nextChunk_++];
    // Chunks are copied whole, so a scripted chunk must not be longer than the buffer the check
    // reads into.
    EXPECT_LE(chunk.size(), capacity);
    std::memcpy(buffer, chunk.data(), chunk.size());
    received = static_cast<std::uint32_t>(chunk.size());
    return true;
  }
  void close(InternetHandle) override { --openHandles; }
  void setTimer(WindowHandle window, std::uintptr_t id, std::uint32_t delayMs) override {
    timersSet.push_back({window, id, delayMs});
  }
  void killTimer(WindowHandle window, std::uintptr_t id) override { timersKilled.emplace_back(window, id); }
  void postMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) override {
    posted.push_back({window, message, w, l});
  }
  // Inline work has ended before this returns, so the whole download is over by then and its
  // messages are waiting in the queue. Held work keeps its slot busy until the test runs it.
  bool startThread(void (*work)(void*), void* context) override {
    if (runWorkers) {
      work(context);
    } else {
      heldWorkers.emplace_back(work, context);
    }
    return true;
  }
  // Moves the clock instead of waiting; a loop that sleeps until a deadline therefore ends, and at
  // an exact tick.
  void sleepMs(std::uint32_t milliseconds) override { tick += milliseconds; }
  std::uint32_t tickMs() override { return tick; }
  std::int64_t timeSeconds() override { return 1'700'000'000; }
  // A fixed value, so the random part of the delays can be worked out in kFirstDelay and
  // kRetryDelay.
  int random() override { return 123456; }

  // Hands every posted message to the check, as the saver window would.
  void deliver(OnlineCheck& check) {
    while (!posted.empty()) {
      const Posted p = posted.front();
      // Taken off the queue before it is handled, because handling may post further messages,
      // which the loop then delivers too.
      posted.pop_front();
      if (p.message == kDownloadMessage) codesSeen.push_back(static_cast<int>(p.w));
      check.handleCheckMessage(p.window, p.message, p.w, p.l, nullptr);
    }
  }
  // Walks the list while the work runs, so held work must not start another held thread from here.
  // The list is cleared afterwards so that nothing runs twice.
  void runHeldWorkers() {
    for (auto& [work, context] : heldWorkers) work(context);
    heldWorkers.clear();
  }
  // Fires the timer set last, for the window it was set for. It remains in the list, so a test can
  // fire the same timer a second time.
  void fireTimer(OnlineCheck& check) {
    ASSERT_FALSE(timersSet.empty());
    check.handleCheckMessage(timersSet.back().window, kTimerMessage, kTimerId, 0, nullptr);
  }

 private:
  int sessionTag_ = 0, requestTag_ = 0;
  Response current_;
  std::size_t nextChunk_ = 0;
};

class OnlineCheckTest : public ::testing::Test {
 protected:
  MemorySettingsBackend store;
  FakePlatform platform;

  void setAutodialValue(std::uint32_t value) {
    auto key = store.createKey(SettingsRoot::CurrentUser, kInternetSettings, key_access::kWrite);
    ASSERT_TRUE(key->setValue("EnableAutodial", value_type::kInteger, &value, 4));
  }
  // Gives no value both for a missing entry and for one that is not four bytes long, so a
  // comparison with 0 or 1 also proves the size.
  std::optional<std::uint32_t> autodialValue() const {
    auto value = store.storedValue(SettingsRoot::CurrentUser, kInternetSettings, "EnableAutodial");
    if (!value || value->data.size() != 4) return std::nullopt;
    std::uint32_t v;
    std::memcpy(&v, value->data.data(), 4);
    return v;
  }
  std::optional<StoredValue> setting(int number) const {
    return store.storedValue(SettingsRoot::CurrentUser, settingsKeyPath(), valueName(kSettingsGroup, number));
  }
  std::string storedVersion() const {
    auto value = setting(kLatestVersionNumber);
    return value ? std::string(reinterpret_cast<const char*>(value->data.data())) : "<none>";
  }
  bool checkMarkedDone() const {
    auto value = setting(kVersionCheckDoneNumber);
    // The integer 1 as four bytes, lowest first. The type is compared too, since the mark is read
    // back as an integer when the next check is scheduled.
    return value && value->type == value_type::kInteger && value->data == std::vector<unsigned char>{1, 0, 0, 0};
  }
  // Schedules, fires the timer and delivers every message of the download.
  void runCheck(OnlineCheck& check) {
    check.scheduleVersionCheck(kWindow);
    platform.fireTimer(check);
    platform.deliver(check);
  }
};

// The base delay plus a random share of the spread, taken as a remainder so that it stays below
// the spread.
constexpr std::uint32_t kFirstDelay = GLYPHRAIN_CHECK_FIRST_DELAY_MS + 123456 % GLYPHRAIN_CHECK_DELAY_SPREAD_MS;
constexpr std::uint32_t kRetryDelay = GLYPHRAIN_CHECK_RETRY_DELAY_MS + 123456 % GLYPHRAIN_CHECK_DELAY_SPREAD_MS;

}  // namespace

// Both conditions are tested when scheduling, before a timer exists, so neither a user whose check
// is done nor an offline machine gets as far as a session.
TEST_F(OnlineCheckTest, UserWhoseCheckIsDoneOrMachineOfflineNeverDownloads) {
  {
    platform.connected = false;
    OnlineCheck check(platform, store);
    check.scheduleVersionCheck(kWindow);
    EXPECT_TRUE(platform.timersSet.empty());
  }
  platform.connected = true;
  int done = 1;
  // Sets the done mark through the settings code rather than as raw bytes, so it has the form the
  // check expects to read.
  ASSERT_TRUE(accessSingleValue(store, 1, SettingsRoot::CurrentUser, settingsKeyPath(), kSettingsGroup,
                                kVersionCheckDoneNumber, ValueTarget::integer(done), 4));
  OnlineCheck check(platform, store);
  check.scheduleVersionCheck(kWindow);
  EXPECT_TRUE(platform.timersSet.empty());
  EXPECT_FALSE(check.isBusy());
}

TEST_F(OnlineCheckTest, RunEndingBeforeTheTimerOpensNothingAndLeavesAutodialAlone) {
  setAutodialValue(1);
  {
    OnlineCheck check(platform, store);
    check.scheduleVersionCheck(kWindow);
    ASSERT_EQ(platform.timersSet.size(), 1u);
    EXPECT_EQ(platform.timersSet[0].window, kWindow);
    EXPECT_EQ(platform.timersSet[0].id, kTimerId);
    EXPECT_EQ(platform.timersSet[0].delayMs, kFirstDelay);
    EXPECT_TRUE(check.isBusy());
    // Other messages and other windows' timers are not the check's.
    check.handleCheckMessage(kWindow, kTimerMessage, kTimerId + 1, 0, nullptr);
    // The timer number alone is not enough: the window must match as well, or another window's
    // timer with the same number would start the download.
    check.handleCheckMessage(reinterpret_cast<WindowHandle>(0x2000), kTimerMessage, kTimerId, 0, nullptr);
    EXPECT_TRUE(platform.sessions.empty());
  }
  EXPECT_TRUE(platform.sessions.empty());
  // Ending the check must take back its pending timer, or the message would still arrive for an
  // object that no longer exists. Autodial is unchanged because it is not touched before the timer
  // fires.
  EXPECT_EQ(platform.timersKilled.size(), 1u);
  EXPECT_EQ(autodialValue(), 1u);
}

TEST_F(OnlineCheckTest, FileWithLengthIsFetchedWithoutCacheAndStored) {
  setAutodialValue(1);
  platform.responses.push_back({0, static_cast<std::uint32_t>(kGoodFile.size()), {kGoodFile}});
  {
    OnlineCheck check(platform, store);
    runCheck(check);
    EXPECT_EQ(platform.sessions, std::vector<std::string>{"GlyphRain/19 (" GLYPHRAIN_VERSION_TEXT ")"});
    EXPECT_EQ(platform.addresses, std::vector<std::string>{GLYPHRAIN_VERSION_FILE_URL});
    EXPECT_EQ(platform.flags, std::vector<std::uint32_t>{0x84000100u});
    // With a known length and a single chunk, these are the messages in order: the reading begins,
    // data arrives, the file is complete. The version is stored when the last one is handled, not
    // by the worker.
    EXPECT_EQ(platform.codesSeen, (std::vector<int>{kReadingBegins, kDataArrived, kComplete}));
    EXPECT_EQ(storedVersion(), "v2.5");
    EXPECT_TRUE(checkMarkedDone());
    EXPECT_EQ(autodialValue(), 0u);  // off while the framework object lives
    EXPECT_FALSE(check.isBusy());
  }
  // The old value returns when the check object ends, not already when the download is complete.
  EXPECT_EQ(autodialValue(), 1u);
  EXPECT_EQ(platform.openHandles, 0);  // session and request closed
}

TEST_F(OnlineCheckTest, FileWithoutLengthGrowsTheBuffer) {
  const std::string padding(3000, '.');
  // 6072 bytes in all, with the wanted section after the first 6016. If the buffer did not grow,
  // or lost earlier data while growing, the entry or the marker at the start would be missing. The
  // entry has 31 characters, the longest that is stored.
  const std::string file = "#QFG-VERSIONS-1#" + padding + padding + "\r\n[Glyph Rain]\r\nlatest=" +
                           std::string(31, '3') + "\r\n";
  Response response;
  // Six chunks of 1000 bytes and one of 72, so the chunk borders have nothing to do with the lines
  // of the file.
  for (std::size_t at = 0; at < file.size(); at += 1000) response.chunks.push_back(file.substr(at, 1000));
  platform.responses.push_back(response);
  OnlineCheck check(platform, store);
  runCheck(check);
  EXPECT_GT(file.size(), kInitialUnknownSize);
  EXPECT_EQ(storedVersion(), std::string(31, '3'));
  EXPECT_TRUE(checkMarkedDone());
}

TEST_F(OnlineCheckTest, FilesThatFailTheChecksStoreNothing) {
  // In turn: no marker, a marker without this product's section, binary data and an empty body.
  // The explicit length of 10 is needed because the text starts with a zero byte, which would
  // otherwise end it at once.
  const std::vector<std::string> bad = {
      "<html><body>Not found</body></html>",
      "#QFG-VERSIONS-1#\r\n[Other Saver]\r\nlatest=v3\r\n",
      std::string("\x00\x01\x02garbage", 10),
      "",
  };
  for (const std::string& file : bad) {
    FakePlatform fresh;
    fresh.responses.push_back({0, static_cast<std::uint32_t>(file.size()), {file}});
    OnlineCheck check(fresh, store);
    check.scheduleVersionCheck(kWindow);
    fresh.fireTimer(check);
    fresh.deliver(check);
    EXPECT_EQ(storedVersion(), "<none>");
    // Without the done mark a later run checks again. The loop depends on this: the store is
    // shared between rounds, and a mark left by one would keep the next from setting its timer.
    EXPECT_FALSE(setting(kVersionCheckDoneNumber).has_value());
    EXPECT_EQ(fresh.timersSet.size(), 1u);  // no retry
    EXPECT_FALSE(check.isBusy());
  }
}

TEST_F(OnlineCheckTest, FileWithSectionButTooLongEntryIsDoneWithAnEmptyVersion) {
  // One character more than the longest entry kept. Since the section was found, the check counts
  // as done, but the version is stored empty rather than cut, as a cut one could pass for a real
  // version.
  const std::string file = "#QFG-VERSIONS-1#[Glyph Rain]latest=" + std::string(32, '4');
  platform.responses.push_back({0, static_cast<std::uint32_t>(file.size()), {file}});
  OnlineCheck check(platform, store);
  runCheck(check);
  EXPECT_EQ(storedVersion(), "");
  EXPECT_TRUE(checkMarkedDone());
}

TEST_F(OnlineCheckTest, AddressThatCannotBeOpenedIsTriedThreeTimes) {
  setAutodialValue(1);
  // One answer more than the three attempts need, so the attempts end by their own count and not
  // for want of answers.
  for (int i = 0; i < 4; ++i) platform.responses.push_back({12029, {}, {}});
  OnlineCheck check(platform, store);
  check.scheduleVersionCheck(kWindow);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    platform.fireTimer(check);
    // The worker has already failed inside fireTimer, but its message is still queued. Autodial is
    // put back when that message is handled, so here it is still off.
    EXPECT_EQ(autodialValue(), 0u);
    platform.deliver(check);
    EXPECT_EQ(autodialValue(), 1u) << attempt;  // put back after every failure
    EXPECT_EQ(check.attemptsLeft(), 3 - attempt);
    EXPECT_EQ(check.slot(0).state, kFree);
  }
  EXPECT_EQ(platform.codesSeen, (std::vector<int>{kOpenFailed, kOpenFailed, kOpenFailed}));
  // Each of the first two failures sets a new timer; the third sets none, which ends the check.
  // Only a failure to open leads to a retry; a body that fails while being read does not.
  ASSERT_EQ(platform.timersSet.size(), 3u);  // the first and two retries
  EXPECT_EQ(platform.timersSet[1].delayMs, kRetryDelay);
  EXPECT_EQ(platform.timersSet[2].delayMs, kRetryDelay);
  EXPECT_FALSE(check.isBusy());
  EXPECT_EQ(platform.openHandles, 0);
  EXPECT_FALSE(setting(kVersionCheckDoneNumber).has_value());
}

TEST_F(OnlineCheckTest, HugeOrBrokenBodiesEndTheCheckWithoutRetry) {
  // The size limit must hold both ways: against a declared length, before anything is read, and
  // against the bytes that really arrive when no length is given. The third case promises 20
  // bytes, delivers 16 and then fails.
  const struct {
    Response response;
    int failureCode;
  } cases[] = {
      {{0, kMaxFileBytes + 1, {}}, kNoMemory},                            // declares too much
      {{0, {}, std::vector<std::string>(kMaxFileBytes / kReadSize + 1, std::string(kReadSize, 'x'))}, kNoMemory},
      {{0, 20, {"#QFG-VERSIONS-1#"}, true}, kReadFailed},                 // the connection breaks
  };
  for (const auto& c : cases) {
    FakePlatform fresh;
    fresh.responses.push_back(c.response);
    OnlineCheck check(fresh, store);
    check.scheduleVersionCheck(kWindow);
    fresh.fireTimer(check);
    fresh.deliver(check);
    ASSERT_FALSE(fresh.codesSeen.empty());
    EXPECT_EQ(fresh.codesSeen.back(), c.failureCode);
    EXPECT_EQ(fresh.timersSet.size(), 1u);
    EXPECT_FALSE(check.isBusy());
    EXPECT_EQ(fresh.openHandles, 0);
    // The broken body begins with a valid marker, so this also shows that a partial file is not
    // evaluated.
    EXPECT_EQ(storedVersion(), "<none>");
  }
}

TEST_F(OnlineCheckTest, ResultMessagesForSlotsThatAreNotDoneAreIgnored) {
  platform.responses.push_back({0, static_cast<std::uint32_t>(kGoodFile.size()), {kGoodFile}});
  // Held back, the worker leaves slot 0 started but not done, so the completion code does not
  // match the slot's state. The loop also tries slot 1, which is free, and numbers outside the
  // table, which must be rejected before they are used as an index.
  platform.runWorkers = false;
  OnlineCheck check(platform, store);
  check.scheduleVersionCheck(kWindow);
  platform.fireTimer(check);
  // The worker has not run: a forged completion for its slot, or for a free or invalid slot, does nothing.
  for (MessageLParam slot : {0, 1, -1, 16})
    check.handleCheckMessage(kWindow, kDownloadMessage, kComplete, slot, nullptr);
  EXPECT_EQ(check.slot(0).state, kStarted);
  EXPECT_EQ(storedVersion(), "<none>");
  // The ignored messages must not have harmed the slot: the real download still runs to its end
  // and is stored.
  platform.runHeldWorkers();
  platform.deliver(check);
  EXPECT_EQ(storedVersion(), "v2.5");
}

TEST_F(OnlineCheckTest, DownloadsNeedAConnectionAndAFreeSlot) {
  OnlineCheck check(platform, store);
  // Refused although the platform reports a connection: no session is open yet, and startDownload
  // does not open one. That happens when the check's timer fires.
  EXPECT_EQ(check.startDownload("http://x.example/", kWindow, kDownloadMessage, true), -1);
  check.handleCheckMessage(kWindow, kTimerMessage, kTimerId, 0, nullptr);  // no timer was set: nothing happens
  EXPECT_TRUE(platform.sessions.empty());
  check.scheduleVersionCheck(kWindow);
  // The version file keeps slot 0 while its worker is held, so further downloads get slot 1
  // onward, and the one after the last slot is refused with -1.
  platform.runWorkers = false;  // workers stay busy
  platform.fireTimer(check);
  for (int index = 1; index < kSlotCount; ++index)
    EXPECT_EQ(check.startDownload("http://x.example/", kWindow, kDownloadMessage, true), index);
  EXPECT_EQ(check.startDownload("http://x.example/", kWindow, kDownloadMessage, true), -1);
  // With true as the last argument the slot's open flags stay zero, whereas the version file is
  // requested with special ones.
  EXPECT_EQ(check.slot(5).openFlags, 0u);
  platform.runHeldWorkers();  // they end (nothing to open), so the check can close their slots
}

TEST_F(OnlineCheckTest, PendingTimerFollowsTheReplacementWindow) {
  OnlineCheck check(platform, store);
  check.scheduleVersionCheck(kWindow);
  // Lets part of the delay pass. The timer set for the new window must run for the rest only;
  // starting the full delay again with each replacement could put the check off without end.
  platform.tick += 1000;
  const auto replacement = reinterpret_cast<WindowHandle>(0x3000);
  // The old window's timer goes with it, so the check sets one for the window passed as the last
  // argument. Later messages are then expected from that window.
  check.handleCheckMessage(kWindow, kDestroyMessage, 0, 0, replacement);
  ASSERT_EQ(platform.timersSet.size(), 2u);
  EXPECT_EQ(platform.timersSet[1].window, replacement);
  EXPECT_EQ(platform.timersSet[1].delayMs, kFirstDelay - 1000);
  platform.responses.push_back({0, static_cast<std::uint32_t>(kGoodFile.size()), {kGoodFile}});
  platform.fireTimer(check);
  platform.deliver(check);
  EXPECT_EQ(storedVersion(), "v2.5");
}

TEST(Autodial, ReadsAndWritesOnlyAFourByteValue) {
  MemorySettingsBackend store;
  bool current = true;
  // Without the key there is nothing to switch, and the call reports false. The check needs this
  // answer to know that there is no old value to put back.
  EXPECT_FALSE(setAutodial(store, false, &current, false));  // no key
  auto key = store.createKey(SettingsRoot::CurrentUser, kInternetSettings, key_access::kWrite);
  const unsigned char shortValue[2] = {1, 0};
  key->setValue("EnableAutodial", value_type::kBinary, shortValue, 2);
  // Writing four bytes over a value of another size would change its form for other readers, so it
  // is refused and its two bytes stay.
  EXPECT_FALSE(setAutodial(store, false, &current, false));  // not four bytes: left alone
  EXPECT_EQ(store.storedValue(SettingsRoot::CurrentUser, kInternetSettings, "EnableAutodial")->data.size(), 2u);

  const std::uint32_t on = 1;
  // Size decides, not type: four bytes stored as binary are accepted, and the type is kept when
  // the value is rewritten.
  key->setValue("EnableAutodial", value_type::kBinary, &on, 4);
  EXPECT_TRUE(setAutodial(store, false, &current, true));
  EXPECT_TRUE(current);
  EXPECT_TRUE(setAutodial(store, false, &current, false));
  auto stored = store.storedValue(SettingsRoot::CurrentUser, kInternetSettings, "EnableAutodial");
  EXPECT_EQ(stored->type, value_type::kBinary);  // same type and size
  EXPECT_EQ(stored->data, (std::vector<unsigned char>{0, 0, 0, 0}));
  EXPECT_TRUE(setAutodial(store, true, &current, false));
  // The value from before the call comes back through the pointer: the setting was off, so this is
  // false although the call has just switched it on. That old value is what a later restore needs.
  EXPECT_FALSE(current);
  EXPECT_EQ(store.storedValue(SettingsRoot::CurrentUser, kInternetSettings, "EnableAutodial")->data[0], 1);
}

TEST_F(OnlineCheckTest, WorkerThatDoesNotLetGoKeepsItsSlotUntilItEnds) {
  OnlineCheck check(platform, store);
  check.scheduleVersionCheck(kWindow);
  platform.runWorkers = false;
  platform.fireTimer(check);
  ASSERT_EQ(check.slot(0).state, kStarted);
  const std::uint32_t before = platform.tick;
  // The tick moves only in sleepMs, so exactly 1000 shows a bounded wait. The slot must not be
  // freed after it, because the worker may still be using its data; slot 0 remains started and the
  // new download goes to slot 1.
  platform.fireTimer(check);  // closes everything first: waits about a second for the worker, then leaves it
  EXPECT_EQ(platform.tick - before, 1000u);
  EXPECT_EQ(check.slot(0).state, kStarted);
  EXPECT_EQ(check.slot(1).state, kStarted);  // the new download took the next slot
  // No answers are scripted, so both workers fail to open the address and end. Only now, with
  // their messages delivered, do both slots become free.
  platform.runHeldWorkers();
  platform.deliver(check);
  EXPECT_EQ(check.slot(0).state, kFree);
  EXPECT_EQ(check.slot(1).state, kFree);
}

TEST_F(OnlineCheckTest, GoodFileFromAnotherAddressIsNotStored) {
  OnlineCheck check(platform, store);
  check.scheduleVersionCheck(kWindow);
  platform.runWorkers = false;
  platform.fireTimer(check);  // slot 0: the version file, held back
  ASSERT_EQ(check.startDownload("http://elsewhere.example/version.txt", kWindow, kDownloadMessage, false), 1);
  platform.responses.push_back({0, static_cast<std::uint32_t>(kGoodFile.size()), {kGoodFile}});
  // Copies the entry, so erasing it below does no harm. Running the second worker first gives it
  // the one scripted answer, a file that would be accepted if it came from the version address.
  auto [work, context] = platform.heldWorkers[1];
  work(context);
  platform.deliver(check);
  EXPECT_EQ(platform.codesSeen.back(), kComplete);
  // The content is good and the window and message are the check's own, so the address alone
  // decides that nothing is stored and the check is not marked as done.
  EXPECT_EQ(storedVersion(), "<none>");
  EXPECT_FALSE(setting(kVersionCheckDoneNumber).has_value());
  // This worker has already run; left in the list, it would be run a second time for the same
  // slot.
  platform.heldWorkers.erase(platform.heldWorkers.begin() + 1);
  platform.runHeldWorkers();
  platform.deliver(check);
}
