// The drivers' services: the machine's own, as the program makes them, with
// the one a driver replaces to watch the run (its graphics host).
#pragma once
#include "app/PlatformServices.h"

namespace wine_test {

inline const SaverServices& machineServices() { return platformServices().effect.saver; }

inline EffectServices machineServicesWith(GraphicsHost& graphics) {
  const EffectServices& machine = platformServices().effect;
  return {machineServices(), graphics, machine.localDateTime, machine.signPictures};
}

}  // namespace wine_test
