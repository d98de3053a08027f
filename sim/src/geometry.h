// Geometry of an instrument on the bottom.
//
// Frames (all right-handed):
// - instrument frame XYZ: Z along the instrument axis (up for an instrument
//   looking up), X the reference axis whose compass bearing is the heading;
// - level frame: x horizontal along the projection of X, y horizontal 90
//   degrees counter-clockwise from x seen from above, z up;
// - earth frame: east, north, up.
// Pitch p turns the instrument about its Y axis so that a positive pitch
// raises the X axis; roll r turns it about its X axis so that a positive roll
// raises the Y axis. Instrument to level: P = Ry(p) Rx(r) with
//   P = [cos p, -sin p sin r, -sin p cos r; 0, cos r, -sin r; sin p, cos p sin r, cos p cos r].
// Level to earth for heading h: x goes to bearing h, y to bearing h - 90:
//   H = [sin h, -cos h, 0; cos h, sin h, 0; 0, 0, 1].
// Beam i points along (sin a cos phi_i, sin a sin phi_i, cos a) in the
// instrument frame (a the beam angle from the axis, phi_i its azimuth from X
// toward Y); a beam velocity is the projection of the water velocity on that
// unit vector, positive away from the instrument. The transformation matrix T
// turns beam velocities into XYZ velocities: T is the inverse of the matrix
// whose rows are the beam unit vectors, stored as round(4096 T).
#pragma once

#include <array>
#include <cstdint>

namespace sim {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;  // row by row

Mat3 multiply(const Mat3& a, const Mat3& b);
Vec3 multiply(const Mat3& a, const Vec3& v);
double dot(const Vec3& a, const Vec3& b);
// Inverse of a non-singular matrix (Gauss-Jordan with partial pivoting).
Mat3 inverse(const Mat3& m);

Mat3 tilt_matrix(double pitch_deg, double roll_deg);
Mat3 heading_matrix(double heading_deg);
// Instrument frame to earth frame: H P.
Mat3 attitude_matrix(double heading_deg, double pitch_deg, double roll_deg);

// Unit vectors of the three velocity beams in the instrument frame: beam 1 at
// azimuth 0 (in the X-Z plane), beams 2 and 3 at 120 and 240 degrees.
std::array<Vec3, 3> beam_directions(double beam_angle_deg);

// The transformation matrix as stored: round(4096 inverse(B)), row by row.
std::array<std::int16_t, 9> stored_transformation(double beam_angle_deg);

// The stored matrix back in real numbers (each value / 4096).
Mat3 transformation_from_stored(const std::array<std::int16_t, 9>& stored);

// Unit vector (east, north) of a compass bearing in degrees.
Vec3 bearing_vector(double bearing_deg);

}  // namespace sim
