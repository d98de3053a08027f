// Maximum-likelihood estimation of the directional distribution from the
// cross-spectral matrix of the slots in front of the pressure slot, and its
// iterative refinement.
#pragma once

#include "engine.h"

namespace sw {

// Pivoted Cholesky factorisation A = L L^H of the n x n Hermitian matrix in
// packed form (real parts on and below the diagonal, imaginary parts of the
// upper triangle above it), in place: on return the lower triangle holds
// Re L, the upper triangle Im L of the transposed position. Pivots at or below
// `relative_tolerance` times the largest diagonal value end the factorisation
// (rank deficiency); the remaining columns are zero and their permutation
// entries 0. Returns the rank, the number of columns factorised.
int cholesky_pivoted(double a[kMaxSlots][kMaxSlots], int n, double relative_tolerance,
                     int perm[kMaxSlots]);

// One maximum-likelihood evaluation E(theta) = 1 / (h^H C^-1 h) of the work
// matrix over all directions, normalised to unit integral, the last direction
// set equal to the first. A matrix without energy gives a zero distribution.
void mlm_estimate(Engine& e, float out[kMaxDirs]);

// The matrix that distribution d implies, in the packing of the measured
// matrix, into WorkMatrix. A distribution without mass gives a zero matrix.
void model_cross_spectra(Engine& e, const float d[kMaxDirs]);

// Iterative refinement of the first estimate held in DirResult: each pass
// models the matrix of the current distribution, estimates it again and
// corrects the distribution by the difference. Leaves the final
// distribution in DirResult and the number of passes in IterationsRun.
void imlm_iterate(Engine& e);

}  // namespace sw
