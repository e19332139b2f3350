/*
 * Builds the bundle of platform services on the first call and hands every caller the same one.
 */
#include "app/PlatformServices.h"

const PlatformServices& platformServices() {
  static const PlatformServices services{
      {{platformSettingsBackend(), platformClockSource(), platformPacingWaits(), platformOnlineCheck()},
       platformGraphicsHost(),
       platformLocalDateTime,
       platformSignPictures},
      platformProcessor()};
  return services;
}
