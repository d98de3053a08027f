// Directional estimation per frequency: steering terms, the PUV/SUV Fourier
// coefficients and energies, and the coefficients and energies of a
// maximum-likelihood distribution (the estimation itself is in mlm.h).
#pragma once

#include "engine.h"

namespace sw {

// Mean direction (degrees, compass, [0, 360)) and circular spread (degrees)
// of the first Fourier pair; with `from` set the direction is turned by 180
// degrees to the direction the waves come from.
struct DirectionSpread {
  float direction;
  float spread;
};
DirectionSpread direction_and_spread(float a1, float b1, bool from);

// Steering terms P + iQ of every slot and direction at wave grid frequency k,
// from the wave number, the transfer functions and the slot geometry.
void steering_terms(Engine& e, int k);

// PUV and SUV: A1, B1, A2, B2, direction and spread at frequency k from the
// co-spectra of the two horizontal velocities and the elevation-like series.
void fourier_from_velocities(Engine& e, int k);

// PUV and SUV: elevation spectra at frequency k from the velocities (noise
// removed) and from the pressure auto-spectrum, m^2/Hz.
void energy_from_velocities(Engine& e, int k);

// MLM and MLMST: elevation spectra at frequency k from the measured beam
// auto-spectra against the model matrix of the final distribution.
void energy_from_beams(Engine& e, int k);

// MLM and MLMST: coefficients, direction and spread at frequency k from the
// distribution DirDistribution, turned into compass coordinates.
void fourier_from_distribution(Engine& e, int k);

// Ratio of the velocity-derived to an independent elevation estimate at
// frequency k (PUV, SUV, MLMST); 0 where no independent estimate exists.
void check_ratio(Engine& e, int k);

}  // namespace sw
