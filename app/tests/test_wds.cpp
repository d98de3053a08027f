// The full directional spectrum against a direct evaluation of the maximum
// entropy estimate in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include "max_entropy.h"
#include "result_fixture.h"
#include "result_writer.h"
#include "string_sink.h"

namespace surfscope {
namespace {

using cd = std::complex<double>;

// D(theta) * E with theta = pi/2 - 4k degrees, the coefficients turned by
// theta0 (pi for directions the waves come from).
double DirectDensity(double a1, double b1, double a2, double b2, double energy, bool from, int k) {
  // Directions the waves come from turn the coefficients by pi. Directions they go to use no turn.
  const double t0 = from ? M_PI : 0.0;
  const cd c1(-std::cos(t0) * b1 - std::sin(t0) * a1, std::sin(t0) * b1 - std::cos(t0) * a1);
  const cd c2(std::sin(2 * t0) * b2 - std::cos(2 * t0) * a2,
              std::cos(2 * t0) * b2 + std::sin(2 * t0) * a2);
  // phi1 and phi2 come from the first two rotated coefficients. With all coefficients zero, both
  // are zero, num and den are 1, and the density is E / 2 pi everywhere. For E = 2 that gives
  // about 0.3183.
  const cd phi1 = (c1 - c2 * std::conj(c1)) / (1.0 - std::norm(c1));
  const cd phi2 = c2 - c1 * phi1;
  // k = 0 is pi/2, and each step moves 4 degrees clockwise, so k = 22 lands about 2 degrees above
  // zero.
  const double theta = M_PI / 2 - k * 4.0 * M_PI / 180.0;
  const cd num = 1.0 - phi1 * std::conj(c1) - phi2 * std::conj(c2);
  const cd den = 1.0 - phi1 * std::exp(cd(0, -theta)) - phi2 * std::exp(cd(0, -2 * theta));
  return (num / std::norm(den) / (2 * M_PI)).real() * energy;
}

// One frequency's four coefficients and its energy, stored as floats as the writer receives them.
struct Coefficients {
  float a1, b1, a2, b2, energy;
};

const Coefficients kCases[] = {
    {0.0f, 0.0f, 0.0f, 0.0f, 2.0f},   // isotropic: E / 2 pi everywhere
    {0.6f, -0.2f, 0.3f, 0.1f, 1.5f},  // a sea from one quarter
    {-0.1f, 0.7f, -0.4f, -0.2f, 0.25f}, {0.85f, 0.1f, 0.6f, 0.05f, 10.0f},  // narrow
    {0.3f, 0.2f, -0.9f, 0.4f, 1.0f},  // inconsistent: negative densities
};

// The tolerance is relative, 2e-4 of the magnitude, with an absolute floor of 2e-4 below 1.
// Negative direct densities are compared with the zero the row must hold.
TEST(MaxEntropy, RowMatchesDirectEvaluation) {
  for (bool from : {false, true}) {
    for (const Coefficients& c : kCases) {
      DirectionRow row;
      MaxEntropyRow(c.a1, c.b1, c.a2, c.b2, c.energy, from, row);
      for (int k = 0; k < kFullSpectrumDirs; ++k) {
        const double direct = DirectDensity(c.a1, c.b1, c.a2, c.b2, c.energy, from, k);
        const double expected = std::max(direct, 0.0);
        const double tolerance = 2e-4 * std::max(1.0, std::fabs(direct));
        ASSERT_NEAR(row[k], expected, tolerance)
            << "k " << k << " from " << from << " a1 " << c.a1 << " computed " << row[k]
            << " expected " << expected << " difference " << row[k] - expected;
      }
    }
  }
}

// Only directions clearly below zero (under -1e-3) are checked, so values that round near zero
// don't count. The final check makes sure this case really produces negatives.
TEST(MaxEntropy, NegativeDensityIsWrittenAsZero) {
  DirectionRow row;
  const Coefficients& c = kCases[4];
  MaxEntropyRow(c.a1, c.b1, c.a2, c.b2, c.energy, false, row);
  int zeros = 0;
  for (int k = 0; k < kFullSpectrumDirs; ++k) {
    if (DirectDensity(c.a1, c.b1, c.a2, c.b2, c.energy, false, k) < -1e-3) {
      EXPECT_EQ(row[k], 0.0f) << "k " << k;
      ++zeros;
    }
  }
  EXPECT_GT(zeros, 0);
}

// The estimate written as the formula reads, every step a single-precision
// complex operation: the fast row must give the same floats, bit for bit.
void ReferenceRow(float a1, float b1, float a2, float b2, float energy, bool from,
                  DirectionRow& out) {
  using cf = std::complex<float>;
  // pi rounded to float, so the rotation goes through the same single-precision sines and cosines
  // as the row.
  const float t0 = from ? 3.1415927f : 0.0f;
  const cf c1(-std::cos(t0) * b1 - std::sin(t0) * a1, std::sin(t0) * b1 - std::cos(t0) * a1);
  const cf c2(std::sin(2.0f * t0) * b2 - std::cos(2.0f * t0) * a2,
              std::cos(2.0f * t0) * b2 + std::sin(2.0f * t0) * a2);
  const cf one(1.0f, 0.0f);
  const cf phi1 = (c1 - c2 * std::conj(c1)) / cf(1.0f - std::norm(c1), 0.0f);
  const cf phi2 = c2 - c1 * phi1;
  for (int k = 0; k < kFullSpectrumDirs; ++k) {
    // The angle is formed in double and rounded once; 0.0698131700797732 is 4 degrees in radians.
    const float theta = static_cast<float>(1.5707963267948966 - k * 0.0698131700797732);
    // The parentheses fix the order of subtraction, since a float sum taken in another order can
    // round differently.
    const cf num = (one - phi1 * std::conj(c1)) - phi2 * std::conj(c2);
    const cf den =
        (one - phi1 * std::exp(cf(0.0f, -theta))) - phi2 * std::exp(cf(0.0f, -2.0f * theta));
    const cf d = (num / std::norm(den)) / cf(6.2831855f, 0.0f);
    const float value = d.real() * energy;
    // Using <= maps -0.0 to +0.0 as well, which matters because the comparison is bitwise.
    out[k] = value <= 0.0f ? 0.0f : value;
  }
}

TEST(MaxEntropy, SameFloatsAsTheComplexFormula) {
  // A fixed seed keeps the 20000 random cases the same on every run.
  std::mt19937 rng(2024);
  // The range ±1.2 reaches past 1, so cases with norm(c1) above one, and negative densities, are
  // included.
  std::uniform_real_distribution<float> coefficient(-1.2f, 1.2f);
  std::uniform_real_distribution<float> energy(0.0f, 20.0f);
  for (int i = 0; i < 20000; ++i) {
    const float a1 = coefficient(rng), b1 = coefficient(rng), a2 = coefficient(rng),
                b2 = coefficient(rng), e = energy(rng);
    const bool from = (i & 1) != 0;
    DirectionRow fast, reference;
    MaxEntropyRow(a1, b1, a2, b2, e, from, fast);
    ReferenceRow(a1, b1, a2, b2, e, from, reference);
    for (int k = 0; k < kFullSpectrumDirs; ++k) {
      // memcmp rather than == makes signed zeros and NaN results have to match bit for bit as
      // well.
      ASSERT_EQ(std::memcmp(&fast[k], &reference[k], sizeof(float)), 0)
          << "case " << i << " k " << k << " computed " << fast[k] << " expected " << reference[k]
          << " difference " << fast[k] - reference[k];
    }
  }
  // Fill values and degenerate coefficients take the same path as the formula.
  for (float v : {-99999.0f, 1.0f, 0.0f, 1e30f}) {
    DirectionRow fast, reference;
    MaxEntropyRow(v, 0.0f, v, 0.0f, 1.0f, true, fast);
    ReferenceRow(v, 0.0f, v, 0.0f, 1.0f, true, reference);
    EXPECT_EQ(std::memcmp(fast.data(), reference.data(), sizeof fast), 0) << v;
  }
}

TEST(WdsLines, OneLineOf90DensitiesPerFrequency) {
  testing::ResultFixture f;
  // Directions the waves come from, so each column is checked against DirectDensity with from set
  // to true.
  f.par.DirectionFrom = 1;
  for (int i = 0; i < 4; ++i) {
    f.spectrum.OutA1[i] = kCases[i + 1].a1;
    f.spectrum.OutB1[i] = kCases[i + 1].b1;
    f.spectrum.OutA2[i] = kCases[i + 1].a2;
    f.spectrum.OutB2[i] = kCases[i + 1].b2;
    // Frequency n uses kCases[n + 1], and its energy comes from the selected spectrum rather than
    // from the coefficients.
    f.selected[i] = kCases[i + 1].energy;
  }
  testing::StringSink sink;
  ASSERT_TRUE(MakeResultWriter(ResultKind::kWds)->WriteBurst(f.Result(SW_METHOD_SUV), sink));
  ASSERT_EQ(sink.writes.size(), 4u);
  for (int n = 0; n < 4; ++n) {
    const std::string& line = sink.writes[n];
    ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
    std::istringstream in(line);
    const Coefficients& c = kCases[n + 1];
    for (int k = 0; k < kFullSpectrumDirs; ++k) {
      std::string text;
      ASSERT_TRUE(in >> text) << "frequency " << n << " column " << k;
      // The dot must sit eight characters from the end, which means exactly seven digits after it.
      ASSERT_EQ(text.find('.') + 8, text.size()) << text;  // seven decimals
      const double written = std::strtod(text.c_str(), nullptr);
      const double expected =
          std::max(DirectDensity(c.a1, c.b1, c.a2, c.b2, c.energy, true, k), 0.0);
      ASSERT_NEAR(written, expected, 2e-4 * std::max(1.0, expected))
          << "frequency " << n << " column " << k << " written " << written << " expected "
          << expected << " difference " << written - expected;
    }
    std::string extra;
    EXPECT_FALSE(in >> extra) << "more than 90 columns";
    // Eighty-nine spaces across 90 columns means single separators and none trailing before CR LF.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 89) << "one separator between columns";
  }
}

// A zero energy makes every density zero, whatever the coefficients. Each of the four lines then
// holds 90 zeros with seven decimals.
TEST(WdsLines, ZeroSpectrumWritesZeros) {
  testing::ResultFixture f;
  f.selected.fill(0.0f);
  testing::StringSink sink;
  ASSERT_TRUE(MakeResultWriter(ResultKind::kWds)->WriteBurst(f.Result(SW_METHOD_PUV), sink));
  ASSERT_EQ(sink.writes.size(), 4u);
  std::string expected;
  for (int k = 0; k < 90; ++k) expected += k < 89 ? "0.0000000 " : "0.0000000\r\n";
  EXPECT_EQ(sink.writes[1], expected);
}

}  // namespace
}  // namespace surfscope
