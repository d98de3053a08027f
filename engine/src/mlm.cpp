// Maximum-likelihood directional distribution and its iterative refinement.
#include "mlm.h"

#include <cmath>
#include <complex>
#include <utility>

#include "analysis_counts.h"

namespace sw {

namespace {

using cplx = std::complex<double>;

constexpr double kTwoPi = 6.283185307179586;
constexpr int kMaxIterations = 100;  // bound on a careless iteration limit

// Element (i, j) of a packed Hermitian matrix as a complex number.
cplx packed_element(const double a[kMaxSlots][kMaxSlots], int i, int j) {
  if (i == j) return {a[i][i], 0.0};
  if (i > j) return {a[i][j], -a[j][i]};
  return {a[j][i], a[i][j]};
}

// Scales d to unit integral over the circle, or zeroes it when it has no mass.
void normalise(float* d, int nd) {
  double sum = 0.0;
  for (int j = 0; j < nd; ++j) sum += d[j];
  sum *= kTwoPi / nd;
  const double factor = 1.0 / sum;
  if (!(sum > 0.0) || !std::isfinite(factor)) {
    for (int j = 0; j < nd; ++j) d[j] = 0.0f;
    return;
  }
  for (int j = 0; j < nd; ++j) d[j] = static_cast<float>(d[j] * factor);
}

// The factor in the form the substitution reads: Re and Im of L below the
// diagonal, the reciprocal of each diagonal value (0 where it is 0), and the
// slot of each pivot row.
struct Substitution {
  double lr[kMaxSlots][kMaxSlots], li[kMaxSlots][kMaxSlots];
  double inv_diag[kMaxSlots];
  int slot[kMaxSlots];
};

void prepare_substitution(const AnalysisState& a, int n, Substitution& s) {
  for (int i = 0; i < n; ++i) {
    for (int q = 0; q < i; ++q) {
      s.lr[i][q] = a.Factor[i][q];
      s.li[i][q] = a.Factor[q][i];
    }
    const double d = a.Factor[i][i];
    s.inv_diag[i] = d != 0.0 ? 1.0 / d : 0.0;
    s.slot[i] = clamp_count(a.Permutation[i], 0, kMaxSlots - 1);
  }
}

// 1 / sum |y_i|^2 with y = L^-1 h for the steering vector of direction j,
// taken in the pivot order; rows whose factor diagonal is zero contribute
// nothing. A direction the slots cannot see (sum 0) gets 0. Real and
// imaginary parts are kept apart: this runs for every direction of every
// evaluation, and the library's complex product guards against infinities at
// a cost this loop does not need.
double inverse_quadratic_form(const AnalysisState& a, const Substitution& s, int n, int j) {
  double yr[kMaxSlots], yi[kMaxSlots];
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    if (s.inv_diag[i] == 0.0) {
      yr[i] = yi[i] = 0.0;
      continue;
    }
    double sr = a.SteeringP[s.slot[i]][j], si = a.SteeringQ[s.slot[i]][j];
    for (int q = 0; q < i; ++q) {
      sr -= s.lr[i][q] * yr[q] - s.li[i][q] * yi[q];
      si -= s.lr[i][q] * yi[q] + s.li[i][q] * yr[q];
    }
    yr[i] = sr * s.inv_diag[i];
    yi[i] = si * s.inv_diag[i];
    sum += yr[i] * yr[i] + yi[i] * yi[i];
  }
  const double value = 1.0 / sum;
  return (sum > 0.0 && std::isfinite(value)) ? value : 0.0;
}

}  // namespace

int cholesky_pivoted(double a[kMaxSlots][kMaxSlots], int n, double relative_tolerance,
                     int perm[kMaxSlots]) {
  n = clamp_count(n, 0, kMaxSlots);
  cplx full[kMaxSlots][kMaxSlots];
  cplx l[kMaxSlots][kMaxSlots] = {};
  double d[kMaxSlots];
  double largest = 0.0;
  for (int i = 0; i < n; ++i) {
    perm[i] = i;
    for (int j = 0; j < n; ++j) full[i][j] = packed_element(a, i, j);
    d[i] = a[i][i];
    if (d[i] > largest) largest = d[i];
  }
  const double tol = relative_tolerance * largest;
  int m = 0;
  for (; m < n; ++m) {
    int q = m;
    for (int i = m + 1; i < n; ++i)
      if (d[i] > d[q]) q = i;
    if (!(d[q] > tol) || !(d[q] > 0.0)) break;  // rank reached (or no energy at all)
    if (q != m) {
      // Symmetric exchange of rows and columns m and q; in the full form the
      // conjugation of the elements crossing the diagonal comes with it.
      for (int j = 0; j < n; ++j) std::swap(full[m][j], full[q][j]);
      for (int i = 0; i < n; ++i) std::swap(full[i][m], full[i][q]);
      for (int j = 0; j < m; ++j) std::swap(l[m][j], l[q][j]);
      std::swap(d[m], d[q]);
      std::swap(perm[m], perm[q]);
    }
    const double lmm = std::sqrt(d[m]);
    l[m][m] = lmm;
    for (int i = m + 1; i < n; ++i) {
      cplx s = full[i][m];
      for (int p = 0; p < m; ++p) s -= l[i][p] * std::conj(l[m][p]);
      l[i][m] = s / lmm;
      d[i] -= std::norm(l[i][m]);
    }
  }
  for (int i = m; i < n; ++i) perm[i] = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= i; ++j) {
      a[i][j] = l[i][j].real();
      if (j < i) a[j][i] = l[i][j].imag();
    }
  }
  return m;
}

