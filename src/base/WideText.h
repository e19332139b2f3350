// Texts at the wide Windows functions. Inside the program every text is UTF-8;
// the system takes and gives UTF-16 in wchar_t (16 bits on Windows; natively,
// where wchar_t is 32 bits, a unit is a code point). The conversions happen
// only where a text crosses that boundary, and only through these two.
#pragma once
#include <string>
#include <string_view>

// UTF-8 to the system's wide form; malformed bytes are skipped, zero bytes kept.
std::wstring wideOf(std::string_view utf8);
// The system's wide form to UTF-8; a unit that starts no valid sign (a lone
// surrogate) is skipped, zero units kept.
std::string utf8OfWide(std::wstring_view wide);
