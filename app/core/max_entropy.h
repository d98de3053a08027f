// Full directional spectrum of one frequency by the maximum entropy method,
// from the first two pairs of directional Fourier coefficients.
#pragma once

#include <array>

namespace surfscope {

inline constexpr int kFullSpectrumDirs = 90;  // 4-degree columns, 0 .. 356 degrees

using DirectionRow = std::array<float, kFullSpectrumDirs>;

// a1, b1, a2, b2 as the engine stores them (its OutA1 .. OutB2), energy the
// selected spectrum's density at this frequency (m^2/Hz). Column k holds the
// density of direction 4k degrees (m^2/Hz/deg); negative densities become 0.
// direction_from turns the coefficients by half a turn, so that the columns
// are the directions the waves come from. All arithmetic in single-precision
// complex numbers.
void MaxEntropyRow(float a1, float b1, float a2, float b2, float energy, bool direction_from,
                   DirectionRow& out);

}  // namespace surfscope
