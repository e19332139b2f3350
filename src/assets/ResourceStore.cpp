/*
 * Compares names byte by byte, folding only a to z, so the locale cannot affect a match.
 */
#include "assets/ResourceStore.h"

bool sameResourceName(const char* a, const char* b) {
  auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  for (;; ++a, ++b) {
    if (upper(static_cast<unsigned char>(*a)) != upper(static_cast<unsigned char>(*b))) return false;
    if (*a == '\0') return true;
  }
}
