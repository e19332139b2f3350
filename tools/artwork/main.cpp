// glyphrain_artwork: draws the built-in artwork. Usage:
//   glyphrain_artwork PACKED_DIR [SHEET_DIR]
// writes the thirteen packed resources into PACKED_DIR and, when SHEET_DIR is
// given, the contact sheets for review.
#include <cstdio>
#include <string>

#include "Artwork.h"
#include "ContactSheets.h"
#include "PackedOutput.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PACKED_DIR [SHEET_DIR]\n", argv[0]);
    return 2;
  }
  const Artwork art = drawArtwork();
  if (!writePackedArtwork(art, argv[1])) return 1;
  if (argc > 2 && !writeContactSheets(art, argv[2])) return 1;
  return 0;
}
