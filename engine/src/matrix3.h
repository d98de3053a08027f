// 3 x 3 matrices of the head geometry, row by row.
#pragma once

#include <array>

namespace sw {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Mat3 identity3();
Mat3 zero3();

// Plain matrix product a * b (left factor first).
Mat3 multiply(const Mat3& a, const Mat3& b);

// a * v.
Vec3 multiply(const Mat3& a, const Vec3& v);

// Inverse by Gauss-Jordan elimination with full pivoting (the largest
// remaining element is the pivot of every step). False, with a zero inverse,
// when the matrix is singular or holds values that are not finite.
bool invert_full_pivot(const Mat3& a, Mat3& inverse);

}  // namespace sw
