// The machine's own services, made in this one place for the whole program and
// handed to what needs them: the effect and its framework (settings, clocks,
// frame waits, the online check's platform, graphics, date and time) and the
// configuration dialog (the processor, for the system summary). The tests make
// fakes in their fixtures instead.
#pragma once
#include "diagnostics/ProcessorPlatform.h"
#include "effect/EffectServices.h"

struct PlatformServices {
  EffectServices effect;
  ProcessorPlatform& processor;
};

// Every service of this machine; each lives for the process.
const PlatformServices& platformServices();
