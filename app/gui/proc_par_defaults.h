// The processing parameters the program starts from before any settings are
// loaded.
#pragma once

#include "swellworks.h"

namespace surfscope::gui {

ProcPar DefaultProcPar();

}  // namespace surfscope::gui
