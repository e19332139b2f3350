/*
 * Runs two tables of cases through functions that take plain values, a renderer name and a
 * setting, so no window or graphics context is needed. The first table sorts renderer names into
 * software and hardware. The second crosses the setting with both kinds of renderer and checks the
 * multisampling and mipmap answers side by side, because they differ in some rows.
 */
#include "shell/SmoothEdges.h"

#include <gtest/gtest.h>

TEST(SmoothEdges, SoftwareRenderersAreKnownByTheirNamesInAnyCase) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"Gallium 0.4 on softpipe", true},
      {"Mesa X11 Software Rasterizer", true},
      {"Google SwiftShader", true},
      {"GDI Generic", true},
      {"gdi generic", true},
      {"LLVMPIPE", true},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600", false},
      {"Intel(R) UHD Graphics 620", false},
      {"Mesa Intel(R) Xe Graphics (TGL GT2)", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

// Mipmaps are wanted on hardware even with the setting off, while in software only the explicit
// "on" asks for them. Multisampling follows on and off whatever the renderer.
TEST(SmoothEdges, OnAndOffDecideAloneAutomaticAndUnknownValuesAskForHardwareAndOnlyOnMipmapsInSoftware) {
  const char* const hardware = "NVIDIA GeForce RTX 3060/PCIe/SSE2";
  const char* const software = "llvmpipe (LLVM 15.0.6, 256 bits)";
  const struct {
    int smoothEdges;
    const char* renderer;
    bool multisampled;
    bool mipmapped;
  } cases[] = {
      {kSmoothEdgesOn, hardware, true, true},          {kSmoothEdgesOn, software, true, true},
      {kSmoothEdgesOff, hardware, false, true},        {kSmoothEdgesOff, software, false, false},
      {kSmoothEdgesAutomatic, hardware, true, true},   {kSmoothEdgesAutomatic, software, false, false},
      {kSmoothEdgesAutomatic, "GDI Generic", false, false},
      {7, hardware, true, true},                       {-1, software, false, false},  // read as the default
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wantsMultisampling(c.smoothEdges, c.renderer), c.multisampled) << c.smoothEdges << " " << c.renderer;
    EXPECT_EQ(wantsMipmaps(c.smoothEdges, c.renderer), c.mipmapped) << c.smoothEdges << " " << c.renderer;
  }
}
