// The saver run on the real glyphrain.scr and on the probe driver (the real run
// with a counting OpenGL effect): preview inside a host window, the stored
// total running time, the fade-in, and the pacing of frames.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/CapturedProcess.h"
#include "support/PreviewHost.h"
#include "support/SaverProcess.h"
#include "support/SaverRunHelpers.h"
#include "support/SettingNumbers.h"

using namespace wine_test;

namespace {
constexpr DWORD kSettingSupportPowerDown = 2;
constexpr DWORD kSettingUseOtherMode = 7;
constexpr DWORD kSettingModeWidth = 8;
constexpr DWORD kSettingModeHeight = 9;
constexpr DWORD kSettingModeDepth = 10;
constexpr DWORD kSettingModeRefresh = 11;
constexpr DWORD kSettingBlendOnOpen = 14;
constexpr DWORD kSettingBlendOnClose = 16;
constexpr DWORD kSettingMusicPath = 17;
constexpr DWORD kSettingTargetFrameRate = 18;

class SaverRunTest : public ::testing::Test {
 protected:
  void SetUp() override { deleteSettingsKey(); }
  void TearDown() override { deleteSettingsKey(); }
};

// Waits for the process while this thread keeps serving its host window.
DWORD waitPumping(SaverProcess& saver, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  DWORD code = STILL_ACTIVE;
  while ((code = saver.waitForExit(0)) == STILL_ACTIVE && GetTickCount() - start < timeoutMs) pumpMessagesFor(20);
  return code;
}

// A stretch of a probe's run between two power-setting changes.
struct ProbePhase {
  int frames = 0;
  float seconds = 0.0f;
  float cpuSeconds = 0.0f;
  float framesPerSecond() const { return seconds > 0.0f ? frames / seconds : 0.0f; }
};

struct ProbeResult {
  bool ran = false;  // exited with 0 and reported every field
  int frames = 0;
  float seconds = 0.0f;
  std::string readback;
  int pixelFormat = 0;
  int initialized = 0;
  int shutDown = 0;
  float longestGap = 0.0f;
  int depthDuring = 0;
  int depthAfter = 0;
  int setUps = 0;
  int saverRunningDuring = -1;
  int saverRunningAfter = -1;
  std::string window;  // "WxH" at initialize
  std::string screen;
  std::vector<ProbePhase> phases;  // in their order; the first from the first frame
  std::string output;
};

// "F:S:C,F:S:C,..." as the probe reports its phases.
std::vector<ProbePhase> parsePhases(const std::string& text) {
  std::vector<ProbePhase> phases;
  std::istringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    ProbePhase phase;
    if (std::sscanf(item.c_str(), "%d:%f:%f", &phase.frames, &phase.seconds, &phase.cpuSeconds) == 3)
      phases.push_back(phase);
  }
  return phases;
}

// Fills the result from the probe's "name=value" report.
bool parseProbeReport(ProbeResult& result) {
  std::map<std::string, std::string> fields;
  std::istringstream words(result.output);
  for (std::string word; words >> word;) {
    const auto equals = word.find('=');
    if (equals != std::string::npos) fields[word.substr(0, equals)] = word.substr(equals + 1);
  }
  bool complete = true;
  const auto text = [&](const char* name) -> std::string {
    const auto found = fields.find(name);
    if (found == fields.end()) complete = false;
    return found == fields.end() ? std::string() : found->second;
  };
  result.frames = std::atoi(text("frames").c_str());
  result.seconds = static_cast<float>(std::atof(text("seconds").c_str()));
  result.readback = text("readback");
  result.pixelFormat = std::atoi(text("pixelFormat").c_str());
  result.initialized = std::atoi(text("initialized").c_str());
  result.shutDown = std::atoi(text("shutDown").c_str());
  result.longestGap = static_cast<float>(std::atof(text("longestGap").c_str()));
  result.depthDuring = std::atoi(text("depthDuring").c_str());
  result.depthAfter = std::atoi(text("depthAfter").c_str());
  result.setUps = std::atoi(text("setUps").c_str());
  result.saverRunningDuring = std::atoi(text("saverRunningDuring").c_str());
  result.saverRunningAfter = std::atoi(text("saverRunningAfter").c_str());
  result.window = text("window");
  result.screen = text("screen");
  result.phases = parsePhases(text("phases"));
  return complete;
}

