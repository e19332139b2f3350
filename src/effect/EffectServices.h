// The platform services the effect works through: the shell's, and the three the
// picture needs of its own. Made by the program's entry (app/PlatformServices)
// or by a test with fakes, and handed to the effect at construction; each must
// outlive the effect.
#pragma once
#include "effect/GraphicsHost.h"
#include "effect/LocalDateTime.h"
#include "effect/SignPictures.h"
#include "shell/SaverServices.h"

struct EffectServices {
  SaverServices saver;
  GraphicsHost& graphics;             // the client size, the OpenGL context and presenting a frame
  LocalDateTimeSource localDateTime;  // the date and time texts of the overlay
  SignPictureSource signPictures;     // the overlay texts' signs beyond the bitmap fonts' cells; none: they draw blank
};
