/*
 * Checks how a glow setting and the renderer's name together choose a strength, and how the look
 * of each strength compares with the others.
 */
#include "effect/GlowLook.h"

#include <gtest/gtest.h>

TEST(GlowLook, EachSettingGivesItsStrengthOnHardwareAndSoftwareRenderers) {
  struct Case {
    int glow;
    GlowStrength onHardware, onSoftware;
  };
  // Only the automatic setting depends on the renderer: it is soft on hardware and off on
  // software. An explicit choice holds on both, and a value outside the known ones acts as
  // automatic.
  for (const Case& c : {Case{kGlowOff, GlowStrength::None, GlowStrength::None},
                        Case{kGlowSoft, GlowStrength::Soft, GlowStrength::Soft},
                        Case{kGlowStrong, GlowStrength::Strong, GlowStrength::Strong},
                        Case{kGlowAutomatic, GlowStrength::Soft, GlowStrength::None},
                        Case{-1, GlowStrength::Soft, GlowStrength::None},  // damaged: as the default
                        Case{77, GlowStrength::Soft, GlowStrength::None}}) {
    EXPECT_EQ(glowStrengthFor(c.glow, "GeForce GTX 1660/PCIe/SSE2"), c.onHardware) << c.glow;
    EXPECT_EQ(glowStrengthFor(c.glow, "AMD Radeon RX 6600"), c.onHardware) << c.glow;
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "GDI Generic"})
      EXPECT_EQ(glowStrengthFor(c.glow, software), c.onSoftware) << c.glow << " " << software;
  }
}

TEST(GlowLook, StrongSpreadsFartherAndBrighterThanSoft) {
  const GlowLook soft = glowLookOf(GlowStrength::Soft);
  const GlowLook strong = glowLookOf(GlowStrength::Strong);
  EXPECT_GT(strong.sigmaShare, soft.sigmaShare);
  EXPECT_LT(strong.targetRows, soft.targetRows) << "a wider blur needs fewer texels";
  // The two factors are compared as a product, since either alone could be smaller while the light
  // added still grows.
  EXPECT_GT(strong.gain * strong.addedShare, soft.gain * soft.addedShare);
  EXPECT_LE(soft.addedShare, 1.0f);
  EXPECT_LE(strong.addedShare, 1.0f);
  EXPECT_EQ(glowLookOf(GlowStrength::None).addedShare, 0.0f);
}
