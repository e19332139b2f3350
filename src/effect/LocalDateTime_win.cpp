#include <windows.h>

#include "effect/LocalDateTime.h"

bool platformLocalDateTime(LocalDateTimeText& text) {
  constexpr int kBufferBytes = 256;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char date[kBufferBytes] = {};
  char time[kBufferBytes] = {};
  // No time and no format given: the current time in the user's default formats.
  if (GetDateFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, date, kBufferBytes) == 0) return false;
  if (GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, kBufferBytes) == 0) return false;
  text.date = date;
  text.time = time;
  text.minute = now.wMinute;
  return true;
}
