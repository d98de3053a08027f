// Linear wave theory: wave numbers, transfer functions to surface elevation and
// the phase correction of the pressure coefficients.
#pragma once

#include "engine.h"

namespace sw {

// Floor of the horizontal-velocity and pressure transfer functions, e^-8.
constexpr float kTransferFloor = 0.000335462627903f;

// WaveNumber[i] (rad/m) for every frequency of WaveFreqGrid (i < WaveFreqCount)
// from the dispersion relation with the current U = CurrentAlongWave[i] (m/s) in
// water of depth D = |MeanDepth| (m), by Newton iteration (at most 20 steps,
// relative tolerance 1e-5). A frequency the current blocks (U * f * -2.56... > 1)
// gets 0, ends the list there and lowers KernelFreqCount to its index.
// Without a positive, finite depth or frequency there is no wave: 0.
void wave_numbers(Engine& e);

// Transfer functions at frequency index k: HorizTransfer[s] and VertTransfer[k][s]
// of every slot s at its depth SlotZ[s], and PressureTransfer[k] at the depth
// MeanPressure. The horizontal and pressure values are raised to e^-8; the
// vertical ones are not. A frequency without a wave (k D not positive and
// finite) gets the floor for both floored transfers and 0 vertically. The
// hyperbolic ratios are evaluated so that deep water does not overflow.
void transfer_functions(Engine& e, int k);

// Turns the phase of the pressure slot's coefficients to make up for the lag of
// the pressure sample behind the velocities: 0.17 s at 2 Hz, 0.42 s at any other
// rate. Index j (0 .. N/2-1) is turned by j * SampleRate / N * lag * 2 pi.
// Instruments of kind 1 sample both together and are left alone.
void pressure_phase_shift(Engine& e);

}  // namespace sw
