/*
 * Opens addresses by handing them to the shell, then to the registered browser if the shell fails.
 * openMakerPage composes its address and goes through openAddress, which checks the scheme before
 * anything is started. Each failing path shows the failure message once, so a caller that gets
 * false need not show another.
 */
#include <windows.h>
#include <shellapi.h>

#include "base/ScopedHandles.h"
#include "config/WebAddress.h"
#include "config/WebLaunch.h"
#include "base/ProductTexts.h"
#include "shell/SaverFramework.h"
#include "base/WideText.h"

namespace {

constexpr int kShellSuccessAbove = 32;  // ShellExecute's results up to 32 are errors

// The default value of HKEY_CLASSES_ROOT "http\shell\open\command"; empty when missing.
std::string registeredBrowserCommand() {
  ScopedRegistryKey key;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", 0, KEY_QUERY_VALUE, key.receive()) !=
      ERROR_SUCCESS)
    return {};
  wchar_t command[kBrowserCommandCapacity + 1] = {};
  DWORD type = 0;
  // The size is in bytes: 518 of the 520, so the last wide character stays zero. A longer value
  // makes the query fail and counts as no browser.
  DWORD size = sizeof command - sizeof(wchar_t);  // room for a terminator the stored text may lack
  if (RegQueryValueExW(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(command), &size) != ERROR_SUCCESS)
    return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
  return utf8OfWide(command);
}

void showBrowserFailure(const std::string& address) {
  MessageBoxW(nullptr, wideOf(browserFailureMessage(address)).c_str(),
              wideOf(plainText(texts::kBrowserFailureCaption)).c_str(), MB_OK);
}

}  // namespace

bool launchBrowser(const std::string& address) {
  const std::string registered = registeredBrowserCommand();
  // No registered command and one too long with the address end alike, in the failure message.
  const std::optional<std::string> command = registered.empty() ? std::nullopt : browserCommandLine(registered, address);
  if (!command) {
    showBrowserFailure(address);
    return false;
  }
  std::wstring commandLine = wideOf(*command);  // CreateProcessW may write into it
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    showBrowserFailure(address);
    return false;
  }
  // CreateProcessW hands over both handles for the caller to close; closing them does not end the
  // browser, and nothing here waits for it.
  const ScopedHandle thread(process.hThread);
  const ScopedHandle started(process.hProcess);
  return true;
}

bool openAddress(const std::string& address) {
  if (!isWebOrMailAddress(address)) {
    showBrowserFailure(address);
    return false;
  }
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", wideOf(address).c_str(), nullptr, nullptr, SW_SHOW);
  // ShellExecuteW's result is a number in the guise of a handle, so it is compared as an integer
  // and never freed.
  if (reinterpret_cast<INT_PTR>(result) > kShellSuccessAbove) return true;
  return launchBrowser(address);
}

bool openMakerPage(SaverFramework& saver, const char* baseAddress, const char* tag) {
  TextBuffer<32> version;
  saver.versionText(version);
  // Null pointers become empty texts, as a std::string must not be built from null; an empty tag
  // leaves the tag field out.
  return openAddress(makerPageAddress(baseAddress ? baseAddress : "", version.c_str(), tag ? tag : ""));
}
