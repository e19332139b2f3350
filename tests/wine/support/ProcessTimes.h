// The clocks the timing drivers read: the high-resolution counter, and the
// CPU time this process has used.
#pragma once

namespace wine_test {
// The performance counter, in seconds.
double counterSeconds();
// User and kernel time of this process so far, every thread, in seconds.
double processCpuSeconds();
}  // namespace wine_test
