/*
 * Moves the lines, drops those that have left and adds at most one per call, so an empty view
 * fills gradually rather than at once.
 */
#include "effect/BackgroundLines.h"

namespace {
constexpr float kMinFallSpeed = 40.0f;   // pixels per second at fall speed 1
constexpr float kMaxFallSpeed = 150.0f;
constexpr int kMinLength = 6;
constexpr int kMaxLength = 50;           // exclusive
}  // namespace

int countForViewArea(int width, int height, float fraction) {
  return static_cast<int>(static_cast<double>(width) * static_cast<double>(height) * static_cast<double>(fraction));
}

void BackgroundLines::advanceLines(float dt, int viewWidth, int viewHeight) {
  for (LineRecord& line : lines) line.position.y += dt * line.velocity.y;
  // The test is on the lower end: a line at exactly 0 stays, and one below it goes whatever its
  // length.
  std::erase_if(lines, [](const LineRecord& line) { return line.position.y < 0.0f; });

  // A view of 1920 × 1080 gives 207.36, so lines are added up to 207.
  if (static_cast<int>(lines.size()) < countForViewArea(viewWidth, viewHeight, kLinesPerPixel)) {
    LineRecord line;
    line.position.set(static_cast<float>(random.randomInt(0, viewWidth)), static_cast<float>(viewHeight), 0.0f);
    line.velocity.set(0.0f, -random.randomFloat(kMinFallSpeed, kMaxFallSpeed) * settings.fallSpeedInUse(), 0.0f);
    line.length = random.randomInt(kMinLength, kMaxLength);
    lines.push_back(line);
  }
}
