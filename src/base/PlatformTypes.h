// Platform handle and message types that portable code can name without
// including <windows.h>. On Windows they are exactly HWND, HDC, HINSTANCE, HGLRC,
// WPARAM and LPARAM, HKEY, HANDLE, HGDIOBJ and HPOWERNOTIFY (STRICT handles are pointers to
// these tag structs).
#pragma once
#include <cstdint>

struct HWND__;
struct HDC__;
struct HINSTANCE__;
struct HGLRC__;
struct HKEY__;

using WindowHandle = HWND__*;
using DeviceContext = HDC__*;
using ModuleHandle = HINSTANCE__*;  // also a loaded library (HMODULE)
using GlRenderContext = HGLRC__*;   // an OpenGL rendering context (HGLRC)
using RegistryKeyHandle = HKEY__*;  // an open registry key (HKEY)
using KernelHandle = void*;         // a kernel object: file, process, thread, timer (HANDLE)
using GdiObjectHandle = void*;      // a brush, pen, font or bitmap (HGDIOBJ)
using PowerNotificationHandle = void*;  // a registration for a power setting's notifications (HPOWERNOTIFY)
using MessageId = unsigned int;
using MessageWParam = std::uintptr_t;
using MessageLParam = std::intptr_t;
using MessageResult = std::intptr_t;
