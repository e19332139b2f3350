/*
 * Formats date and time from a single clock reading, so both texts and the minute belong to the
 * same instant. The result is written only after both formats succeed.
 */
#include <ctime>

#include "effect/LocalDateTime.h"

bool readLocalDateTime(LocalDateTimeText& text) {
  constexpr int kBufferBytes = 256;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return false;
  char date[kBufferBytes] = {};
  char time[kBufferBytes] = {};
  // %x and %X: the locale's own date and time forms.
  if (std::strftime(date, sizeof date, "%x", &local) == 0) return false;
  if (std::strftime(time, sizeof time, "%X", &local) == 0) return false;
  text.date = date;
  text.time = time;
  text.minute = local.tm_min;
  return true;
}
