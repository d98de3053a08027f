/*
 * Checks sound_speed_unesco (salinity, temperature, pressure) against three reference speeds with
 * per-row tolerances, the all-zero case to 1e-9, and checks that a negative salinity still gives a
 * finite speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "seawater.h"

namespace {

TEST(Seawater, PublishedCheckValues) {
  struct Row {
    double s, t, p, expected, tolerance;
  } rows[] = {
      {40, 40, 10000, 1731.995, 0.0005},
      {35, 0, 0, 1449.14, 0.005},
      {0, 0, 0, 1402.388, 1e-9},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& r = rows[i];
    const double c = datafiles::sound_speed_unesco(r.s, r.t, r.p);
    EXPECT_NEAR(c, r.expected, r.tolerance) << "row " << i << " computed " << c << " expected "
                                            << r.expected << " difference " << c - r.expected;
  }
}

TEST(Seawater, NegativeSalinityStillGivesAValue) {
  const double c = datafiles::sound_speed_unesco(-5, 10, 10);
  EXPECT_TRUE(std::isfinite(c));
}

}  // namespace
