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

TEST(SmoothEdges, OnAndOffDecideAloneAutomaticAndUnknownValuesAskForHardware) {
  const char* const hardware = "NVIDIA GeForce RTX 3060/PCIe/SSE2";
  const char* const software = "llvmpipe (LLVM 15.0.6, 256 bits)";
  const struct {
    int smoothEdges;
    const char* renderer;
    bool multisampled;
  } cases[] = {
      {kSmoothEdgesOn, hardware, true},         {kSmoothEdgesOn, software, true},
      {kSmoothEdgesOff, hardware, false},       {kSmoothEdgesOff, software, false},
      {kSmoothEdgesAutomatic, hardware, true},  {kSmoothEdgesAutomatic, software, false},
      {kSmoothEdgesAutomatic, "GDI Generic", false},
      {7, hardware, true},                      {-1, software, false},  // read as the default
  };
  for (const auto& c : cases)
    EXPECT_EQ(wantsMultisampling(c.smoothEdges, c.renderer), c.multisampled) << c.smoothEdges << " " << c.renderer;
}
