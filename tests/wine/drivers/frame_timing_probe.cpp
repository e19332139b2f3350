// Runs the real saver run with the real glyph rain full screen and measures
// how it paces itself:
//   frame_timing_probe FRAME_RATE SECONDS [per-glyph]
// FRAME_RATE is the targetFrameRate index (2: 30 frames a second, 5:
// "Infinite"); the other settings come from the registry as in a normal run.
// With per-glyph the flat and solid glyphs are drawn one by one, the reference way.
// The run ends SECONDS after its first frame and prints
//   frames=N seconds=S fps=F intervalMeanMs=M intervalSdMs=D intervalMinMs=A
//   intervalMaxMs=B cpuSecondsPerSecond=C
// (the intervals between the presents of consecutive frames; C: the process's
// user and kernel time, every thread, over the same span, per second).
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "effect/GlyphRainEffect.h"
#include "effect/GraphicsHost.h"
#include "shell/RunState.h"
#include "support/MachineServices.h"
#include "support/ProcessTimes.h"

namespace {
// The platform's host, noting the time of every present.
class TimingHost final : public GraphicsHost {
 public:
  explicit TimingHost(double seconds) : runSeconds(seconds) {}
  bool clientSize(WindowHandle window, int& width, int& height) override {
    return platformGraphicsHost().clientSize(window, width, height);
  }
  bool createContext(DeviceContext dc, int smoothEdges, GlRenderContext* context) override {
    return platformGraphicsHost().createContext(dc, smoothEdges, context);
  }
  bool destroyContext(DeviceContext dc, GlRenderContext context) override {
    return platformGraphicsHost().destroyContext(dc, context);
  }
  void presentFrame(DeviceContext dc) override {
    platformGraphicsHost().presentFrame(dc);
    const double now = wine_test::counterSeconds();
    if (presents.empty()) cpuAtFirst = wine_test::processCpuSeconds();
    presents.push_back(now);
    if (!finished && now - presents.front() >= runSeconds) {
      cpuAtLast = wine_test::processCpuSeconds();
      finished = true;
      PostQuitMessage(0);
    }
  }

  double runSeconds;
  std::vector<double> presents;
  double cpuAtFirst = 0.0;
  double cpuAtLast = 0.0;
  bool finished = false;
};

// The glyph rain at the frame rate asked for, whatever the registry holds.
class PacedRain final : public GlyphRainEffect {
 public:
  PacedRain(GraphicsHost& host, int frameRate)
      : GlyphRainEffect(wine_test::machineServicesWith(host)), frameRate(frameRate) {}
  void beforeRun() override {
    GlyphRainEffect::beforeRun();
    targetFrameRate = frameRate;
  }

 private:
  int frameRate;
};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int frameRate = std::atoi(argv[1]);
  const double seconds = std::atof(argv[2]);
  if (seconds <= 0.0) return 2;

  TimingHost host(seconds);
  PacedRain effect(host, frameRate);
  if (argc > 3 && std::strcmp(argv[3], "per-glyph") == 0)
    effect.glyphDrawingPath = GlyphRainEffect::GlyphDrawingPath::PerGlyph;
  RunState run{.runMode = FullScreen, .instanceHandle = GetModuleHandleA(nullptr), .activeSaver = &effect};
  effect.runState = &run;
  effect.runSaver(nullptr, SW_SHOWNORMAL);
  run.activeSaver = nullptr;

  // In hallucinogenic mode a frame presents twice: count every other present.
  const std::size_t step = effect.settings.hallucinogenic ? 2 : 1;
  std::vector<double> intervals;
  for (std::size_t i = step; i < host.presents.size(); i += step)
    intervals.push_back(host.presents[i] - host.presents[i - step]);
  if (intervals.empty() || !host.finished) return 1;
  double sum = 0.0, low = intervals[0], high = intervals[0];
  for (double d : intervals) {
    sum += d;
    low = d < low ? d : low;
    high = d > high ? d : high;
  }
  const double mean = sum / static_cast<double>(intervals.size());
  double squares = 0.0;
  for (double d : intervals) squares += (d - mean) * (d - mean);
  const double sd = std::sqrt(squares / static_cast<double>(intervals.size()));
  const double span = host.presents.back() - host.presents.front();
  std::printf("frames=%zu seconds=%.3f fps=%.1f intervalMeanMs=%.3f intervalSdMs=%.3f intervalMinMs=%.3f "
              "intervalMaxMs=%.3f cpuSecondsPerSecond=%.3f\n",
              intervals.size() + 1, span, static_cast<double>(intervals.size()) / span, mean * 1e3, sd * 1e3,
              low * 1e3, high * 1e3, (host.cpuAtLast - host.cpuAtFirst) / span);
  return 0;
}
