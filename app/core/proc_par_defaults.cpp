/*
 * Supplies the starting processing parameters and the parameter changes that follow from picking a
 * method.
 */
#include "proc_par_defaults.h"

namespace surfscope {

ProcPar DefaultProcPar() {
  ProcPar p{};
  p.Method = SW_METHOD_SUV;
  p.StartFreq = 0.02f;
  p.EndFreq = 0.99f;
  p.StartFreqAst = 0.02f;
  p.EndFreqAst = 1.0f;
  p.FreqStep = 0.01f;
  p.MountingHeight = 0.5f;
  p.DirectionalOffset = 0.0f;
  p.CrossSmoothBins = 32;
  p.AutoSmoothBins = 32;
  p.SpectrumSource = SW_SOURCE_OPTIMIZED;
  p.SeriesMask = 15;
  p.DirCount = SW_MAX_DIRS;
  p.PressureOffset = 0.0f;
  p.DirectionFrom = 1;
  return p;
}

// Only the fields named for a method change. PUV keeps the current series mask, and an unknown
// method number is stored with everything else left as it was.
void ChooseMethod(ProcPar& par, int method) {
  par.Method = method;
  switch (method) {
    case SW_METHOD_PUV:
      par.SpectrumSource = SW_SOURCE_PRESSURE;
      break;
    case SW_METHOD_MLM:
      par.SpectrumSource = SW_SOURCE_OPTIMIZED;
      par.SeriesMask = 7;
      break;
    case SW_METHOD_SUV:
    case SW_METHOD_MLMST:
      par.SeriesMask = 15;
      break;
    default:
      break;
  }
}

}  // namespace surfscope