void mlm_estimate(Engine& e, float out[kMaxDirs]) {
  const int n = mlm_slot_count(e);
  const int nd = direction_count(e);
  AnalysisState& a = e.ana;
  // The work matrix stays as it is; the factorisation runs on a copy.
  for (int i = 0; i < kMaxSlots; ++i)
    for (int j = 0; j < kMaxSlots; ++j)
      a.Factor[i][j] = (i < n && j < n) ? a.WorkMatrix[i][j] : 0.0;
  a.FactorRank = cholesky_pivoted(a.Factor, n, a.IterationTolerance, a.Permutation);
  Substitution sub;
  prepare_substitution(a, n, sub);
  for (int j = 0; j < nd; ++j)
    out[j] = a.FactorRank > 0 ? static_cast<float>(inverse_quadratic_form(a, sub, n, j)) : 0.0f;
  double sum = 0.0;
  for (int j = 0; j < nd; ++j) sum += out[j];
  const double factor = 1.0 / (sum * kTwoPi / nd);
  if (!(sum > 0.0) || !std::isfinite(factor)) {
    for (int j = 0; j < nd; ++j) out[j] = 0.0f;
    return;
  }
  // Every direction but the last is scaled; the last repeats the first, so
  // the distribution closes on itself.
  const int scaled = nd > 1 ? nd - 1 : 1;
  for (int j = 0; j < scaled; ++j) out[j] = static_cast<float>(out[j] * factor);
  out[nd - 1] = out[0];
}

void model_cross_spectra(Engine& e, const float d[kMaxDirs]) {
  const int n = mlm_slot_count(e);
  const int nd = direction_count(e);
  auto& m = e.ana.WorkMatrix;
  for (auto& row : m)
    for (float& v : row) v = 0.0f;
  double s = 0.0;
  for (int j = 0; j < nd; ++j) s += d[j];
  if (!(s != 0.0) || !std::isfinite(1.0 / s)) return;
  // Only directions that carry part of the distribution contribute; after
  // the refinement most of them carry none.
  int dirs[kMaxDirs];
  double w[kMaxDirs];
  int used = 0;
  for (int j = 0; j < nd; ++j) {
    if (d[j] == 0.0f) continue;
    dirs[used] = j;
    w[used++] = d[j] / s;
  }
  const auto& p = e.ana.SteeringP;
  const auto& q = e.ana.SteeringQ;
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b <= a; ++b) {
      double co = 0.0, quad = 0.0;
      for (int u = 0; u < used; ++u) {
        const int j = dirs[u];
        const double pa = p[a][j], pb = p[b][j], qa = q[a][j], qb = q[b][j];
        co += w[u] * (pa * pb + qa * qb);
        quad += w[u] * (pa * qb - pb * qa);
      }
      m[a][b] = static_cast<float>(co);
      if (b < a) m[b][a] = static_cast<float>(quad);
    }
  }
}

void imlm_iterate(Engine& e) {
  AnalysisState& a = e.ana;
  const int nd = direction_count(e);
  for (int j = 0; j < nd; ++j) a.DirMlm[j] = a.DirPrev[j] = a.DirDistribution[j] = a.DirResult[j];
  const int limit = clamp_count(a.IterationLimit, 0, kMaxIterations);
  const double tolerance = a.IterationTolerance;
  a.IterationsRun = 0;
  for (int it = 0; it < limit; ++it) {
    model_cross_spectra(e, a.DirDistribution);
    mlm_estimate(e, a.DirResult);
    ++a.IterationsRun;
    double dev = 0.0;
    for (int j = 0; j < nd; ++j) {
      const double diff = static_cast<double>(a.DirMlm[j]) - a.DirResult[j];
      if (std::fabs(diff) > dev) dev = std::fabs(diff);
      const double next = diff + a.DirPrev[j];
      a.DirDistribution[j] = next > 0.0 ? static_cast<float>(next) : 0.0f;
    }
    normalise(a.DirDistribution, nd);
    if (dev <= tolerance) break;
    for (int j = 0; j < nd; ++j) a.DirPrev[j] = a.DirDistribution[j];
  }
  for (int j = 0; j < nd; ++j) a.DirResult[j] = a.DirDistribution[j];
}

}  // namespace sw
