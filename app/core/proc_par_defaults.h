// The processing parameters a new installation starts from.
#pragma once

#include "swellworks.h"

namespace surfscope {

// SUV over beams 1 to 4, 0.02 to 0.99 Hz (track grid to 1.0 Hz) in steps of
// 0.01 Hz, 32 smoothing bins, depth-optimized spectrum, 90 directions, the
// sensor 0.5 m above the bottom, no offsets, directions the waves come from.
ProcPar DefaultProcPar();

// The beams and spectrum that choosing a method in the parameters dialog sets:
// PUV takes the pressure spectrum; MLM the depth-optimized spectrum over beams
// 1 to 3; SUV and MLMST beams 1 to 4. method is 1 PUV, 2 SUV, 3 MLM, 4 MLMST.
void ChooseMethod(ProcPar& par, int method);

}  // namespace surfscope
