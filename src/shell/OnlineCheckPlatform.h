// What the online version check needs from the platform: the internet library
// (connected state, a session, opening and reading an address), the window's
// timers and posted messages, a worker thread, a sleep, the clock and the C
// library's random numbers. The machine's own is platformOnlineCheck();
// the tests give the check a fake.
#pragma once
#include <cstdint>
#include <string>

#include "base/PlatformTypes.h"

using InternetHandle = void*;  // an internet library handle (HINTERNET); null is none

class OnlineCheckPlatform {
 public:
  virtual ~OnlineCheckPlatform() = default;

  // --- the internet library; the opening and reading calls come from worker threads
  // Whether the platform reports the machine as connected.
  virtual bool isConnected() = 0;
  // A session with the given agent text and the platform's preconfigured access; null on failure.
  virtual InternetHandle openSession(const std::string& agent) = 0;
  // Opens an address on a session; null on failure with the platform's error in `error`.
  virtual InternetHandle openAddress(InternetHandle session, const char* address, std::uint32_t flags,
                                     std::uint32_t& error) = 0;
  // The content length the server declared; false when it sent none.
  virtual bool contentLength(InternetHandle request, std::uint32_t& length) = 0;
  // Reads up to `capacity` bytes; `received` 0 at the end of the data. False on failure, with `error`.
  virtual bool read(InternetHandle request, char* buffer, std::uint32_t capacity, std::uint32_t& received,
                    std::uint32_t& error) = 0;
  virtual void close(InternetHandle handle) = 0;

  // --- the window side and the process
  virtual void setTimer(WindowHandle window, std::uintptr_t id, std::uint32_t delayMs) = 0;
  virtual void killTimer(WindowHandle window, std::uintptr_t id) = 0;
  // Posts a message; safe from any thread.
  virtual void postMessage(WindowHandle window, MessageId message, MessageWParam w, MessageLParam l) = 0;
  // Runs work(context) on a new thread; false when no thread could be started.
  virtual bool startThread(void (*work)(void*), void* context) = 0;
  virtual void sleepMs(std::uint32_t milliseconds) = 0;
  // Milliseconds since some fixed moment (the tick count), for timer bookkeeping.
  virtual std::uint32_t tickMs() = 0;
  // Seconds since the epoch (the C library's time).
  virtual std::int64_t timeSeconds() = 0;
  // The C library's rand().
  virtual int random() = 0;
};

// The machine's own platform (OnlineCheckPlatform_win.cpp; natively one that is never connected).
OnlineCheckPlatform& platformOnlineCheck();
