// Which solid glyph mesh draws a sign of the sets made of characters ("Binary",
// "All chars", "Numeric", "Symbols", "Alphabet", "Alpha-numeric"), so that a
// solid column spells the same signs as the set's flat glyphs: the mesh of the
// sign itself where the character mesh set has one, else the mesh of the sign
// that comes closest. The stylised sets and the invaders keep their own mesh
// sets, whose meshes are not signs of a character table.
#pragma once
#include <string_view>

// The character mesh set's meshes, in order: mesh i is the solid of sign i.
// The artwork tool makes the set from this list (tools/artwork/GlyphSets.cpp).
inline constexpr std::string_view kCharacterMeshSigns = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$";

// The mapping: for each of the 96 cells of the character texture, the sign
// whose mesh draws it solid. A sign with a mesh draws as itself; a small
// letter as its capital; any other sign as '#' when it is drawn with straight
// strokes or '$' when with curves, the two signs among the meshes (so that
// "Symbols" spells only signs of its own). The space stays blank, flat and
// solid alike. Rows of 16 cells; each comment lists the cells' own signs.
inline constexpr std::string_view kSolidSignOfCell =
    " ###$$$#$$##$###"   //  !"#$%&'()*+,-./
    "0123456789#$###$"   // 0123456789:;<=>?
    "$ABCDEFGHIJKLMNO"   // @ABCDEFGHIJKLMNO
    "PQRSTUVWXYZ#####"   // PQRSTUVWXYZ[\]^_
    "#ABCDEFGHIJKLMNO"   // 'abcdefghijklmno
    "PQRSTUVWXYZ$#$#$";  // pqrstuvwxyz{|}"~

// Stands for "no mesh" on the mesh tape: the glyph draws nothing.
inline constexpr int kNoSolidMesh = 255;

// The mesh of the character mesh set that draws cell `cell` solid, when that
// set holds `meshCount` meshes; kNoSolidMesh for a blank, a cell outside the
// texture, or a sign whose mesh the set does not hold.
int solidMeshOfCell(int cell, int meshCount);
