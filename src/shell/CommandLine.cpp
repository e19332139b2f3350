/*
 * Turns the program's command line into a run mode and a window handle. parseCommandLine steps
 * over the program path, takes one optional switch character and decides on the single letter
 * after it. The handle's digits go through readDecimal, which clamps instead of overflowing.
 * Without a recognised letter the result stays Configure with window 0.
 */
#include "shell/CommandLine.h"

#include <cstdint>
#include <limits>

#include "shell/RunState.h"

namespace {
const char* skipBlanksAndColons(const char* p) {
  while (*p == ' ' || *p == ':') ++p;
  return p;
}

bool isCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

std::int32_t readDecimal(const char* p) {
  while (isCSpace(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Accumulate the magnitude wide and clamp, so an endless number cannot overflow.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  // The limit is 2147483648, one above the largest positive value, so its negative is exactly the
  // lowest 32-bit number.
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(magnitude);
}

ParsedCommandLine parseCommandLine(const char* commandLine, std::int32_t (*foregroundWindow)()) {
  ParsedCommandLine parsed;
  const char* p = commandLine ? commandLine : "";

  // The program path: quoted up to the closing quote, otherwise up to the first blank.
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
  } else {
    while (*p && *p != ' ') ++p;
  }
  // Steps over the closing quote or the blank, but stays on the terminator when the path ends the
  // line.
  if (*p) ++p;
  while (*p == ' ') ++p;

  parsed.runMode = Configure;
  parsed.parentWindow = 0;
  if (!*p) return parsed;

  if (*p == '-' || *p == '/') ++p;
  switch (*p) {
    case 'p':
    case 'P':
      parsed.parentWindow = readDecimal(skipBlanksAndColons(p + 1));
      parsed.runMode = Preview;
      break;
    case 's':
    case 'S':
      parsed.runMode = FullScreen;
      break;
    case 'c':
    case 'C': {
      const char* rest = skipBlanksAndColons(p + 1);
      // "/c:1234" gives 1234; a bare "/c" asks for the foreground window, or gives 0 without a
      // callback.
      parsed.parentWindow = *rest ? readDecimal(rest) : (foregroundWindow ? foregroundWindow() : 0);
      parsed.runMode = Configure;
      break;
    }
    case 'a':
    case 'A':
      parsed.parentWindow = readDecimal(skipBlanksAndColons(p + 1));
      parsed.runMode = ChangePassword;
      break;
    default:  // g, any other letter, or nothing after the switch character
      break;
  }
  return parsed;
}
