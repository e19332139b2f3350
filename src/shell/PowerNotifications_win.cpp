#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "base/DebugOutput.h"
#include "shell/PowerNotifications.h"

namespace {
struct ListenedSetting {
  GUID guid;
  PowerSetting setting;
};

// The platform's values of the settings' GUIDs (the energy saver's is missing
// from older headers, so all four are written out here).
constexpr ListenedSetting kListenedSettings[] = {
    {{0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}},
     PowerSetting::ConsoleDisplayState},  // GUID_CONSOLE_DISPLAY_STATE
    {{0x02731015, 0x4510, 0x4526, {0x99, 0xe6, 0xe5, 0xa1, 0x7e, 0xbd, 0x1a, 0xea}},
     PowerSetting::MonitorPower},  // GUID_MONITOR_POWER_ON
    {{0x5d3e9a59, 0xe9d5, 0x4b00, {0xa6, 0xbd, 0xff, 0x34, 0xff, 0x51, 0x65, 0x48}},
     PowerSetting::PowerSource},  // GUID_ACDC_POWER_SOURCE
    {{0xe00958c0, 0xc213, 0x4ace, {0xac, 0x77, 0xfe, 0xcc, 0xed, 0x2e, 0xee, 0xa5}},
     PowerSetting::EnergySaver},  // GUID_POWER_SAVING_STATUS
};
}  // namespace

void PowerNotifications::follow(WindowHandle window) {
  if (window == window_) return;
  window_ = window;
  static_assert(std::size(kListenedSettings) == kListenedSettingCount);
  bool allRegistered = true;
  for (std::size_t i = 0; i < kListenedSettingCount; ++i) {
    registrations_[i].reset(
        RegisterPowerSettingNotification(window, &kListenedSettings[i].guid, DEVICE_NOTIFY_WINDOW_HANDLE));
    allRegistered = allRegistered && registrations_[i].isRegistered();
  }
  // Without them the run draws on whatever the display and the supply do later.
  if (!allRegistered) writeDebugLine("Power notifications could not be registered; the run will not follow them\n");
}

void startFromSystemPowerStatus(PowerPacing& power) {
  SYSTEM_POWER_STATUS status{};
  if (!GetSystemPowerStatus(&status)) return;
  power.startWith(status.ACLineStatus, status.Reserved1);  // Reserved1 is the system status flag
}

namespace {
bool isReadable(DWORD protection) {
  if (protection & (PAGE_GUARD | PAGE_NOACCESS)) return false;
  return (protection & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                        PAGE_EXECUTE_WRITECOPY)) != 0;
}

// True when the `size` bytes at `address` are committed, readable memory of
// this process: any program can send the window a number in place of a pointer.
bool isReadableBlock(const void* address, std::size_t size) {
  auto at = reinterpret_cast<std::uintptr_t>(address);
  if (at == 0 || size > UINTPTR_MAX - at) return false;
  const std::uintptr_t end = at + size;
  while (at < end) {
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) != sizeof region) return false;
    if (region.State != MEM_COMMIT || !isReadable(region.Protect)) return false;
    const auto regionEnd = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
    if (regionEnd <= at) return false;
    at = regionEnd;
  }
  return true;
}
}  // namespace

std::optional<PowerReport> powerReportFrom(MessageLParam settingChange) {
  // The system sends the change, with a block it placed in this process; a
  // posted message (which anyone may post, with any lParam) is never read.
  if ((InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK)) == 0) return std::nullopt;
  const auto* change = reinterpret_cast<const POWERBROADCAST_SETTING*>(settingChange);
  constexpr std::size_t kBlockSize = offsetof(POWERBROADCAST_SETTING, Data) + sizeof(DWORD);
  // Every setting listened to carries one DWORD, and the system's block holds exactly that.
  if (!isReadableBlock(change, kBlockSize) || change->DataLength != sizeof(DWORD)) return std::nullopt;
  for (const ListenedSetting& listened : kListenedSettings) {
    if (!IsEqualGUID(change->PowerSetting, listened.guid)) continue;
    DWORD value = 0;
    CopyMemory(&value, change->Data, sizeof value);
    return PowerReport{listened.setting, value};
  }
  return std::nullopt;
}
