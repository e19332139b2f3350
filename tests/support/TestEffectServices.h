// The effect's services for a test: the shell's from TestServices, the native
// build's graphics host (no window system) unless the test draws through its
// own, no date and time unless the test gives a fixed one, and no pictures of
// signs beyond the bitmap fonts' unless the test draws them.
#pragma once
#include "TestServices.h"
#include "effect/EffectServices.h"

inline EffectServices effectServices(TestServices& services, GraphicsHost& graphics = platformGraphicsHost(),
                                     LocalDateTimeSource dateTime = nullptr,
                                     SignPictureSource signPictures = nullptr) {
  return {services.saver(), graphics, dateTime, signPictures};
}
