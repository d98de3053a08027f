// Band averaging of packed Fourier coefficients onto a grid frequency.
#pragma once

namespace sw {

// The two blocks of array indices that one grid frequency averages over, and
// how the two block means are combined.
//
// With bin width g = rate / n and block width bw, the lower block starts at
// array index L = floor(f / g - bw + 2) and covers L .. L+bw-1 (centre
// frequency g * (L + bw/2 - 1.5), since array index i holds bin i-1); the upper
// block covers the next bw indices. The weight w = (f - g * (L + bw/2 - 1.5)) /
// (bw * g) interpolates linearly between the two block means, and the result
// is ((1 - w) * sum1 / bw + w * sum2 / bw) / (2 * rate / n): with coefficients
// scaled to amplitudes this is a one-sided density in units^2/Hz.
struct BandBlocks {
  int first = 2;        // L, before clamping
  int width = 1;        // bw
  int last_index = 1;   // highest stored array index, n/2 - 1
  int count = 0;        // n
  double weight = 0.0;  // w
  double scale = 0.0;   // 1 / (bw * 2 * rate / n)
};

// Block width from a smoothing setting in FFT bins: max(1, bins / 4), and at
// most n/2 so that a hostile setting cannot make the averaging unbounded.
int block_width(int bins, int n);

// Sets up the blocks for frequency f (Hz) over a series of n samples at the
// given rate (Hz). False (and nothing to average) when the rate is not positive
// and finite, f is not finite, or the series is too short to hold a stored bin
// above the Nyquist slot (n < 6).
bool band_blocks(double f, double rate, int n, int bins, BandBlocks& out);

// Array index of lower-block term t: at least 2, so the mean (0) and Nyquist
// (1) terms never enter, and at most n/2 - 1, the last stored index.
int lower_index(const BandBlocks& b, int t);

// Array index of upper-block term t for the auto-spectra: beyond the stored
// range the last stored bin is repeated.
int upper_index_repeat(const BandBlocks& b, int t);

// Array index of upper-block term t for the cross-spectra: beyond n/2 the
// block folds back to bins below n/2 (index m becomes n - m), kept within the
// stored range 2 .. n/2 - 1.
int upper_index_fold(const BandBlocks& b, int t);

// Band-averaged auto-spectrum |X|^2 of one packed coefficient set at frequency
// f, upper block repeating the last stored bin; 0 when band_blocks fails.
// Accumulates in double precision.
float band_average(double f, double rate, int n, int bins, const float* re, const float* im);

}  // namespace sw
