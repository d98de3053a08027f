#include "max_entropy.h"

#include <cmath>
#include <complex>

namespace surfscope {

namespace {

using cf = std::complex<float>;

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// The unit phasors exp(-i theta_k) and exp(-i 2 theta_k) of the 90 columns,
// theta_k = pi/2 - k * 4 degrees (the column angle stored as a float).
struct ColumnPhasors {
  cf first[kFullSpectrumDirs];
  cf second[kFullSpectrumDirs];
  ColumnPhasors() {
    for (int k = 0; k < kFullSpectrumDirs; ++k) {
      const float theta = static_cast<float>(1.5707963267948966 - k * 0.0698131700797732);
      first[k] = std::exp(cf(0.0f, -theta));
      second[k] = std::exp(cf(0.0f, -2.0f * theta));
    }
  }
};

const ColumnPhasors& Phasors() {
  static const ColumnPhasors phasors;
  return phasors;
}

}  // namespace

void MaxEntropyRow(float a1, float b1, float a2, float b2, float energy, bool direction_from,
                   DirectionRow& out) {
  const float t0 = direction_from ? kPi : 0.0f;
  const float cos1 = std::cos(t0), sin1 = std::sin(t0);
  const float cos2 = std::cos(2.0f * t0), sin2 = std::sin(2.0f * t0);
  const cf c1(-cos1 * b1 - sin1 * a1, sin1 * b1 - cos1 * a1);
  const cf c2(sin2 * b2 - cos2 * a2, cos2 * b2 + sin2 * a2);
  const cf one(1.0f, 0.0f);
  const cf phi1 = (c1 - c2 * std::conj(c1)) / cf(1.0f - std::norm(c1), 0.0f);
  const cf phi2 = c2 - c1 * phi1;
  const cf numerator = (one - phi1 * std::conj(c1)) - phi2 * std::conj(c2);
  const cf two_pi(kTwoPi, 0.0f);
  const ColumnPhasors& ph = Phasors();
  for (int k = 0; k < kFullSpectrumDirs; ++k) {
    const cf denominator = (one - phi1 * ph.first[k]) - phi2 * ph.second[k];
    const cf q = numerator / std::norm(denominator);
    // Dividing by the real 2 pi as a complex number gives, for a finite
    // dividend, the correctly rounded real quotient: the same float as a
    // plain division, without the library call.
    const float density = std::isfinite(q.real()) && std::isfinite(q.imag()) ? q.real() / kTwoPi
                                                                             : (q / two_pi).real();
    // A negative density is written as zero; so is the negative zero of a
    // negative estimate times a zero energy, which would print as "-0.0000000".
    const float value = density * energy;
    out[k] = value <= 0.0f ? 0.0f : value;
  }
}

}  // namespace surfscope
