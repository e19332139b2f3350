// Prints the system summary the support e-mail carries, built on this machine,
// for the summary test: system_summary_driver
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "diagnostics/SystemSummary.h"
#include "support/MachineServices.h"

int main() {
  const std::string summary = buildSystemSummary(nullptr, platformServices().processor);
  _setmode(_fileno(stdout), _O_BINARY);  // the summary's own CR LF, unchanged
  std::fwrite(summary.data(), 1, summary.size(), stdout);
  return summary.empty() ? 1 : 0;
}
