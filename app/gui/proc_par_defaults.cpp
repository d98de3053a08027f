/*
 * Builds the parameters used before any settings load. It starts from all-zero fields and then
 * sets the SUV method, the optimized spectrum, beams 1 to 4, a 0.02 to 0.99 grid in 0.01 steps and
 * 32-bin smoothing.
 */
#include "proc_par_defaults.h"

namespace surfscope::gui {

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
  p.SeriesMask = 15;  // beams 1 to 4
  p.DirCount = 90;
  p.PressureOffset = 0.0f;
  p.DirectionFrom = 1;
  return p;
}

}  // namespace surfscope::gui
