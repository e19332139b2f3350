// The resources the system reads from the saver file: its display name, its
// icon in every size, its version block and the settings dialog template.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <regex>
#include <string>

#include "BuildConfig.h"
#include "base/ProductTexts.h"
#include "support/SaverProcess.h"

namespace {
// Checks the resources embedded in the built saver by reading them back through the Windows
// resource and version APIs. The fixture maps the .scr as data before each test, so none of its
// code runs, and frees it afterwards. The string, icon, dialog and manifest tests look things up
// through that module handle, while the version test opens the file again by its path. Expected
// values come from the build configuration and the product texts, so resources and code cannot
// drift apart unnoticed.
class SaverResources : public testing::Test {
 protected:
  void SetUp() override {
    path = wine_test::besideTestProgram("glyphrain.scr");
    module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << path;
  }
  void TearDown() override {
    // TearDown also runs when the assertion in SetUp fails, and the handle is still null then.
    if (module) FreeLibrary(module);
  }

  std::string versionString(const void* block, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\040904B0\\") + name;
    // The value found points into the block, so returning a std::string copies it out. A missing
    // entry gives an empty string, which then fails the caller's comparison.
    if (!VerQueryValueA(block, query.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return {};
    return value;
  }

  std::string path;
  HMODULE module = nullptr;
};
}  // namespace

TEST_F(SaverResources, StringOneIsTheDisplayName) {
  char name[128] = {};
  ASSERT_GT(LoadStringA(module, 1, name, sizeof name), 0);
  EXPECT_EQ(std::string(name), plainText(texts::kProductTitle));
}

TEST_F(SaverResources, IconHundredComesInEverySize) {
  for (int size : {16, 32, 48, 256}) {
    const HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(100), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_NE(info.hbmColor, nullptr);
    GetObjectA(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, size);
    EXPECT_EQ(colour.bmHeight, size);
    // GetIconInfo creates both bitmaps for the caller, so they are deleted here apart from the
    // icon itself.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  // LoadImage scales the nearest image, so read the group itself: each size is drawn, not scaled.
  const HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(100), MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */);
  ASSERT_NE(group, nullptr);
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  // The group starts with a 6-byte header whose third WORD is the image count; 14-byte entries
  // follow, each beginning with its width.
  const WORD count = *reinterpret_cast<const WORD*>(bytes + 4);
  // Keeps the loop below within the resource: four images, for instance, need 6 + 14 * 4 = 62
  // bytes.
  ASSERT_LE(6u + 14u * count, SizeofResource(module, group));
  std::set<int> widths;
  // A width has only one byte, so 256 is stored as 0.
  for (WORD i = 0; i < count; ++i) widths.insert(bytes[6 + 14 * i] == 0 ? 256 : bytes[6 + 14 * i]);
  for (int size : {16, 32, 48, 256}) EXPECT_TRUE(widths.count(size)) << "no " << size << " px image";
}

TEST_F(SaverResources, VersionBlockNamesProductMakerAndVersion) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  // Will point into the block, which must therefore outlive it.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  // MAKELONG takes the low word first, so version 1.2.3 is expected as 0x00010002 here and
  // 0x00030000 in the lower half.
  EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(GLYPHRAIN_VERSION_MINOR, GLYPHRAIN_VERSION_MAJOR)));
  EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, GLYPHRAIN_VERSION_PATCH)));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(versionString(block.data(), "CompanyName"), plainText(texts::kMakerName));
  EXPECT_EQ(versionString(block.data(), "ProductName"), plainText(texts::kProductTitle));
  EXPECT_EQ(versionString(block.data(), "FileVersion"), GLYPHRAIN_VERSION_TEXT);
  EXPECT_EQ(versionString(block.data(), "OriginalFilename"), "glyphrain.scr");
  EXPECT_EQ(versionString(block.data(), "LegalCopyright"), GLYPHRAIN_COPYRIGHT);
  // with its years: "Copyright (c) 2026-2027 Quillfen Graphics"
  EXPECT_TRUE(std::regex_match(GLYPHRAIN_COPYRIGHT, std::regex("Copyright \\(c\\) [0-9]{4}(-[0-9]{4})? " +
                                                                plainText(texts::kMakerName))))
      << GLYPHRAIN_COPYRIGHT;
}

TEST_F(SaverResources, ManifestAndSettingsDialogArePresent) {
  EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(106), MAKEINTRESOURCEA(5) /* RT_DIALOG */), nullptr);
  const HRSRC manifest = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */);
  ASSERT_NE(manifest, nullptr);
  // Resource data carries no terminating null, so the length comes from SizeofResource.
  const std::string text(static_cast<const char*>(LockResource(LoadResource(module, manifest))),
                         SizeofResource(module, manifest));
  EXPECT_NE(text.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(text.find("PerMonitorV2"), std::string::npos);
  EXPECT_NE(text.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);  // Windows 10 and 11
  // Manifest versions have four parts, hence the added ".0": 1.2.3 becomes 1.2.3.0. The literals
  // join at compile time, so the macro must be a string literal.
  EXPECT_NE(text.find("name=\"Quillfen.GlyphRain\" version=\"" GLYPHRAIN_VERSION_TEXT ".0\""), std::string::npos);
}
