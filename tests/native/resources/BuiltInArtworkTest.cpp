// The built-in artwork, read through the program's own resource store and
// record readers: sizes, channels, the alpha rule, the cell layout of the
// glyph atlases and fonts, and the shape of every solid glyph mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/Mesh.h"
#include "assets/MeshSet.h"
#include "assets/PackedContainer.h"
#include "assets/Texture.h"
#include "base/ProductTexts.h"

namespace {

// The grid has 96 cells, numbered row by row from the top left. In a 512 × 512 atlas a cell is
// 42.67 texels wide and 64 high, so cell edges can fall inside a texel column.
constexpr int kColumns = 12, kRows = 8;

enum class Cells {
  None,      // not a cell atlas (logo, spark, reflection map)
  AllGlyphs, // every cell holds a glyph
  Font,      // every cell but 0 (the space) holds a character
  Invaders,  // cells 0 to 4 hold figures, 5 to 95 are empty
};

// The expected properties of one texture. The resource name also becomes part of the test's name,
// so it must be unique and made of letters, digits and underscores.
struct TextureCase {
  std::string resource;
  int width, height, bytesPerPixel;
  // The name inside the record, not the one it is loaded by. A "-a" in it also turns on the grey
  // check in HasTheStatedSizeNameAndChannels.
  std::string storedName;
  Cells cells;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextureCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const TextureCase& c, std::ostream* os) { *os << c.resource; }

// The reflection map is the one entry with three channels. Code that reads channel 3 as alpha must
// not be given it.
std::vector<TextureCase> textureCases() {
  return {
      {plainText(texts::kRain1GlyphsResource), 512, 512, 4, "rain1-a.bmp", Cells::AllGlyphs},
      {plainText(texts::kRain2GlyphsResource), 512, 512, 4, "rain2-a.bmp", Cells::AllGlyphs},
      {plainText(texts::kInvaderGlyphsResource), 512, 512, 4, "invaders-a.bmp", Cells::Invaders},
      {plainText(texts::kCharGlyphsResource), 512, 512, 4, "chars-a.bmp", Cells::Font},
      {plainText(texts::kMessageFontResource), 512, 512, 4, "message-a.bmp", Cells::Font},
      {plainText(texts::kOverlayFontResource), 256, 256, 4, "font1-a.bmp", Cells::Font},
      {plainText(texts::kLogoResource), 256, 64, 4, "logo.bmp", Cells::None},
      {plainText(texts::kSparkResource), 32, 32, 4, "spark-a.bmp", Cells::None},
      {plainText(texts::kReflectionMapResource), 256, 256, 3, "", Cells::None},
  };
}

// Pixel (x, y) with y counted from the top row of the picture.
const std::uint8_t* pixelAt(const Texture& t, int x, int y) {
  // Rows are stored from the bottom up. For the 256 × 64 logo, the top left pixel (0, 0) is in
  // stored row 63, at byte 63 * 256 * 4 = 64512. Coordinates are not checked against the size.
  return t.pixels() + (std::size_t(t.height() - 1 - y) * t.width() + x) * t.bytesPerPixel();
}

// Largest alpha inside cell k, and whether the cell's border (the texels a
// bilinear lookup at the cell's edge touches) is clear.
struct CellLook {
  int peak = 0;
  bool borderClear = true;
};

// Bounds are rounded outwards so that texels shared by two cells count for both. At a width of
// 512, cell 0 covers columns 0 to 42 and cell 1 covers 42 to 85; column 42 is a border of each and
// must be clear in each. The texture needs four channels, since alpha is read from the fourth
// byte.
CellLook lookAtCell(const Texture& t, int k) {
  const double cw = double(t.width()) / kColumns, ch = double(t.height()) / kRows;
  const int x0 = int(std::floor((k % kColumns) * cw)), x1 = int(std::ceil((k % kColumns + 1) * cw)) - 1;
  const int y0 = int(std::floor((k / kColumns) * ch)), y1 = int(std::ceil((k / kColumns + 1) * ch)) - 1;
  CellLook look;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int a = pixelAt(t, x, y)[3];
      look.peak = std::max(look.peak, a);
      if ((x == x0 || x == x1 || y == y0 || y == y1) && a != 0) look.borderClear = false;
    }
  return look;
}

