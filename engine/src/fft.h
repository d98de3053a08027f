// Fast Fourier transforms of the burst series.
#pragma once

#include "engine.h"

namespace sw {

// Largest series fft_real_packed transforms: the 2N surface-track values of a
// 2048-sample burst.
constexpr int kMaxFftPoints = 4096;

// True when n is a power of two (1, 2, 4, ...).
bool is_power_of_two(int n);

// In-place complex FFT of n complex values stored interleaved (re, im) with
// one-based indexing: data[1] is the first real part, data[2n] the last
// imaginary part. sign +1 uses exp(+i 2 pi j k / n), -1 exp(-i ...); no scaling.
// Decimation in time. The twiddle factors advance by the trigonometric
// recurrence from one sine pair per pass, not by fresh sines and cosines: the
// recurrence fixes the rounding of the transform, so keep it.
// Precondition: n is a power of two; any other n (including n <= 0) leaves the
// data untouched.
void fft_complex(float* data, int n, int sign);

// Replaces the n real values of series by their packed, scaled coefficients,
// working through the engine's private interleaved buffer (n <= 4096). With
// nh = n / 2 and X[k] the transform value of bin k:
//   series[0 .. nh-1]  = re: re[0] = Re X[0] / nh (mean term), re[1] = Re X[nh] / nh
//                        (Nyquist term), re[k+1] = Re X[k] / nh for k = 1 .. nh-2;
//   series[nh .. n-1]  = im: im[0] = 0, im[1] = Im X[0] / nh, im[k+1] = -Im X[k] / nh.
// The imaginary parts are negated so that the stored phase follows the
// exp(-i 2 pi j k / n) convention. Array index i >= 2 holds bin i-1; bin nh-1
// is not stored.
// A power-of-two n runs the FFT. Any other n from 1 to 4096 is transformed by a
// direct DFT accumulated in double precision into the same layout (scale 2 / n,
// which equals 1 / nh for even n; for odd n the last value is set to 0), so
// that every downstream formula keeps its meaning (bin width rate / n). Only
// the coefficients that fit the layout are written: for n < 4 there is no
// Nyquist slot, and n = 1 leaves a single zero. n <= 0 or n > 4096 leaves the
// series untouched.
void fft_real_packed(Engine& e, float* series, int n);

}  // namespace sw
