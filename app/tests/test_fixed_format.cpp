// The fast fixed-point formatter must give snprintf's bytes exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "fixed_format.h"

namespace surfscope {
namespace {

// The buffer of 512 is enough for the widest case: 1e300 at precision 9 is a little over 300
// characters.
std::string Reference(double v, int width, int precision) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%*.*f", width, precision, v);
  return buf;
}

std::string Fast(double v, int width, int precision) {
  std::string s;
  // Appends to an empty string, so the result holds only what AppendFixed wrote.
  AppendFixed(s, v, width, precision);
  return s;
}

void ExpectSame(double v, int width, int precision) {
  // Being an ASSERT inside a helper, a failure leaves only this helper. hexfloat prints the exact
  // failing value.
  ASSERT_EQ(Fast(v, width, precision), Reference(v, width, precision))
      << "value " << std::hexfloat << v << " width " << width << " precision " << precision;
}

// The single-precision path against printf of the widened value.
void ExpectSameFloat(float v, int width, int precision) {
  std::string fast;
  AppendFixed(fast, v, width, precision);
  // The float is widened to double when passed to snprintf, so the reference is printf of the same
  // exact value.
  ASSERT_EQ(fast, Reference(v, width, precision))
      << "float " << std::hexfloat << v << " width " << width << " precision " << precision;
}

TEST(FixedFormat, SpecialValuesAndTies) {
  const double values[] = {0.0,
                           -0.0,
                           1.0 / 256,  // 0.00390625: a tie at 7 decimals, rounds to even
                           3.0 / 256,
                           0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.05,
                           0.125,
                           -1e-9,
                           9.99999995,
                           999999999.9,
                           1e9,
                           -1e12,
                           1e300,
                           std::numeric_limits<double>::denorm_min(),
                           static_cast<double>(std::numeric_limits<float>::denorm_min()),
                           static_cast<double>(std::numeric_limits<float>::min()),
                           999999936.0,  // the largest float below 1e9
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -99999.0,
                           -9.99,
                           static_cast<double>(-9.99f)};
  // Every value is tried at precisions 0 to 9 and widths 0, 5, 7 and 12, through both the double
  // path and the float path. Width 0 means no padding.
  for (double v : values) {
    for (int precision = 0; precision <= 9; ++precision) {
      for (int width : {0, 5, 7, 12}) {
        ExpectSame(v, width, precision);
        ExpectSameFloat(static_cast<float>(v), width, precision);
      }
    }
  }
}

TEST(FixedFormat, RandomFloatsMatchSnprintf) {
  // The fixed seed makes every run check the same 200000 values.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<uint32_t> bits;
  const int formats[][2] = {{7, 7}, {7, 4}, {7, 1}, {7, 2}, {7, 3}, {5, 2}};
  for (int i = 0; i < 200000; ++i) {
    uint32_t b = bits(rng);
    float f;
    // Random 32-bit patterns read as floats also include NaNs, infinities and denormals.
    std::memcpy(&f, &b, sizeof f);
    // The six formats are cycled in turn, so each one gets about a sixth of the values.
    const auto& fmt = formats[i % 6];
    ExpectSame(f, fmt[0], fmt[1]);
    ExpectSameFloat(f, fmt[0], fmt[1]);
  }
}

TEST(FixedFormat, RandomSmallMagnitudesMatchSnprintf) {
  // Densities and distances of the result files lie mostly between 1e-8 and 1e3.
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> exponent(-9.0, 4.0);
  for (int i = 0; i < 200000; ++i) {
    // Powers of ten with exponents from -9 to 4 spread the values evenly across decades in that
    // range.
    const float f = static_cast<float>(std::pow(10.0, exponent(rng)));
    ExpectSameFloat(f, 7, 7);
    ExpectSameFloat(-f, 7, 3);
    ExpectSameFloat(f, 7, 9);
  }
}

}  // namespace
}  // namespace surfscope
