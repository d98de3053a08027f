// Fast Fourier transforms: the complex radix-2 transform and the packed real
// transform the spectral kernels read.
#include "fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace sw {
namespace {

// 2 pi as the transform has always used it; the twiddle recurrence starts
// from sin(2 pi / mmax) with this value.
constexpr double kTwoPiFft = 6.28318530717959;

// Bit-reversal permutation of the n complex entries of a one-based array.
void bit_reverse(float* data, int n) {
  const int floats = 2 * n;
  int j = 1;
  for (int i = 1; i < floats; i += 2) {
    if (j > i) {
      std::swap(data[j], data[i]);
      std::swap(data[j + 1], data[i + 1]);
    }
    int m = n;
    while (m >= 2 && j > m) {
      j -= m;
      m >>= 1;
    }
    j += m;
  }
}

// Danielson-Lanczos passes over a bit-reversed one-based array.
void butterflies(float* data, int n, int sign) {
  const int floats = 2 * n;
  for (int mmax = 2; floats > mmax; mmax *= 2) {
    const int istep = 2 * mmax;
    const double theta = kTwoPiFft / (sign * mmax);
    const double half = std::sin(0.5 * theta);
    const double cr = -2.0 * half * half;
    const double ci = std::sin(theta);
    double wr = 1.0;
    double wi = 0.0;
    for (int m = 1; m < mmax; m += 2) {
      for (int i = m; i <= floats; i += istep) {
        const int j = i + mmax;
        const float tempr = static_cast<float>(wr * data[j] - wi * data[j + 1]);
        const float tempi = static_cast<float>(wr * data[j + 1] + wi * data[j]);
        data[j] = data[i] - tempr;
        data[j + 1] = data[i + 1] - tempi;
        data[i] += tempr;
        data[i + 1] += tempi;
      }
      const double wtemp = wr;
      wr = wr + wr * cr - wi * ci;
      wi = wi + wi * cr + wtemp * ci;
    }
  }
}

// Transform values X[0 .. last] of a real series of any length by a direct DFT
// in double precision, written one-based and interleaved into out with the
// exp(+i) convention of fft_complex(..., +1). The twiddles of each bin follow a
// complex recurrence in double precision (error about j * 1e-16).
void direct_dft(const float* series, int n, int last, float* out) {
  for (int k = 0; k <= last; ++k) {
    const double step = 2.0 * std::numbers::pi * k / n;
    const double sr = std::cos(step);
    const double si = std::sin(step);
    double wr = 1.0;
    double wi = 0.0;
    double sum_re = 0.0;
    double sum_im = 0.0;
    for (int j = 0; j < n; ++j) {
      sum_re += series[j] * wr;
      sum_im += series[j] * wi;
      const double next = wr * sr - wi * si;
      wi = wi * sr + wr * si;
      wr = next;
    }
    out[2 * k + 1] = static_cast<float>(sum_re);
    out[2 * k + 2] = static_cast<float>(sum_im);
  }
}

// Writes the packed layout from the one-based interleaved transform in buf.
void pack(const float* buf, float* series, int n, float scale) {
  const int nh = n / 2;
  float* re = series;
  float* im = series + nh;
  auto bin_re = [buf](int k) { return buf[2 * k + 1]; };
  auto bin_im = [buf](int k) { return buf[2 * k + 2]; };
  if (nh >= 1) {
    re[0] = bin_re(0) * scale;
    im[0] = 0.0f;
  }
  if (nh >= 2) {
    re[1] = bin_re(nh) * scale;
    im[1] = bin_im(0) * scale;
  }
  for (int k = 1; k <= nh - 2; ++k) {
    re[k + 1] = bin_re(k) * scale;
    im[k + 1] = -bin_im(k) * scale;
  }
  if (n % 2 != 0) series[n - 1] = 0.0f;
}

}  // namespace

bool is_power_of_two(int n) { return n > 0 && (n & (n - 1)) == 0; }

void fft_complex(float* data, int n, int sign) {
  if (!is_power_of_two(n)) return;
  bit_reverse(data, n);
  butterflies(data, n, sign);
}

void fft_real_packed(Engine& e, float* series, int n) {
  if (n <= 0 || n > kMaxFftPoints) return;
  float* buf = e.spec.FftBuffer;
  const int nh = n / 2;
  if (is_power_of_two(n)) {
    for (int i = 0; i < n; ++i) {
      buf[2 * i + 1] = series[i];
      buf[2 * i + 2] = 0.0f;
    }
    fft_complex(buf, n, +1);
    pack(buf, series, n, 1.0f / static_cast<float>(nh > 0 ? nh : 1));
  } else {
    direct_dft(series, n, nh, buf);
    pack(buf, series, n, static_cast<float>(2.0 / n));
  }
}

}  // namespace sw
