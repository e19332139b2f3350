// The date and time texts of the overlay, from the platform's locale services
// (the user's default short date and time formats). A service: the effect is
// handed a source at construction, the tests a fixed clock.
#pragma once
#include <string>

// The texts are UTF-8.
struct LocalDateTimeText {
  std::string date;
  std::string time;
  int minute = 0;  // of the local time, decides which row each text takes
};

// Fills `text` with the current local date, time and minute; false when the
// platform could not format them (nothing is shown then).
using LocalDateTimeSource = bool (*)(LocalDateTimeText& text);

// The platform's source (LocalDateTime_win.cpp: GetDateFormatW and GetTimeFormatW, as UTF-8).
bool platformLocalDateTime(LocalDateTimeText& text);
