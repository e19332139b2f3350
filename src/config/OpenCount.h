// The stored count of the configuration dialog's openings (000_077). It stops
// at its largest value rather than overflowing into negative counts.
#pragma once
#include <climits>

// The count after one more opening.
inline int countedOnceMore(int openCount) { return openCount < INT_MAX ? openCount + 1 : openCount; }
