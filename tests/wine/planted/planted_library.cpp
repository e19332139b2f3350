// A stand-in for a system library, planted beside a copy of the saver by the
// tests: if the saver ever loads it, it leaves a marker file next to itself.
#include <windows.h>

#include <string>

namespace {
void leaveMarker(HMODULE self) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(self, path, MAX_PATH);
  std::string marker(path);
  marker.resize(marker.find_last_of("\\/") + 1);
  marker += "planted-library-loaded";
  const HANDLE file = CreateFileA(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) leaveMarker(self);
  return TRUE;
}

// The password-change function the saver looks up in the password-provider library.
extern "C" __declspec(dllexport) DWORD WINAPI PwdChangePasswordA(LPCSTR, HWND, DWORD, DWORD) { return 0; }
