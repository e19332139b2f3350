// A saver program whose glyph meshes are damaged or empty cannot set up its
// scene: a full-screen run then ends by itself at once, with exit code 0,
// instead of waiting for input over a broken picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MeshSet.h"
#include "assets/PackedContainer.h"
#include "base/ProductTexts.h"
#include "support/ProgramResources.h"
#include "support/SaverProcess.h"

using wine_test::SaverProcess;

namespace {

// A well-formed packed mesh set that holds no mesh.
std::string packedEmptyMeshSet() {
  MeshSet empty;
  std::vector<std::uint8_t> container;
  if (failed(packObject(empty, true, container))) return {};
  return std::string(container.begin(), container.end());
}

}  // namespace

TEST(MissingArtwork, AFullScreenRunWithoutUsableGlyphMeshesEndsByItself) {
  wine_test::deleteSettingsKey();  // the default character set, whose meshes are replaced below
  const std::string meshes = plainText(texts::kRain1MeshesResource);

  // The intact program keeps running until input ends it.
  {
    SaverProcess intact("/s");
    ASSERT_TRUE(intact.started());
    EXPECT_EQ(intact.waitForExit(3000), static_cast<DWORD>(STILL_ACTIVE));
  }

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"meshes damaged", std::string(40, '\x7F')},
      {"no mesh in the set", packedEmptyMeshSet()},
  };
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "glyphrain-damaged\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string program = folder + "glyphrain.scr";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(CopyFileA(wine_test::besideTestProgram("glyphrain.scr").c_str(), program.c_str(), FALSE));
    ASSERT_FALSE(c.bytes.empty());
    ASSERT_TRUE(wine_test::replaceResource(program, meshes, c.bytes));
    SaverProcess damaged(program, "/s");
    ASSERT_TRUE(damaged.started());
    EXPECT_EQ(damaged.waitForExit(10000), 0u) << "the run did not end by itself";
  }
  DeleteFileA(program.c_str());
  RemoveDirectoryA(folder.c_str());
  wine_test::deleteSettingsKey();
}
