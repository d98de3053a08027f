// State of the processing driver, the directional estimation and the wave
// parameters of one burst.
#pragma once

#include "engine_limits.h"

namespace sw {

struct AnalysisState {
  float VelocityNoise;       // m/s, removed from the velocity auto-spectra
  float IterationTolerance;  // largest change of the distribution that ends the iteration
  int IterationLimit;        // passes of the iterative refinement
  int IterationsRun;         // passes the last refinement took
  float CurrentAlongWave[kMaxWaveFreqs];  // m/s
  int KernelFreqCount;                    // frequencies the per-frequency loop covers
  float KernelGrid[kMaxAstFreqs];         // frequencies of ParamSpectrum, Hz
  int KernelCount;                        // points of ParamSpectrum / KernelGrid
  float ParamSpectrum[kMaxAstFreqs];      // elevation spectrum of the parameters, m^2/Hz
  int DirAvgCount;                        // wave grid points free of spatial aliasing
  float MinSlotDistance;                  // m, closest pair of velocity measurement points
  float TiltAngle;                        // degrees
  // Direction grid theta_j = j 2 pi / DirTableCount: cos, sin of theta and 2 theta.
  int DirTableCount;
  float DirCos[kMaxDirs], DirSin[kMaxDirs], DirCos2[kMaxDirs], DirSin2[kMaxDirs];
  // Steering terms of each slot and direction at the frequency in work.
  float SteeringP[kMaxSlots][kMaxDirs];
  float SteeringQ[kMaxSlots][kMaxDirs];
  float DirDistribution[kMaxDirs];  // current distribution D, 1/rad
  float DirMlm[kMaxDirs];           // first maximum-likelihood result
  float DirPrev[kMaxDirs];          // previous iterate
  float DirResult[kMaxDirs];        // result of one maximum-likelihood evaluation
  // Packed Hermitian matrices: co-spectra on and below the diagonal,
  // quadrature spectra above.
  float WorkMatrix[kMaxSlots][kMaxSlots];
  float MeasuredMatrix[kMaxSlots][kMaxSlots];
  double Factor[kMaxSlots][kMaxSlots];  // pivoted Cholesky factor, same packing
  int Permutation[kMaxSlots];
  int FactorRank;
  float TrackScaled[kMaxTrack];  // scaled surface track of the burst, m
  float TrackWork[kMaxTrack];    // transform buffer of the surface track
};

}  // namespace sw