// Leaves the six textures that are divided into cells, so the cell test never meets the logo, the
// spark or the three-channel map.
std::vector<TextureCase> atlasCases() {
  std::vector<TextureCase> atlases = textureCases();
  std::erase_if(atlases, [](const TextureCase& c) { return c.cells == Cells::None; });
  return atlases;
}

// Two suites share one parameter type because each is instantiated with its own list: this one
// with every texture, BuiltInAtlas with the cell atlases only.
class BuiltInTexture : public testing::TestWithParam<TextureCase> {};
class BuiltInAtlas : public testing::TestWithParam<TextureCase> {};

TEST_P(BuiltInTexture, HasTheStatedSizeNameAndChannels) {
  const TextureCase& c = GetParam();
  Texture texture;
  // A failed load has to end the test here, as the code below reads pixels.
  ASSERT_EQ(loadFromResource(texture, c.resource.c_str()), kResultOk) << c.resource;
  EXPECT_EQ(texture.width(), c.width);
  EXPECT_EQ(texture.height(), c.height);
  EXPECT_EQ(texture.bytesPerPixel(), c.bytesPerPixel);
  EXPECT_EQ(texture.name().text(), c.storedName);

  // Names with "-a" hold grey pictures whose alpha equals their red.
  if (c.storedName.find("-a") != std::string::npos) {
    // Mismatches are counted and checked once; an expectation per pixel could report 262144
    // failures for a single 512 × 512 texture.
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < std::size_t(texture.width()) * texture.height(); ++i) {
      // The fixed step of 4 holds because the table gives four channels to every name with "-a".
      const std::uint8_t* p = texture.pixels() + 4 * i;
      mismatches += !(p[0] == p[1] && p[1] == p[2] && p[3] == p[0]);
    }
    EXPECT_EQ(mismatches, 0u);
  }
}

TEST_P(BuiltInAtlas, FillsExactlyTheCellsWhereGlyphsBelong) {
  const TextureCase& c = GetParam();
  Texture texture;
  ASSERT_EQ(loadFromResource(texture, c.resource.c_str()), kResultOk);
  for (int k = 0; k < kColumns * kRows; ++k) {
    const CellLook look = lookAtCell(texture, k);
    // Cell 0 is blank in a font, and cells from 5 on are blank in the invader atlas. With
    // AllGlyphs no cell is blank.
    const bool blank = (c.cells == Cells::Font && k == 0) || (c.cells == Cells::Invaders && k >= 5);
    // A peak alpha from 1 to 191 fails either way: too much for an empty cell, too faint for a
    // glyph.
    if (blank)
      EXPECT_EQ(look.peak, 0) << "cell " << k << " should be empty";
    else
      EXPECT_GE(look.peak, 192) << "cell " << k << " should hold a bright glyph";
    EXPECT_TRUE(look.borderClear) << "cell " << k << " reaches its border";
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, BuiltInTexture, testing::ValuesIn(textureCases()),
                         [](const auto& info) { return info.param.resource; });
INSTANTIATE_TEST_SUITE_P(Artwork, BuiltInAtlas, testing::ValuesIn(atlasCases()),
                         [](const auto& info) { return info.param.resource; });

TEST(BuiltInTextureLook, SparkIsABrightSpotFadingToClearAtItsEdge) {
  Texture spark;
  ASSERT_EQ(loadFromResource(spark, plainText(texts::kSparkResource).c_str()), kResultOk);
  // With 32 texels a side there is no single middle texel; (16, 16) is one of the four that meet
  // at the centre.
  EXPECT_GE(pixelAt(spark, 16, 16)[3], 240);
  // One index walks all four edges at once, so each corner is checked twice.
  for (int i = 0; i < 32; ++i)
    for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, 31}, std::pair{0, i}, std::pair{31, i}})
      EXPECT_EQ(pixelAt(spark, x, y)[3], 0) << x << "," << y;
}

