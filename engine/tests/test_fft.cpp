// The FFT against a direct DFT, its packed layout and its fixed rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "fft.h"
#include "test_spectra_support.h"

namespace sw {
namespace {

using testing::make_engine;
using testing::reference_dft;
using Complex = std::complex<double>;

// Largest |computed - expected| over all bins relative to the largest |expected|.
double relative_error(const std::vector<Complex>& computed, const std::vector<Complex>& expected) {
  double worst = 0.0, scale = 0.0;
  for (size_t k = 0; k < expected.size(); ++k) {
    worst = std::max(worst, std::abs(computed[k] - expected[k]));
    scale = std::max(scale, std::abs(expected[k]));
  }
  return worst / scale;
}

std::vector<Complex> random_series(int n, std::mt19937& rng) {
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  std::vector<Complex> x(n);
  for (auto& v : x) v = Complex(value(rng), value(rng));
  return x;
}

TEST(FftComplex, MatchesDirectDftForEveryPowerOfTwoFrom8To4096) {
  std::mt19937 rng(12345);
  double largest = 0.0;
  for (int n = 8; n <= 4096; n *= 2) {
    for (int sign : {+1, -1}) {
      const auto x = random_series(n, rng);
      std::vector<float> data(2 * n + 1);
      for (int j = 0; j < n; ++j) {
        data[2 * j + 1] = static_cast<float>(x[j].real());
        data[2 * j + 2] = static_cast<float>(x[j].imag());
      }
      fft_complex(data.data(), n, sign);
      std::vector<Complex> computed(n);
      for (int k = 0; k < n; ++k) computed[k] = Complex(data[2 * k + 1], data[2 * k + 2]);
      const double err = relative_error(computed, reference_dft(x, sign));
      largest = std::max(largest, err);
      EXPECT_LT(err, 2e-6) << "n " << n << " sign " << sign;
    }
  }
  std::printf("largest relative FFT error, n = 8 .. 4096: %.3g\n", largest);
  RecordProperty("largest_relative_error", std::to_string(largest));
}

TEST(FftComplex, LeavesDataAloneWhenCountIsNotAPowerOfTwo) {
  for (int n : {-4, 0, 3, 6, 300}) {
    std::vector<float> data(2 * 300 + 1, 1.5f);
    fft_complex(data.data(), n, +1);
    EXPECT_TRUE(std::all_of(data.begin(), data.end(), [](float v) { return v == 1.5f; }))
        << "n " << n;
  }
}

// Packed layout of a real series against the DFT: re[0] mean term, re[1]
// Nyquist term, bin k at index k+1 with the imaginary part negated, all / (n/2).
void expect_packed_layout(int n, std::mt19937& rng) {
  auto e = make_engine();
  std::uniform_real_distribution<float> value(-2.0f, 2.0f);
  std::vector<float> x(n);
  std::vector<Complex> xc(n);
  for (int j = 0; j < n; ++j) xc[j] = x[j] = value(rng);
  const auto ref = reference_dft(xc, +1);
  fft_real_packed(*e, x.data(), n);
  const int nh = n / 2;
  const double scale = 2.0 / n;
  const double tol = 1e-5 * std::max(1.0, std::sqrt(static_cast<double>(n)));
  const float* re = x.data();
  const float* im = x.data() + nh;
  EXPECT_NEAR(re[0], ref[0].real() * scale, tol) << "mean term, n " << n;
  EXPECT_EQ(im[0], 0.0f) << "n " << n;
  if (nh >= 2) {
    EXPECT_NEAR(re[1], ref[nh].real() * scale, tol) << "Nyquist term, n " << n;
    EXPECT_NEAR(im[1], ref[0].imag() * scale, tol) << "n " << n;
  }
  for (int k = 1; k <= nh - 2; ++k) {
    ASSERT_NEAR(re[k + 1], ref[k].real() * scale, tol) << "bin " << k << " n " << n;
    ASSERT_NEAR(im[k + 1], -ref[k].imag() * scale, tol) << "bin " << k << " n " << n;
  }
  if (n % 2 != 0) {
    EXPECT_EQ(x[n - 1], 0.0f) << "n " << n;
  }
}

TEST(FftRealPacked, PackedLayoutForPowersOfTwoAndOtherLengths) {
  std::mt19937 rng(7);
  // Powers of two run the FFT; the others take the direct transform.
  for (int n : {4, 8, 64, 512, 1024, 2048, 4096, 5, 6, 7, 12, 300, 301, 1000}) {
    expect_packed_layout(n, rng);
  }
}

TEST(FftRealPacked, SinusoidOnABinLandsAtIndexKPlusOneWithItsAmplitude) {
  auto e = make_engine();
  const int n = 512, k = 37;
  const double a = 0.8;
  auto x = testing::sinusoid(n, k, a, 0.6, 3.0);
  fft_real_packed(*e, x.data(), n);
  const float* re = x.data();
  const float* im = x.data() + n / 2;
  EXPECT_NEAR(re[0], 6.0, 1e-5) << "twice the mean";
  for (int i = 1; i < n / 2; ++i) {
    const double power = re[i] * re[i] + im[i] * im[i];
    ASSERT_NEAR(power, i == k + 1 ? a * a : 0.0, 1e-5) << "index " << i;
  }
  // exp(-i) convention: a cos(w t + phase) has phase +0.6 in the stored pair.
  EXPECT_NEAR(std::atan2(im[k + 1], re[k + 1]), 0.6, 1e-5);
}

// Bit-exact output of a fixed series: the transform's rounding (double twiddles
// advanced by the recurrence, float butterflies, 1/(n/2) scale) is part of the
// stored results and must not drift.
TEST(FftRealPacked, GoldenValuesOfAFixedSeries) {
  auto e = make_engine();
  std::vector<float> x(32);
  for (int i = 0; i < 32; ++i) x[i] = static_cast<float>(std::sin(0.7 * i) + 0.1 * i);
  fft_real_packed(*e, x.data(), 32);
  const float golden[32] = {
      0x1.a36734p+1f,  -0x1.c04f2p-4f,  0x1.758838p-4f,  0x1.3dc504p-3f,  0x1.f7a214p-2f,
      -0x1.832f04p-1f, -0x1.169338p-2f, -0x1.823cfp-3f,  -0x1.3e1f16p-3f, -0x1.1ab9fp-3f,
      -0x1.05b7d2p-3f, -0x1.f081f8p-4f, -0x1.de773cp-4f, -0x1.d22318p-4f, -0x1.c9c4b4p-4f,
      -0x1.c459p-4f,   0x0p+0f,         0x0p+0f,         0x1.06cb64p+0f,  0x1.10b4a4p-1f,
      0x1.bba5dp-2f,   0x1.6da0f2p-4f,  0x1.1a100ep-3f,  0x1.e9fd1p-4f,   0x1.9b8024p-4f,
      0x1.57112p-4f,   0x1.1c2854p-4f,  0x1.d16edp-5f,   0x1.75c8ap-5f,   0x1.226ee4p-5f,
      0x1.aa297p-6f,   0x1.17c5ap-6f,
  };
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(x[i], golden[i]) << "index " << i << " computed " << std::hexfloat << x[i]
                               << " expected " << golden[i];
  }
}

TEST(FftRealPacked, ShortAndOutOfRangeCounts) {
  auto e = make_engine();
  std::vector<float> x = {4.0f, 2.0f, 9.0f, 9.0f};
  fft_real_packed(*e, x.data(), 1);  // no room for any coefficient
  EXPECT_EQ(x[0], 0.0f);
  x = {4.0f, 2.0f, 9.0f};
  fft_real_packed(*e, x.data(), 2);  // mean term only: (4 + 2) / 1, im[0] = 0
  EXPECT_FLOAT_EQ(x[0], 6.0f);
  EXPECT_EQ(x[1], 0.0f);
  EXPECT_EQ(x[2], 9.0f);
  x = {1.0f, 2.0f, 3.0f};
  fft_real_packed(*e, x.data(), 3);  // mean term scaled 2 / 3, last value cleared
  EXPECT_FLOAT_EQ(x[0], 4.0f);
  EXPECT_EQ(x[1], 0.0f);
  EXPECT_EQ(x[2], 0.0f);
  std::vector<float> big(kMaxFftPoints + 8, 1.0f);
  fft_real_packed(*e, big.data(), kMaxFftPoints + 1);
  fft_real_packed(*e, big.data(), 0);
  fft_real_packed(*e, big.data(), -3);
  EXPECT_TRUE(std::all_of(big.begin(), big.end(), [](float v) { return v == 1.0f; }));
}

TEST(FftRealPacked, NonFiniteSamplesStayInTheirCoefficients) {
  auto e = make_engine();
  std::vector<float> x(64, 0.0f);
  x[5] = std::numeric_limits<float>::quiet_NaN();
  fft_real_packed(*e, x.data(), 64);
  EXPECT_TRUE(std::isnan(x[0]));
}

}  // namespace
}  // namespace sw
