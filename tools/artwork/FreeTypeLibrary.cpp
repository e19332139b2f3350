#include "FreeTypeLibrary.h"

#include <cstdio>
#include <cstdlib>

FT_Library freeTypeLibrary() {
  // Initialised once, on the first call; failure ends the program, so callers never receive null.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) {
      std::fprintf(stderr, "FreeType could not be initialised\n");
      std::exit(1);
    }
    return made;
  }();
  return library;
}