TEST(BuiltInTextureLook, ReflectionMapIsBlackOutsideTheBallAndLitInside) {
  Texture map;
  ASSERT_EQ(loadFromResource(map, plainText(texts::kReflectionMapResource).c_str()), kResultOk);
  int litInside = 0, litOutside = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      // Distance from the pixel's centre to the middle of the picture, where the ball has a radius
      // of 128. The corner pixel gives about 180 and must be black.
      const double r = std::hypot(x + 0.5 - 128, y + 0.5 - 128);
      const std::uint8_t* p = pixelAt(map, x, y);
      const bool lit = p[0] + p[1] + p[2] > 0;
      // The ring between 120 and 128.8 is left unchecked, which leaves room for a softened rim.
      if (r > 128.8) litOutside += lit;
      // A pixel counts as lit when its channels average more than 40.
      if (r < 120 && p[0] + p[1] + p[2] > 3 * 40) ++litInside;
    }
  EXPECT_EQ(litOutside, 0);
  // The limit is 6553 pixels, about a seventh of the disc of radius 120.
  EXPECT_GT(litInside, 256 * 256 / 10);  // a lit room, not an empty ball
}

TEST(BuiltInTextureLook, LogoStandsOnATransparentBackground) {
  Texture logo;
  ASSERT_EQ(loadFromResource(logo, plainText(texts::kLogoResource).c_str()), kResultOk);
  // Counts fully opaque texels only; more than 1638 of the 16384 are needed, so half-transparent
  // ones cannot make up the number.
  int opaque = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) opaque += pixelAt(logo, x, y)[3] == 255;
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{255, 0}, std::pair{0, 63}, std::pair{255, 63}})
    EXPECT_EQ(pixelAt(logo, x, y)[3], 0);
  EXPECT_GT(opaque, 256 * 64 / 10);
}

// --- solid glyph meshes ------------------------------------------------------

struct MeshSetCase {
  std::string resource;
  int meshCount;
  float backZ, frontZ;  // the slab's depth range
};

void PrintTo(const MeshSetCase& c, std::ostream* os) { *os << c.resource; }

// The first set runs from 0 to 5 in depth while the others straddle zero. This is why depth is
// compared with the table, and only x and y are tested for symmetry.
std::vector<MeshSetCase> meshSetCases() {
  return {
      {plainText(texts::kRain1MeshesResource), 40, 0.0f, 5.0f},
      {plainText(texts::kRain2MeshesResource), 32, -2.5f, 2.5f},
      {plainText(texts::kInvaderMeshesResource), 5, -3.0f, 3.0f},
      {plainText(texts::kCharMeshesResource), 38, -2.5f, 2.5f},
  };
}

class BuiltInMeshSet : public testing::TestWithParam<MeshSetCase> {};

