#include <windows.h>

#include "base/UnicodeText.h"
#include "effect/LocalDateTime.h"

bool platformLocalDateTime(LocalDateTimeText& text) {
  constexpr int kBufferUnits = 256;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t date[kBufferUnits] = {};
  wchar_t time[kBufferUnits] = {};
  // No time and no format given: the current time in the user's default
  // formats, which in some languages hold signs of their own (the Korean
  // "오후", the Japanese era's "令和"): wide, and kept as UTF-8.
  const int dateUnits = GetDateFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, date, kBufferUnits);
  const int timeUnits = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, kBufferUnits);
  if (dateUnits == 0 || timeUnits == 0) return false;
  text.date = utf8OfUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(date), static_cast<std::size_t>(dateUnits - 1)));
  text.time = utf8OfUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(time), static_cast<std::size_t>(timeUnits - 1)));
  text.minute = now.wMinute;
  return true;
}
