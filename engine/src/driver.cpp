// Processing driver: the analysis of one closed burst.
#include "interface.h"

namespace sw {

// The analysis kernels are not connected yet: a burst stays unprocessed and the
// getters report it as such.
void process_burst(Engine& e) { e.res.BurstProcessed = false; }

}  // namespace sw
