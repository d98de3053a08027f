// Orientation matrices of the instrument head. Angles are in degrees.
#pragma once

#include <cstdint>

#include "matrix3.h"

namespace sw {

// The fixed quarter turn O between the instrument's axes and the level frame:
// rows (0, -1, 0), (1, 0, 0), (0, 0, 1).
Mat3 quarter_turn();

// Tilt matrix P from pitch p and roll r: rows (cos p, -sin p sin r, -sin p cos r),
// (0, cos r, -sin r), (sin p, cos p sin r, cos p cos r).
Mat3 tilt_matrix(double pitch, double roll);

// Heading matrix H for the angle U = direction_offset_total - 90: rows
// (cos U, sin U, 0), (-sin U, cos U, 0), (0, 0, 1).
Mat3 heading_matrix(double direction_offset_total);

// The instrument's beam-to-XYZ matrix T: the nine stored values, row by row,
// each divided by 4096.
Mat3 transform_matrix(const int16_t raw[9]);

// Direction cosines of the instrument's vertical axis, (sin r, -cos r sin p,
// cos r cos p). Heads whose first raw matrix element lies strictly between
// 9000 and 10000 carry their vertical beam turned by 5 degrees of roll.
Vec3 vertical_axis(double pitch, double roll, int16_t first_raw_element);

}  // namespace sw
