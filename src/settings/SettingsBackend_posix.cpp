// Natively there is no registry: the process keeps its settings in memory.
#include "settings/MemorySettingsBackend.h"

SettingsBackend& platformSettingsBackend() {
  static MemorySettingsBackend backend;
  return backend;
}
