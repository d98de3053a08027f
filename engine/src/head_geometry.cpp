// Orientation matrices of the instrument head.
#include "head_geometry.h"

#include <cmath>

namespace sw {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
// Raw transform elements are fixed point with 4096 as one: raw 4096 gives 1.0 and raw -2048 gives
// -0.5.
constexpr double kMatrixScale = 4096.0;

}  // namespace

Mat3 quarter_turn() { return Mat3{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}; }

Mat3 tilt_matrix(double pitch, double roll) {
  const double sp = std::sin(pitch * kRadiansPerDegree), cp = std::cos(pitch * kRadiansPerDegree);
  const double sr = std::sin(roll * kRadiansPerDegree), cr = std::cos(roll * kRadiansPerDegree);
  return Mat3{{{cp, -sp * sr, -sp * cr}, {0.0, cr, -sr}, {sp, cp * sr, cp * cr}}};
}

Mat3 heading_matrix(double direction_offset_total) {
  // U is measured from 90 degrees, so a total offset of exactly 90 gives U = 0 and the identity
  // matrix.
  const double u = (direction_offset_total - 90.0) * kRadiansPerDegree;
  const double su = std::sin(u), cu = std::cos(u);
  return Mat3{{{cu, su, 0.0}, {-su, cu, 0.0}, {0.0, 0.0, 1.0}}};
}

Mat3 transform_matrix(const int16_t raw[9]) {
  Mat3 t{};
  // i / 3 picks the row and i % 3 the column, so raw[5] lands at t[1][2].
  for (int i = 0; i < 9; ++i) t[i / 3][i % 3] = raw[i] / kMatrixScale;
  return t;
}

Vec3 vertical_axis(double pitch, double roll, int16_t first_raw_element) {
  // Both bounds are strict: 9500 turns roll 2 into 7 degrees, while 9000 and 10000 leave roll as
  // given.
  if (first_raw_element > 9000 && first_raw_element < 10000) roll += 5.0;
  const double sp = std::sin(pitch * kRadiansPerDegree), cp = std::cos(pitch * kRadiansPerDegree);
  const double sr = std::sin(roll * kRadiansPerDegree), cr = std::cos(roll * kRadiansPerDegree);
  return Vec3{sr, -cr * sp, cr * cp};
}

}  // namespace sw
