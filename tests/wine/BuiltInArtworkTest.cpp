// The packed artwork inside the shipped glyphrain.scr: all thirteen resources
// are there under the string type "RT_RCDATA", found whatever the letter case
// of the name, and each reads through the program's own readers.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "assets/MeshSet.h"
#include "assets/PackedContainer.h"
#include "assets/Texture.h"
#include "base/ProductTexts.h"
#include "support/SaverProcess.h"

namespace {

struct PackedCase {
  std::string name;
  bool isMeshSet;
  int width;  // textures: width; mesh sets: mesh count
};

std::vector<PackedCase> packedCases() {
  return {
      {plainText(texts::kRain1GlyphsResource), false, 512},   {plainText(texts::kRain2GlyphsResource), false, 512},
      {plainText(texts::kInvaderGlyphsResource), false, 512}, {plainText(texts::kCharGlyphsResource), false, 512},
      {plainText(texts::kMessageFontResource), false, 512},   {plainText(texts::kOverlayFontResource), false, 256},
      {plainText(texts::kLogoResource), false, 256},          {plainText(texts::kSparkResource), false, 32},
      {plainText(texts::kReflectionMapResource), false, 256}, {plainText(texts::kRain1MeshesResource), true, 40},
      {plainText(texts::kRain2MeshesResource), true, 32},     {plainText(texts::kInvaderMeshesResource), true, 5},
      {plainText(texts::kCharMeshesResource), true, 38},
  };
}

TEST(SaverArtwork, EveryPackedResourceIsInTheSaverFileAndReads) {
  const std::string path = wine_test::besideTestProgram("glyphrain.scr");
  // Mapped as data, the saver's code does not run and its imports are not resolved, yet the
  // resource functions accept the handle.
  const HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr) << path;
  for (const PackedCase& c : packedCases()) {
    std::string lower = c.name;
    // The names are looked up in lower case to show that letter case does not matter. The unsigned
    // char parameter keeps negative char values away from std::tolower.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    // The quotes matter: this type is a string, while the RT_RCDATA macro is a numeric type and
    // would search elsewhere.
    const HRSRC found = FindResourceA(module, lower.c_str(), "RT_RCDATA");
    ASSERT_NE(found, nullptr) << c.name;
    const HGLOBAL loaded = LoadResource(module, found);
    ASSERT_NE(loaded, nullptr) << c.name;
    // The bytes lie inside the mapped module, so they need no freeing but are valid only until
    // FreeLibrary.
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
    const std::size_t size = SizeofResource(module, found);
    // SizeofResource gives 0 on failure, which this check catches before unpacking.
    ASSERT_GT(size, 8u) << c.name;
    if (c.isMeshSet) {
      MeshSet set;
      // The type of the first argument picks the mesh or the texture reader, so isMeshSet has to
      // match the resource.
      ASSERT_EQ(unpackInto(set, bytes, size), kResultOk) << c.name;
      // For mesh sets width holds the count, such as 40 for kRain1MeshesResource.
      EXPECT_EQ(set.count(), c.width) << c.name;
    } else {
      Texture texture;
      ASSERT_EQ(unpackInto(texture, bytes, size), kResultOk) << c.name;
      EXPECT_EQ(texture.width(), c.width) << c.name;
    }
  }
  FreeLibrary(module);
}

}  // namespace