// Runs the probe driver to its end; with a host, serves it meanwhile, and
// `whileRunning` gets the chance to work the probe's window.
ProbeResult runProbe(const std::string& arguments, PreviewHost* host = nullptr,
                     const std::function<void()>& whileRunning = nullptr) {
  const std::string command = "\"" + besideTestProgram("saver_run_probe.exe") + "\" " + arguments;
  CapturedRun run;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    run = runCaptured(command, 60000);
    done = true;
  });
  if (whileRunning) whileRunning();
  while (!done) host ? pumpMessagesFor(20) : Sleep(20);
  worker.join();
  ProbeResult result;
  result.output = run.output;
  result.ran = parseProbeReport(result) && run.exitCode == 0;
  return result;
}

}  // namespace

TEST_F(SaverRunTest, PreviewIsAChildOfTheHostThatIgnoresInputAndEndsWithTheHost) {
  struct Case {
    const char* ending;
    std::function<void(PreviewHost&, HWND)> end;
  } cases[] = {
      {"the host closes the preview", [](PreviewHost&, HWND preview) { PostMessageA(preview, WM_CLOSE, 0, 0); }},
      {"the host window is destroyed", [](PreviewHost& host, HWND) { DestroyWindow(host.window); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    PreviewHost host;
    ASSERT_NE(host.window, nullptr);
    SaverProcess saver("/p " + host.handleText());
    ASSERT_TRUE(saver.started());
    HWND preview = host.waitForPreview(10000);
    ASSERT_NE(preview, nullptr);

    DWORD owner = 0;
    GetWindowThreadProcessId(preview, &owner);
    EXPECT_EQ(owner, saver.processId());
    EXPECT_EQ(GetParent(preview), host.window);
    EXPECT_TRUE(GetWindowLongA(preview, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(preview));
    char title[256] = {};
    GetWindowTextA(preview, title, sizeof title);
    EXPECT_EQ(title, previewTitle());
    RECT hostClient{}, previewBounds{};
    GetClientRect(host.window, &hostClient);
    GetWindowRect(preview, &previewBounds);
    MapWindowPoints(HWND_DESKTOP, host.window, reinterpret_cast<POINT*>(&previewBounds), 2);
    EXPECT_EQ(previewBounds.left, hostClient.left);
    EXPECT_EQ(previewBounds.top, hostClient.top);
    EXPECT_EQ(previewBounds.right, hostClient.right);
    EXPECT_EQ(previewBounds.bottom, hostClient.bottom);

    // Input never ends a preview.
    for (int i = 0; i < 10; ++i) PostMessageA(preview, WM_MOUSEMOVE, 0, MAKELPARAM(10 + 7 * i, 10 + 5 * i));
    PostMessageA(preview, WM_KEYDOWN, 'A', 0);
    PostMessageA(preview, WM_KEYUP, VK_ESCAPE, 0);
    PostMessageA(preview, WM_LBUTTONDOWN, 0, MAKELPARAM(20, 20));
    PostMessageA(preview, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(waitPumping(saver, 1500), STILL_ACTIVE) << "input ended the preview";

    c.end(host, preview);
    EXPECT_EQ(waitPumping(saver, 10000), 0u);
  }
}

TEST_F(SaverRunTest, PreviewFramesAreDrawnWithOpenGLInsideTheHost) {
  PreviewHost host;
  ASSERT_NE(host.window, nullptr);
  const ProbeResult probe = runProbe("preview " + host.handleText() + " 1", &host);
  ASSERT_TRUE(probe.ran) << probe.output;
  EXPECT_GT(probe.frames, 5);
  EXPECT_EQ(probe.readback, "OK");
  EXPECT_GT(probe.pixelFormat, 0);
}

TEST_F(SaverRunTest, EachRunAddsItsLengthToTheStoredTotal) {
  bool found = true;
  storedTotalShownSeconds(&found);
  ASSERT_FALSE(found);

  {
    SaverProcess saver("/s");
    ASSERT_NE(waitForSaverWindow(saver.processId(), 10000), nullptr);
    Sleep(2000);
    sendKey(VK_SPACE, false);
    sendKey(VK_SPACE, true);
    ASSERT_EQ(saver.waitForExit(10000), 0u);
  }
  const float afterFullScreen = storedTotalShownSeconds(&found);
  ASSERT_TRUE(found);
  EXPECT_GE(afterFullScreen, 2.0f);
  EXPECT_LT(afterFullScreen, 30.0f);

  {  // previews count as well
    PreviewHost host;
    SaverProcess saver("/p " + host.handleText());
    HWND preview = host.waitForPreview(10000);
    ASSERT_NE(preview, nullptr);
    pumpMessagesFor(1000);
    PostMessageA(preview, WM_CLOSE, 0, 0);
    ASSERT_EQ(waitPumping(saver, 10000), 0u);
  }
  const float afterPreview = storedTotalShownSeconds(&found);
  EXPECT_GE(afterPreview, afterFullScreen + 1.0f);
  EXPECT_LT(afterPreview, afterFullScreen + 30.0f);
}

TEST_F(SaverRunTest, BlendingOnOpenFadesInAndEndsOnAnOrdinaryWindow) {
  storeSetting(kSettingBlendOnOpen, 1);
  SaverProcess saver("/s");
  HWND layered = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(layered, nullptr);
  EXPECT_TRUE(GetWindowLongA(layered, GWL_EXSTYLE) & WS_EX_LAYERED);

  // The opacity rises while the window is layered (read through the API: the
  // screen of a session without a compositor shows it opaque).
  BYTE early = 0, later = 0;
  DWORD flags = 0;
  Sleep(300);
  ASSERT_TRUE(GetLayeredWindowAttributes(layered, nullptr, &early, &flags));
  EXPECT_TRUE(flags & LWA_ALPHA);
  Sleep(1000);
  ASSERT_TRUE(GetLayeredWindowAttributes(layered, nullptr, &later, &flags));
  EXPECT_LT(early, 255);
  EXPECT_GT(later, early);

  // About 4.2 seconds in, an ordinary window takes its place.
  HWND ordinary = nullptr;
  for (int i = 0; i < 200 && !ordinary; ++i) {
    HWND current = waitForSaverWindow(saver.processId(), 0);
    if (current && current != layered) ordinary = current;
    Sleep(50);
  }
  ASSERT_NE(ordinary, nullptr) << "the layered window was not replaced";
  Sleep(300);
  EXPECT_FALSE(IsWindow(layered));
  EXPECT_TRUE(IsWindowVisible(ordinary));
  EXPECT_FALSE(GetWindowLongA(ordinary, GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_TRUE(GetWindowLongA(ordinary, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT bounds{};
  GetWindowRect(ordinary, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(bounds.bottom - bounds.top, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(saver.waitForExit(500), STILL_ACTIVE) << "replacing the window ended the run";

  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

TEST_F(SaverRunTest, AfterTheFadeInTheEffectSetsUpAgainAndDrawsOnTheNewWindow) {
  storeSetting(kSettingBlendOnOpen, 1);
  const ProbeResult probe = runProbe("fullscreen 6");
  ASSERT_TRUE(probe.ran) << probe.output;
  EXPECT_EQ(probe.setUps, 2);  // from initialize, then for the ordinary window
  EXPECT_EQ(probe.readback, "OK");
  EXPECT_GT(probe.frames, 100);  // frames went on after the window was replaced
  EXPECT_EQ(probe.shutDown, 1);
}

TEST_F(SaverRunTest, FramesArePacedToTheTargetRate) {
  // Rates are checked loosely: the point is the pacing, not this machine's timer.
  const ProbeResult defaultRate = runProbe("fullscreen 3");
  ASSERT_TRUE(defaultRate.ran) << defaultRate.output;
  EXPECT_EQ(defaultRate.readback, "OK");
  EXPECT_EQ(defaultRate.initialized, 1);
  EXPECT_EQ(defaultRate.shutDown, 1);  // a frame's stop request still leads to shutDown
  const float perSecond = defaultRate.frames / defaultRate.seconds;
  EXPECT_GT(perSecond, 22.0f);
  EXPECT_LT(perSecond, 36.0f);

  storeSetting(kSettingTargetFrameRate, 0);
  const ProbeResult slow = runProbe("fullscreen 3");
  ASSERT_TRUE(slow.ran) << slow.output;
  EXPECT_GT(slow.frames / slow.seconds, 7.0f);
  EXPECT_LT(slow.frames / slow.seconds, 12.0f);

  storeSetting(kSettingTargetFrameRate, 5);  // "Infinite"
  const ProbeResult unpaced = runProbe("fullscreen 3");
  ASSERT_TRUE(unpaced.ran) << unpaced.output;
  EXPECT_GT(unpaced.frames / unpaced.seconds, 2.0f * perSecond);
}

TEST_F(SaverRunTest, DisplayPowerDownStopsFramesUntilTheDisplayWakesWhenSupported) {
  // Sends the probe's window a power-off request, and a wake-up a second later.
  const auto powerOffForASecond = [] {
    HWND window = nullptr;
    for (int i = 0; i < 500 && !window; ++i) {
      Sleep(20);
      window = FindWindowA(saverClassName().c_str(), fullScreenTitle().c_str());
    }
    Sleep(500);
    SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, 2);
    Sleep(1000);
    SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, -1);
  };
  const ProbeResult supported = runProbe("fullscreen 4", nullptr, powerOffForASecond);
  ASSERT_TRUE(supported.ran) << supported.output;
  EXPECT_GT(supported.longestGap, 0.8f);
  EXPECT_GT(supported.frames, 30);  // frames came back after the wake-up

  storeSetting(kSettingSupportPowerDown, 0);
  const ProbeResult unsupported = runProbe("fullscreen 4", nullptr, powerOffForASecond);
  ASSERT_TRUE(unsupported.ran) << unsupported.output;
  EXPECT_LT(unsupported.longestGap, 0.5f);
}

// The power settings a run listens to, with the platform's GUIDs.
constexpr GUID kConsoleDisplayState = {0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr GUID kMonitorPowerOn = {0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}};
constexpr GUID kPowerSource = {0x5d3e9a59, 0xe9d5, 0x4b00, {0xa6, 0xbd, 0xff, 0x34, 0xff, 0x51, 0x65, 0x48}};
constexpr GUID kEnergySaverStatus = {0xe00958c0, 0xc213, 0x4ace, {0xac, 0x77, 0xfe, 0xcc, 0xed, 0x2e, 0xee, 0xa5}};

// One power-setting change the test sends, and how long it then waits.
struct PowerChange {
  GUID setting;
  DWORD value;
  DWORD holdMs;
};

// Sends the changes to the probe's window, in order, once it has drawn for a while.
std::function<void()> sendPowerChanges(std::vector<PowerChange> changes) {
  return [changes] {
    HWND window = nullptr;
    for (int i = 0; i < 500 && !window; ++i) {
      Sleep(20);
      window = FindWindowA(saverClassName().c_str(), fullScreenTitle().c_str());
    }
    ASSERT_NE(window, nullptr);
    Sleep(700);
    for (const PowerChange& change : changes) {
      EXPECT_TRUE(sendPowerSettingChange(window, change.setting, change.value)) << "value " << change.value;
      Sleep(change.holdMs);
    }
  };
}

TEST_F(SaverRunTest, WhileTheDisplayIsOffOrDimmedNoFramesAreDrawnAndTheRunSleeps) {
  // The display's reports apply whatever "Support display power down" says; it concerns the system command only.
  storeSetting(kSettingSupportPowerDown, 0);
  // Unpaced, a drawing run keeps a core busy, so a sleeping one stands out.
  storeSetting(kSettingTargetFrameRate, 5);
  const ProbeResult probe = runProbe("fullscreen 9", nullptr,
                                     sendPowerChanges({
                                         {kConsoleDisplayState, 0, 2500},  // off
                                         {kConsoleDisplayState, 1, 800},   // on
                                         {kMonitorPowerOn, 0, 1000},
                                         {kMonitorPowerOn, 1, 800},
                                         {kConsoleDisplayState, 2, 1000},  // dimmed
                                         {kConsoleDisplayState, 1, 800},
                                     }));
  ASSERT_TRUE(probe.ran) << probe.output;
  ASSERT_EQ(probe.phases.size(), 7u) << probe.output;
  const struct {
    const char* what;
    bool drawn;
  } expected[] = {{"before", true},       {"display off", false}, {"display on", true}, {"monitor off", false},
                  {"monitor on", true},   {"dimmed", false},      {"back on", true}};
  for (std::size_t i = 0; i < probe.phases.size(); ++i) {
    SCOPED_TRACE(expected[i].what);
    const ProbePhase& phase = probe.phases[i];
    if (expected[i].drawn) {
      EXPECT_GT(phase.framesPerSecond(), 15.0f) << probe.output;
    } else {
      EXPECT_EQ(phase.frames, 0) << probe.output;  // no frame, so no buffer swap
    }
  }
  // Two and a half seconds of a dark display cost next to no processor time,
  // where a second of drawing costs a good share of a core.
  EXPECT_GT(probe.phases[1].seconds, 2.0f);
  EXPECT_LT(probe.phases[1].cpuSeconds, 0.1f) << probe.output;
  EXPECT_GT(probe.phases[2].cpuSeconds / probe.phases[2].seconds, 0.3f) << probe.output;
}

TEST_F(SaverRunTest, AKeyEndsTheRealSaverWhileTheDisplayIsOff) {
  for (const DWORD blendOnClose : {0u, 1u}) {
    SCOPED_TRACE(testing::Message() << "blending on close " << blendOnClose);
    storeSetting(kSettingBlendOnClose, blendOnClose);
    SaverProcess saver("/s");
    HWND window = waitForSaverWindow(saver.processId(), 10000);
    ASSERT_NE(window, nullptr);
    Sleep(1000);
    ASSERT_TRUE(sendPowerSettingChange(window, kConsoleDisplayState, 0));
    Sleep(1000);
    EXPECT_EQ(saver.waitForExit(0), static_cast<DWORD>(STILL_ACTIVE));
    sendKey(VK_SPACE, false);
    sendKey(VK_SPACE, true);
    EXPECT_EQ(saver.waitForExit(10000), 0u);  // a granted close fades out even in the dark
  }
}

TEST_F(SaverRunTest, PowerReportsAreReadOnlyFromSentBlocksOfTheSystemsShape) {
  // Any program on the desktop can post or send the window a power broadcast
  // with any lParam: the real saver keeps running, and a key still ends it.
  SaverProcess saver("/s");
  HWND window = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  Sleep(1000);
  ASSERT_TRUE(PostMessageA(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, 0x10));
  DWORD_PTR answer = 0;
  EXPECT_TRUE(SendMessageTimeoutA(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, 0x10, SMTO_NORMAL, 5000, &answer));
  EXPECT_TRUE(deliverPowerSettingChange(window, kConsoleDisplayState, 0, 0x7FFFFFF0, PowerDelivery::Sent));
  Sleep(1000);
  ASSERT_EQ(saver.waitForExit(0), static_cast<DWORD>(STILL_ACTIVE)) << "a bogus power broadcast ended the run";
  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(10000), 0u);

  // A display switched off by a posted broadcast, or by a block whose data is
  // not one DWORD, is no report: the frames go on. Sent as the system does,
  // the same change still turns the display off.
  const auto bogusThenReal = [] {
    HWND probeWindow = nullptr;
    for (int i = 0; i < 500 && !probeWindow; ++i) {
      Sleep(20);
      probeWindow = FindWindowA(saverClassName().c_str(), fullScreenTitle().c_str());
    }
    ASSERT_NE(probeWindow, nullptr);
    Sleep(700);
    EXPECT_TRUE(deliverPowerSettingChange(probeWindow, kConsoleDisplayState, 0, sizeof(DWORD), PowerDelivery::Posted));
    Sleep(500);
    EXPECT_TRUE(deliverPowerSettingChange(probeWindow, kConsoleDisplayState, 0, 2, PowerDelivery::Sent));
    Sleep(1000);
    EXPECT_TRUE(sendPowerSettingChange(probeWindow, kConsoleDisplayState, 0));
    Sleep(1000);
    EXPECT_TRUE(sendPowerSettingChange(probeWindow, kConsoleDisplayState, 1));  // on again: the probe ends
  };
  storeSetting(kSettingTargetFrameRate, 5);
  const ProbeResult probe = runProbe("fullscreen 5", nullptr, bogusThenReal);
  ASSERT_TRUE(probe.ran) << probe.output;
  ASSERT_EQ(probe.phases.size(), 5u) << probe.output;
  EXPECT_GT(probe.phases[1].framesPerSecond(), 15.0f) << "after the posted broadcast: " << probe.output;
  EXPECT_GT(probe.phases[2].framesPerSecond(), 15.0f) << "after the short block: " << probe.output;
  EXPECT_EQ(probe.phases[3].frames, 0) << "after the system's block: " << probe.output;
}

TEST_F(SaverRunTest, OnBatteryOrSavingEnergyTheChosenCapHoldsUntilThePowerReturns) {
  const struct {
    const char* what;
    int onBattery;  // -1: not stored, the default
    DWORD targetFrameRate;
    float mainsLow, mainsHigh;  // frames a second on mains
    float savingLow, savingHigh;  // on battery and with the energy saver on
  } cases[] = {
      {"the default caps at 30", -1, 3, 45.0f, 70.0f, 22.0f, 36.0f},
      {"same frame rate", 0, 3, 45.0f, 70.0f, 45.0f, 70.0f},
      {"at most 10", 2, 3, 45.0f, 70.0f, 7.0f, 12.0f},
      {"a cap never raises the rate", 1, 0, 7.0f, 12.0f, 7.0f, 12.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    deleteSettingsKey();
    if (c.onBattery >= 0) storeSetting(numberOf(&SaverFramework::onBattery), static_cast<DWORD>(c.onBattery));
    storeSetting(kSettingTargetFrameRate, c.targetFrameRate);
    const ProbeResult probe = runProbe("fullscreen 7", nullptr,
                                       sendPowerChanges({
                                           {kPowerSource, 1, 1500},  // on battery
                                           {kPowerSource, 0, 1000},  // on mains
                                           {kEnergySaverStatus, 1, 1500},
                                           {kEnergySaverStatus, 0, 1000},
                                       }));
    ASSERT_TRUE(probe.ran) << probe.output;
    ASSERT_EQ(probe.phases.size(), 5u) << probe.output;
    for (std::size_t i = 0; i < probe.phases.size(); ++i) {
      const bool saving = i == 1 || i == 3;
      const float rate = probe.phases[i].framesPerSecond();
      SCOPED_TRACE(testing::Message() << "phase " << i << (saving ? " saving power" : " on mains"));
      EXPECT_GT(rate, saving ? c.savingLow : c.mainsLow) << probe.output;
      EXPECT_LT(rate, saving ? c.savingHigh : c.mainsHigh) << probe.output;
    }
  }
}

TEST_F(SaverRunTest, BlendingOnCloseFadesTheWindowOutBeforeTheRunEnds) {
  storeSetting(kSettingBlendOnClose, 1);
  SaverProcess saver("/s");
  HWND window = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  Sleep(800);
  EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);

  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  const DWORD closedAt = GetTickCount();
  Sleep(800);
  ASSERT_EQ(saver.waitForExit(0), STILL_ACTIVE) << "the run ended without fading out";
  EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 255;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_LT(alpha, 255);
  EXPECT_GT(alpha, 0);
  // More input during the fade changes nothing.
  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
  EXPECT_GE(GetTickCount() - closedAt, 1500u);
}

TEST_F(SaverRunTest, AnotherResolutionIsUsedForTheRunAndTheDisplayIsRestoredAfterwards) {
  // The display of this session lists one size at several depths; the run asks
  // for the current size at another depth. (Each Wine process sees its own
  // switch, so the probe reports the depth from inside the run.)
  DEVMODEA current{};
  current.dmSize = sizeof current;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
  DEVMODEA wanted{};
  wanted.dmSize = sizeof wanted;
  DWORD index = 0;
  while (EnumDisplaySettingsA(nullptr, index, &wanted) && wanted.dmBitsPerPel == current.dmBitsPerPel) ++index;
  ASSERT_NE(wanted.dmBitsPerPel, current.dmBitsPerPel) << "the display lists no second depth";
  storeSetting(kSettingUseOtherMode, 1);
  storeSetting(kSettingModeWidth, wanted.dmPelsWidth);
  storeSetting(kSettingModeHeight, wanted.dmPelsHeight);
  storeSetting(kSettingModeDepth, wanted.dmBitsPerPel);
  storeSetting(kSettingModeRefresh, wanted.dmDisplayFrequency);

  const ProbeResult probe = runProbe("fullscreen 1");
  ASSERT_TRUE(probe.ran) << probe.output;
  EXPECT_EQ(probe.depthDuring, static_cast<int>(wanted.dmBitsPerPel));
  EXPECT_EQ(probe.depthAfter, static_cast<int>(current.dmBitsPerPel));
  EXPECT_EQ(probe.saverRunningDuring, 1);
  EXPECT_EQ(probe.saverRunningAfter, 0);
  EXPECT_GT(probe.frames, 0);

  // An effect that fails to start ends the run at once, without frames or
  // shutDown, and the display and the screen-saver-running state are still put back.
  const ProbeResult failed = runProbe("fullscreen 1 fail-initialize");
  ASSERT_TRUE(failed.ran) << failed.output;
  EXPECT_EQ(failed.initialized, 1);
  EXPECT_EQ(failed.frames, 0);
  EXPECT_EQ(failed.shutDown, 0);
  EXPECT_EQ(failed.depthDuring, static_cast<int>(wanted.dmBitsPerPel));
  EXPECT_EQ(failed.depthAfter, static_cast<int>(current.dmBitsPerPel));
  EXPECT_EQ(failed.saverRunningDuring, 1);
  EXPECT_EQ(failed.saverRunningAfter, 0);
}

TEST_F(SaverRunTest, AStoredModeTheDisplayDoesNotListKeepsTheCurrentModeAndCoversTheScreen) {
  DEVMODEA current{};
  current.dmSize = sizeof current;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
  const DWORD width = current.dmPelsWidth / 2 + 8, height = current.dmPelsHeight / 2 + 8;
  DEVMODEA listed{};
  listed.dmSize = sizeof listed;
  for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &listed); ++index)
    ASSERT_FALSE(listed.dmPelsWidth == width && listed.dmPelsHeight == height) << "the size is listed";
  storeSetting(kSettingUseOtherMode, 1);
  storeSetting(kSettingModeWidth, width);
  storeSetting(kSettingModeHeight, height);
  storeSetting(kSettingModeDepth, 16);
  storeSetting(kSettingModeRefresh, current.dmDisplayFrequency);

  // No message box stops the run: it goes on in the current mode.
  const ProbeResult probe = runProbe("fullscreen 1");
  ASSERT_TRUE(probe.ran) << probe.output;
  EXPECT_GT(probe.frames, 5);
  EXPECT_EQ(probe.depthDuring, static_cast<int>(current.dmBitsPerPel));
  const std::string screen = std::to_string(current.dmPelsWidth) + "x" + std::to_string(current.dmPelsHeight);
  EXPECT_EQ(probe.screen, screen);
  EXPECT_EQ(probe.window, screen);

  SaverProcess saver("/s");
  HWND window = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  Sleep(500);
  RECT bounds{};
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(bounds.bottom - bounds.top, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(saver.waitForExit(0), STILL_ACTIVE);
  PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

TEST_F(SaverRunTest, AfterTheFadeInAStrayCloseMessageLeavesTheRunGoing) {
  // The ordinary window takes the activation from its layered twin; that is
  // not the user leaving the saver, so only real input ends the run.
  storeSetting(kSettingBlendOnOpen, 1);
  SaverProcess saver("/s");
  HWND layered = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(layered, nullptr);
  HWND ordinary = nullptr;
  for (int i = 0; i < 200 && !ordinary; ++i) {
    HWND current = waitForSaverWindow(saver.processId(), 0);
    if (current && current != layered) ordinary = current;
    Sleep(50);
  }
  ASSERT_NE(ordinary, nullptr) << "the layered window was not replaced";
  Sleep(500);
  PostMessageA(ordinary, WM_CLOSE, 0, 0);
  EXPECT_EQ(saver.waitForExit(1500), STILL_ACTIVE) << "a close message nobody asked for ended the run";
  EXPECT_TRUE(IsWindowVisible(ordinary));

  sendKey(VK_SPACE, false);
  sendKey(VK_SPACE, true);
  EXPECT_EQ(saver.waitForExit(10000), 0u);
}

// A file type whose "open" verb starts Notepad, standing in for a music player
// (registered in the classes root: Wine's shell does not look at the user's own classes).
class TestSongType {
 public:
  TestSongType() {
    setDefault(".glyphrainsong", "GlyphRainTestSong");
    setDefault("GlyphRainTestSong\\shell\\open\\command",
               "\"C:\\windows\\system32\\notepad.exe\" \"%1\"");
  }
  ~TestSongType() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".glyphrainsong");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "GlyphRainTestSong");
  }

 private:
  static void setDefault(const char* path, const std::string& value) {
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CLASSES_ROOT, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
  }
};

TEST_F(SaverRunTest, TheStoredSongIsOpenedWithItsApplicationWhenTheRunStarts) {
  TestSongType songType;
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string song = std::string(folder) + "glyphrain-test-song.glyphrainsong";
  HANDLE file = CreateFileA(song.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  storeTextSetting(kSettingMusicPath, song);

  SaverProcess saver("/s");
  HWND window = waitForSaverWindow(saver.processId(), 10000);
  ASSERT_NE(window, nullptr);
  // The player's window, once it has its title and has gone minimised behind the saver.
  HWND player = nullptr;
  std::string title;
  for (int i = 0; i < 200; ++i) {
    Sleep(50);
    player = FindWindowA("Notepad", nullptr);
    char text[256] = {};
    if (player) GetWindowTextA(player, text, sizeof text);
    title = text;
    if (player && title.find("glyphrain-test-song") != std::string::npos && IsIconic(player)) break;
  }
  ASSERT_NE(player, nullptr) << "the song was not opened";
  EXPECT_NE(title.find("glyphrain-test-song"), std::string::npos) << title;
  EXPECT_TRUE(IsIconic(player));

  // The player may hold the keyboard focus while it starts, so the key goes to the saver's window directly.
  PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(saver.waitForExit(10000), 0u);

  DWORD playerProcessId = 0;
  GetWindowThreadProcessId(player, &playerProcessId);
  HANDLE playerProcess = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, playerProcessId);
  ASSERT_NE(playerProcess, nullptr);
  TerminateProcess(playerProcess, 0);
  WaitForSingleObject(playerProcess, 5000);
  CloseHandle(playerProcess);
  DeleteFileA(song.c_str());
}
