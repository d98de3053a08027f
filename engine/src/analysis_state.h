// State of the processing driver, the directional estimation and the wave
// parameters of one burst.
#pragma once

#include "engine_limits.h"

namespace sw {

struct AnalysisState {
  float VelocityNoise;  // m/s
  float IterationTolerance;
  int IterationLimit;
  float CurrentAlongWave[kMaxWaveFreqs];  // m/s
  int KernelFreqCount;
  float KernelGrid[kMaxAstFreqs];
  int KernelCount;  // points of ParamSpectrum / KernelGrid
  float ParamSpectrum[kMaxAstFreqs];
  int DirAvgCount;
  float TiltAngle;  // degrees
  float SteeringP[kMaxSlots][kMaxDirs];
  float SteeringQ[kMaxSlots][kMaxDirs];
  float DirDistribution[kMaxDirs];
  float DirMlm[kMaxDirs];
  float DirPrev[kMaxDirs];
  float DirResult[kMaxDirs];
  float WorkMatrix[kMaxSlots][kMaxSlots];
  float MeasuredMatrix[kMaxSlots][kMaxSlots];
  int Permutation[kMaxSlots];
};

}  // namespace sw
