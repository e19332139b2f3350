// Gathering the system summary's facts on Windows: the version query, the
// product type, the memory status, the processor and the OpenGL strings of a
// temporary context.
#include <windows.h>
#include <GL/gl.h>

#include "base/ScopedHandles.h"
#include "diagnostics/ProcessorRecord.h"
#include "diagnostics/SystemSummary.h"
#include "diagnostics/WindowsVersionName.h"
#include "shell/GlContext.h"
#include "base/WideText.h"

namespace {

WindowsVersionFacts windowsVersion() {
  WindowsVersionFacts facts;
  OSVERSIONINFOEXW extended{};
  extended.dwOSVersionInfoSize = sizeof extended;  // 284 bytes
  OSVERSIONINFOW& basic = reinterpret_cast<OSVERSIONINFOW&>(extended);
  if (!GetVersionExW(&basic)) {
    extended = {};
    basic.dwOSVersionInfoSize = sizeof basic;  // 276 bytes
    if (!GetVersionExW(&basic)) return facts;
  }
  facts.platform = basic.dwPlatformId;
  facts.major = basic.dwMajorVersion;
  facts.minor = basic.dwMinorVersion;
  facts.build = basic.dwBuildNumber;
  facts.servicePack = utf8OfWide(std::wstring_view(basic.szCSDVersion, wcsnlen(basic.szCSDVersion, 128)));
  if (facts.platform == windows_platform::kNt) {
    ScopedRegistryKey key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_QUERY_VALUE,
                      key.receive()) == ERROR_SUCCESS) {
      wchar_t productType[80] = {};
      DWORD size = sizeof productType - sizeof(wchar_t);
      DWORD type = 0;
      if (RegQueryValueExW(key.get(), L"ProductType", nullptr, &type, reinterpret_cast<BYTE*>(productType), &size) ==
              ERROR_SUCCESS &&
          type == REG_SZ)
        facts.isServer = isServerProductType(utf8OfWide(productType).c_str());
    }
  }
  return facts;
}

std::uint64_t physicalMemoryBytes() {
  MEMORYSTATUS status{};
  status.dwLength = sizeof status;
  GlobalMemoryStatus(&status);
  return status.dwTotalPhys;
}

std::optional<std::string> glString(GLenum name) {
  const GLubyte* text = glGetString(name);
  if (!text) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(text));
}

// The strings of a context made on a hidden window of our own, so the caller's
// window never gets a pixel format (a window keeps its first one for good).
std::optional<OpenGlStrings> openGlStrings(WindowHandle owner) {
  const ProbeGlContext probe(owner);
  if (!probe.isCurrent()) return std::nullopt;
  const auto vendor = glString(GL_VENDOR);
  const auto renderer = glString(GL_RENDERER);
  const auto version = glString(GL_VERSION);
  if (!vendor || !renderer || !version) return std::nullopt;
  return OpenGlStrings{*vendor, *renderer, *version};
}

}  // namespace

std::string buildSystemSummary(WindowHandle window, ProcessorPlatform& processor) {
  SystemFacts facts;
  facts.windows = windowsVersion();
  facts.physicalMemoryBytes = physicalMemoryBytes();
  facts.processor = ProcessorRecord(processor).describe();
  facts.openGl = openGlStrings(window);
  return assembleSystemSummary(facts);
}
