// A fresh engine on the heap with the default wave grid (0.02 to 0.99 Hz in
// steps of 0.01, 90 directions) for the directional and parameter kernels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine.h"

namespace sw::test {

inline std::unique_ptr<Engine> make_engine(int method = SW_METHOD_PUV, int dirs = 90) {
  auto e = std::make_unique<Engine>();
  e->par.Method = method;
  e->par.FreqStep = 0.01f;
  e->par.StartFreq = e->par.StartFreqAst = 0.02f;
  e->par.EndFreq = 0.99f;
  e->par.EndFreqAst = 1.0f;
  e->par.DirCount = dirs;
  e->grids.WaveFreqCount = 98;
  e->grids.AstFreqCount = 99;
  for (int i = 0; i < 98; ++i) e->grids.WaveFreqGrid[i] = static_cast<float>(i) * 0.01f + 0.02f;
  for (int i = 0; i < 99; ++i) e->grids.AstFreqGrid[i] = static_cast<float>(i) * 0.01f + 0.02f;
  e->res.EffectiveMethod = method;
  e->ana.KernelFreqCount = 98;
  e->ana.IterationTolerance = 1e-5f;
  e->ana.IterationLimit = 3;
  return e;
}

// Numerical comparison that names the quantity and index on failure.
inline void expect_near(const char* what, int index, double computed, double expected,
                        double tolerance) {
  EXPECT_NEAR(computed, expected, tolerance)
      << what << " index " << index << ": computed " << computed << " expected " << expected
      << " difference " << computed - expected;
}

// Angle difference in degrees folded into [-180, 180].
inline double angle_diff(double a, double b) {
  double d = a - b;
  while (d > 180.0) d -= 360.0;
  while (d < -180.0) d += 360.0;
  return d;
}

}  // namespace sw::test
