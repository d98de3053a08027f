// Fixed fill values that replace invalid wave parameters before they are
// written (a value at or below its limit is replaced). Hm0 and the integer
// fields are written as they come.
#pragma once

#include "swellworks.h"

namespace surfscope {

void ReplaceInvalidWaveParameters(WavePar& w);

}  // namespace surfscope