// The array sizes are checked first, because the later steps index positions, normals and indices
// by the vertex count derived from them.
TEST_P(BuiltInMeshSet, HoldsWellFormedTriangleSlabs) {
  const MeshSetCase& c = GetParam();
  MeshSet set;
  ASSERT_EQ(loadFromResource(set, c.resource.c_str()), kResultOk) << c.resource;
  ASSERT_EQ(set.count(), c.meshCount);
  for (int m = 0; m < set.count(); ++m) {
    const Mesh& mesh = *set.mesh(m);
    SCOPED_TRACE(mesh.meshName());
    EXPECT_EQ(mesh.kind, PrimitiveKind::Triangles);
    EXPECT_EQ(mesh.flags, 15u);
    // Three floats make a vertex. The assertion below it protects the read of positions[0] to [2]
    // that starts the bounds.
    const int vertices = mesh.positions.size() / 3;
    ASSERT_GT(vertices, 0);
    EXPECT_EQ(mesh.positions.size() % 3, 0);
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_EQ(mesh.texCoords.size(), 2 * vertices);
    EXPECT_EQ(mesh.texCoords2.size(), 2 * vertices);
    // A capacity of 0, stronger than a size of 0, means that no room is held for colours at all.
    EXPECT_EQ(mesh.colours.capacity(), 0);
    ASSERT_GT(mesh.indices.size(), 0);
    EXPECT_EQ(mesh.indices.size() % 3, 0);  // kind 7: three indices per triangle
    // These normals go by triangle corner, not by vertex: 12 triangles have 36 indices and so need
    // 108 floats.
    EXPECT_EQ(mesh.cornerNormals.size(), 3 * mesh.indices.size());
    // Capacity equal to size means the loaded arrays carry no spare room.
    EXPECT_EQ(mesh.positions.capacity(), mesh.positions.size());
    EXPECT_EQ(mesh.indices.capacity(), mesh.indices.size());

    // Bounds are exactly the extent of the positions.
    Vec3 lo{mesh.positions[0], mesh.positions[1], mesh.positions[2]}, hi = lo;
    // Both corners start at the first vertex, not at zero, so the extent is right even for a mesh
    // that does not reach the origin. Minimum and maximum only pick existing values, which is why
    // the bounds can be compared exactly.
    for (int v = 0; v < vertices; ++v) {
      const float* p = &mesh.positions[3 * v];
      lo.set(std::min(lo.x, p[0]), std::min(lo.y, p[1]), std::min(lo.z, p[2]));
      hi.set(std::max(hi.x, p[0]), std::max(hi.y, p[1]), std::max(hi.z, p[2]));
    }
    EXPECT_EQ(mesh.boundsMin.x, lo.x);
    EXPECT_EQ(mesh.boundsMin.y, lo.y);
    EXPECT_EQ(mesh.boundsMin.z, lo.z);
    EXPECT_EQ(mesh.boundsMax.x, hi.x);
    EXPECT_EQ(mesh.boundsMax.y, hi.y);
    EXPECT_EQ(mesh.boundsMax.z, hi.z);
    // A slab of the stated depth, centred on the origin in x and y.
    EXPECT_FLOAT_EQ(lo.z, c.backZ);
    EXPECT_FLOAT_EQ(hi.z, c.frontZ);
    // The sum of both ends is twice the centre, so the centre may be off by at most 0.0005.
    EXPECT_NEAR(lo.x + hi.x, 0.0f, 1e-3f);
    EXPECT_NEAR(lo.y + hi.y, 0.0f, 1e-3f);
    EXPECT_LE(hi.x - lo.x, 13.0f);
    EXPECT_LE(hi.y - lo.y, 13.0f);

    for (int v = 0; v < vertices; ++v) {
      const float* n = &mesh.normals[3 * v];
      EXPECT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0f, 1e-5f) << "normal " << v;
    }
    // Every triangle names real vertices and faces the way its normals point,
    // so back-face culling keeps the outside.
    int inverted = 0;
    for (int i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], cc = mesh.indices[i + 2];
      // Has to come before the positions are read. Checking the largest of the three indices
      // covers them all.
      ASSERT_LT(std::max({a, b, cc}), std::uint32_t(vertices));
      const float* pa = &mesh.positions[3 * a];
      const float* pb = &mesh.positions[3 * b];
      const float* pc = &mesh.positions[3 * cc];
      const float u[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
      const float w[3] = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
      // The cross product of two edges. With u along x and w along y it points along +z, so
      // corners running counter-clockwise face the viewer.
      const float face[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
      const float* n = &mesh.normals[3 * a];
      // Only the first corner's normal is compared. A triangle without area has a zero cross
      // product and counts as inverted too.
      inverted += face[0] * n[0] + face[1] * n[1] + face[2] * n[2] <= 0.0f;
    }
    EXPECT_EQ(inverted, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, BuiltInMeshSet, testing::ValuesIn(meshSetCases()),
                         [](const auto& info) { return info.param.resource; });

// The name is plain text, so the compiler cannot tie it to a resource. Loading it as a texture
// proves the link.
TEST(BuiltInArtworkNames, GlyphMeshTextureNameIsABuiltInTexture) {
  Texture texture;
  EXPECT_EQ(loadFromResource(texture, plainText(texts::kGlyphMeshTextureName).c_str()), kResultOk);
  EXPECT_GT(texture.width(), 0);
}

}  // namespace
