/*
 * Implements the 3x3 linear algebra and frame matrices for the instrument geometry. The tilt and
 * heading rotations compose into the instrument-to-earth attitude, and beam_directions feeds
 * stored_transformation, which inverts the beam matrix and scales it to 16-bit counts.
 * transformation_from_stored undoes only the scaling, so a round trip differs from the exact
 * inverse by up to half a count, 1/8192, per element.
 */
#include "geometry.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace sim {
namespace {
constexpr double kDeg = M_PI / 180.0;
}

Mat3 multiply(const Mat3& a, const Mat3& b) {
  Mat3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
  return c;
}

Vec3 multiply(const Mat3& a, const Vec3& v) { return {dot(a[0], v), dot(a[1], v), dot(a[2], v)}; }

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Works on a copy: for each column it picks the largest-magnitude pivot, swaps the same rows in
// both matrices, scales the pivot row to 1 and clears that column from the other two rows, so inv
// holds the inverse once a is the identity.
Mat3 inverse(const Mat3& m) {
  Mat3 a = m;
  Mat3 inv{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int col = 0; col < 3; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 3; ++r)
      if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
    // Every remaining candidate in the column is below 1e-12, so the matrix is treated as singular
    // instead of dividing by a near-zero value.
    if (std::abs(a[pivot][col]) < 1e-12) throw std::invalid_argument("singular matrix");
    std::swap(a[col], a[pivot]);
    std::swap(inv[col], inv[pivot]);
    const double d = a[col][col];
    for (int j = 0; j < 3; ++j) {
      a[col][j] /= d;
      inv[col][j] /= d;
    }
    for (int r = 0; r < 3; ++r) {
      if (r == col) continue;
      const double f = a[r][col];
      for (int j = 0; j < 3; ++j) {
        a[r][j] -= f * a[col][j];
        inv[r][j] -= f * inv[col][j];
      }
    }
  }
  return inv;
}

Mat3 tilt_matrix(double pitch_deg, double roll_deg) {
  const double cp = std::cos(pitch_deg * kDeg), sp = std::sin(pitch_deg * kDeg);
  const double cr = std::cos(roll_deg * kDeg), sr = std::sin(roll_deg * kDeg);
  return {{{cp, -sp * sr, -sp * cr}, {0.0, cr, -sr}, {sp, cp * sr, cp * cr}}};
}

Mat3 heading_matrix(double heading_deg) {
  const double ch = std::cos(heading_deg * kDeg), sh = std::sin(heading_deg * kDeg);
  return {{{sh, -ch, 0.0}, {ch, sh, 0.0}, {0.0, 0.0, 1.0}}};
}

Mat3 attitude_matrix(double heading_deg, double pitch_deg, double roll_deg) {
  return multiply(heading_matrix(heading_deg), tilt_matrix(pitch_deg, roll_deg));
}

std::array<Vec3, 3> beam_directions(double beam_angle_deg) {
  const double s = std::sin(beam_angle_deg * kDeg), c = std::cos(beam_angle_deg * kDeg);
  std::array<Vec3, 3> beams{};
  for (int i = 0; i < 3; ++i) {
    // Azimuths are 0, 120 and 240 degrees. A zero beam angle gives three identical vectors (0, 0,
    // 1), so the beam matrix is singular and inverse throws.
    const double azimuth = 120.0 * i * kDeg;
    beams[i] = {s * std::cos(azimuth), s * std::sin(azimuth), c};
  }
  return beams;
}

std::array<std::int16_t, 9> stored_transformation(double beam_angle_deg) {
  const auto beams = beam_directions(beam_angle_deg);
  const Mat3 t = inverse(Mat3{beams[0], beams[1], beams[2]});
  std::array<std::int16_t, 9> stored{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // With a 25 degree beam angle, t[0][0] is 2 / (3 sin 25) ≈ 1.5775, stored as 6461.
      const double v = std::round(t[i][j] * 4096.0);
      // Small beam angles shrink the horizontal components and enlarge the inverse. Below about
      // 4.8 degrees, 2 / (3 sin a) times 4096 exceeds 32767, and the value is rejected instead of
      // wrapped.
      if (v < -32768 || v > 32767) throw std::invalid_argument("beam angle too small");
      stored[3 * i + j] = static_cast<std::int16_t>(v);
    }
  return stored;
}

Mat3 transformation_from_stored(const std::array<std::int16_t, 9>& stored) {
  Mat3 t{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = stored[3 * i + j] / 4096.0;
  return t;
}

Vec3 bearing_vector(double bearing_deg) {
  // Bearings run clockwise from north, so east is the sine and north the cosine: 90 degrees gives
  // (1, 0, 0).
  return {std::sin(bearing_deg * kDeg), std::cos(bearing_deg * kDeg), 0.0};
}

}  // namespace sim
