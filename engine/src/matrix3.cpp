// 3 x 3 matrices of the head geometry.
#include "matrix3.h"

#include <cmath>
#include <utility>

namespace sw {

Mat3 identity3() { return Mat3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }

Mat3 zero3() { return Mat3{}; }

Mat3 multiply(const Mat3& a, const Mat3& b) {
  Mat3 c{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k) sum += a[i][k] * b[k][j];
      c[i][j] = sum;
    }
  }
  return c;
}

Vec3 multiply(const Mat3& a, const Vec3& v) {
  Vec3 out{};
  for (int i = 0; i < 3; ++i) out[i] = a[i][0] * v[0] + a[i][1] * v[1] + a[i][2] * v[2];
  return out;
}

bool invert_full_pivot(const Mat3& a, Mat3& inverse) {
  constexpr int n = 3;
  Mat3 m = a;
  int pivot_row[n], pivot_col[n];
  bool used[n] = {false, false, false};
  // One set of used flags serves both rows and columns, because every pivot is moved to the
  // diagonal position (col, col).
  for (int step = 0; step < n; ++step) {
    // The largest element among the rows and columns not yet pivoted.
    double big = 0.0;
    int row = -1, col = -1;
    for (int j = 0; j < n; ++j) {
      if (used[j]) continue;
      for (int k = 0; k < n; ++k) {
        if (!used[k] && std::fabs(m[j][k]) > big) {
          big = std::fabs(m[j][k]);
          row = j;
          col = k;
        }
      }
    }
    // If every remaining element is zero, big stays 0 and row stays -1, which marks the matrix
    // singular. A NaN element never wins the strict comparison, but an infinite one does and fails
    // here.
    if (row < 0 || !std::isfinite(big)) {
      inverse = zero3();
      return false;
    }
    used[col] = true;
    // Bring the pivot onto the diagonal; the column swaps are undone at the end.
    if (row != col) std::swap(m[row], m[col]);
    pivot_row[step] = row;
    pivot_col[step] = col;
    const double inv = 1.0 / m[col][col];
    // Setting the pivot to 1 before scaling the row leaves 1/pivot in that slot. This builds the
    // inverse in place, with no separate identity matrix.
    m[col][col] = 1.0;
    for (int l = 0; l < n; ++l) m[col][l] *= inv;
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double factor = m[r][col];
      // Zeroing this entry before the subtraction leaves -factor/pivot there, which is the
      // inverse's entry.
      m[r][col] = 0.0;
      for (int l = 0; l < n; ++l) m[r][l] -= m[col][l] * factor;
    }
  }
  // Steps run in reverse so that each column swap undoes its matching row swap in the opposite
  // order.
  for (int step = n - 1; step >= 0; --step) {
    if (pivot_row[step] == pivot_col[step]) continue;
    for (int k = 0; k < n; ++k) std::swap(m[k][pivot_row[step]], m[k][pivot_col[step]]);
  }
  // A pivot near zero can overflow during elimination; this check turns such a result into
  // failure.
  for (const Vec3& r : m) {
    for (double v : r) {
      if (!std::isfinite(v)) {
        inverse = zero3();
        return false;
      }
    }
  }
  inverse = m;
  return true;
}

}  // namespace sw
