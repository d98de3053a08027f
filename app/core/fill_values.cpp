#include "fill_values.h"

#include <initializer_list>

namespace surfscope {

namespace {

void Replace(float& value, float limit, float fill) {
  if (value <= limit) value = fill;
}

}  // namespace

void ReplaceInvalidWaveParameters(WavePar& w) {
  // Heights, periods and the spread: anything at or below -9 is the engine's
  // invalid marker or worse.
  for (float* v : {&w.H3, &w.H10, &w.Hmax, &w.Tm02, &w.Tp, &w.Spr1}) Replace(*v, -9.0f, -9.99f);
  // A zero-crossing period of zero or below means no crossing was found.
  Replace(w.Tz, 0.0f, -9.99f);
  Replace(w.DirTp, -9.0f, -99.99f);
  Replace(w.Mdir, -9.0f, -99.99f);
  Replace(w.UI, -9.0f, -0.99f);
  Replace(w.MeanPressure, -9.0f, -99.0f);
  Replace(w.AstMeanDistance, -9.0f, -99.0f);
}

}  // namespace surfscope
