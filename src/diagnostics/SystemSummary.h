// The short description of the user's machine that the support e-mail carries:
// six CR LF-ended lines (Windows, processor, memory, three OpenGL strings).
// The facts are gathered by buildSystemSummary (SystemSummary_win.cpp) and
// put into words here, so the words can be tested with any facts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/PlatformTypes.h"

class ProcessorPlatform;  // diagnostics/ProcessorPlatform.h

struct WindowsVersionFacts {
  std::uint32_t platform = 0;  // windows_platform::k...
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;     // as reported; only the low 16 bits are used
  std::string servicePack;     // empty when none
  bool isServer = false;
};

struct OpenGlStrings {
  std::string vendor;
  std::string renderer;
  std::string version;
};

struct SystemFacts {
  WindowsVersionFacts windows;
  std::optional<std::string> processor;  // the processor description; none when it failed
  std::uint64_t physicalMemoryBytes = 0;
  std::optional<OpenGlStrings> openGl;   // none when a context or a string was missing
};

// The summary text for the facts; failed parts become their fill-in lines.
std::string assembleSystemSummary(const SystemFacts& facts);

// Gathers the facts of this machine, its processor's through `processor`, and
// returns the summary. The window's device context serves for a temporary
// OpenGL context. Windows only; it briefly raises the priority to measure the
// processor clock.
std::string buildSystemSummary(WindowHandle window, ProcessorPlatform& processor);
