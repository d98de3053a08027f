// Time-domain wave statistics of the surface track and its spectral peak period.
#pragma once

#include "engine.h"

namespace sw {

// Zero-crossing analysis of count track values x (m, not mean-free; count is
// limited to 4096), crossings taken about the series mean. Fills in the engine
// results: Tz (s, from AstSampleRate), H3, H10, Hmax (m) and T3, T10, Tmax (in
// track samples). Waves run from one crossing to the next of the kind the
// series starts with; the interval between the last two crossings is not used.
// With c the number of those crossings after the first: Tz needs c > 1, H3 and
// T3 need c >= 3, H10, T10, Hmax and Tmax need c >= 10; missing values are
// -99999. Crossing lists hold 2048 entries after the start entry: a series
// that would need more gets H10 = Hmax = -99999 and nothing else.
void zero_crossing(Engine& e, const float* x, int count);

// Selection sort of values[0 .. n-1], largest first.
void sort_descending(float* values, int n);

// Peak period Tp (s) of AstSpectrum: the largest value over indices
// 0 .. AstFreqCount-2 (first of equal values); from index 2 on the peak
// frequency is the vertex of the parabola through the peak and its two
// neighbours, at index 0 or 1 it is the grid frequency itself. Tp = 1 / fp when
// the peak is above 0, else 0.
void ast_peak_period(Engine& e);

}  // namespace sw
