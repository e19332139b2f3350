// Assets on Windows: the program's own resources of the type "RT_RCDATA"
// found by name in any letter case, packed files read through CreateFileA,
// an image stored as a resource, and a line of bitmap-font text drawn under
// WGL. Driven through drivers/asset_probe.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/ProductTexts.h"
#include "support/CapturedProcess.h"
#include "support/SaverProcess.h"

namespace {

constexpr DWORD kProbeTimeoutMs = 20000;

std::string probe(const std::string& arguments) {
  const std::string command = "\"" + wine_test::besideTestProgram("asset_probe.exe") + "\" " + arguments;
  const wine_test::CapturedRun run = wine_test::runCaptured(command, kProbeTimeoutMs);
  EXPECT_TRUE(run.started) << command;
  EXPECT_EQ(run.exitCode, 0u) << command;
  return run.output;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

}  // namespace

TEST(AssetLoading, TextureResourcesLoadByNameInAnyCase) {
  struct Case {
    std::string name;
    const char* expected;
  };
  const Case cases[] = {
      {plainText(texts::kOverlayFontResource), "result=0 width=256 height=256 bpp=4 name=font1-a.bmp\n"},
      {lowerCase(plainText(texts::kLogoResource)), "result=0 width=256 height=64 bpp=4 name=logo.bmp\n"},
      {lowerCase(plainText(texts::kReflectionMapResource)), "result=0 width=256 height=256 bpp=3 name=\n"},
      {"NO_SUCH_RESOURCE", "result=-2147467259 width=0 height=0 bpp=0 name=\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(probe("texture " + c.name), c.expected) << c.name;
}

TEST(AssetLoading, MeshSetResourcesLoad) {
  struct Case {
    std::string name;
    int meshes;
  };
  const Case cases[] = {
      {plainText(texts::kRain1MeshesResource), 40},
      {lowerCase(plainText(texts::kInvaderMeshesResource)), 5},
      {plainText(texts::kRain2MeshesResource), 32},
      {plainText(texts::kCharMeshesResource), 38},
  };
  for (const Case& c : cases)
    EXPECT_EQ(probe("meshes " + c.name), "result=0 count=" + std::to_string(c.meshes) + "\n") << c.name;
}

TEST(AssetLoading, PackedFileReadsLikeTheResource) {
  char folder[MAX_PATH];
  ASSERT_GT(GetTempPathA(sizeof folder, folder), 0u);
  const std::string path = std::string(folder) + "asset-probe-spark.tex";
  probe("copy " + plainText(texts::kSparkResource) + " \"" + path + "\"");
  // Another reader holding the file open does not keep it from being read.
  HANDLE other = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  EXPECT_EQ(probe("file \"" + path + "\""), "result=0 width=32 height=32 bpp=4 name=spark-a.bmp\n");
  CloseHandle(other);
  DeleteFileA(path.c_str());
  EXPECT_EQ(probe("file \"" + path + "\""), "result=-2147467259 width=0 height=0 bpp=0 name=\n");
}

TEST(AssetLoading, ImageStoredAsAResourceIsImported) {
  // A 5 × 3 PNG: shrunk to 4 × 2, no alpha (its name has no "-a", no companion).
  EXPECT_EQ(probe("image probe_gradient.png"), "result=0 width=4 height=2 bpp=3 name=probe_gradient.png\n");
}

TEST(AssetLoading, TextLineDrawsInsideItsCellsUnderWgl) {
  const std::string output = probe("draw GLYPH@RAIN");
  int bound = -1, drawn = -1, inside = 0, outside = -1;
  ASSERT_EQ(std::sscanf(output.c_str(), "bound=%d drawn=%d inside=%d outside=%d", &bound, &drawn, &inside, &outside),
            4)
      << output;
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(drawn, 0);
  EXPECT_GT(inside, 400) << "ten characters of 32 × 32 pixels show";
  EXPECT_EQ(outside, 0) << "nothing outside the line";
}
