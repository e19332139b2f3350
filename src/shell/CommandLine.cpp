#include "shell/CommandLine.h"

#include <cstdlib>

#include "shell/RunMode.h"

namespace {
const char* skipBlanksAndColons(const char* p) {
  while (*p == ' ' || *p == ':') ++p;
  return p;
}
}  // namespace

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
  if (*p) ++p;
  while (*p == ' ') ++p;

  parsed.runMode = Configure;
  parsed.parentWindow = 0;
  if (!*p) return parsed;

  if (*p == '-' || *p == '/') ++p;
  switch (*p) {
    case 'p':
    case 'P':
      parsed.parentWindow = std::atoi(skipBlanksAndColons(p + 1));
      parsed.runMode = Preview;
      break;
    case 's':
    case 'S':
      parsed.runMode = FullScreen;
      break;
    case 'c':
    case 'C': {
      const char* rest = skipBlanksAndColons(p + 1);
      parsed.parentWindow = *rest ? std::atoi(rest) : (foregroundWindow ? foregroundWindow() : 0);
      parsed.runMode = Configure;
      break;
    }
    case 'a':
    case 'A':
      parsed.parentWindow = std::atoi(skipBlanksAndColons(p + 1));
      parsed.runMode = ChangePassword;
      break;
    default:
      break;
  }
  return parsed;
}
