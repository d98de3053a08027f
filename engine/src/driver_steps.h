// Steps of the processing driver and the quality checks that fill ErrorCode.
#pragma once

#include "engine.h"

namespace sw {

// Clears the burst's results, settles the method and the iteration settings.
void init_burst(Engine& e);

// The analysis of the burst in its fixed order (needs init_burst first).
void run_analysis(Engine& e);

// Zeroes the per-frequency results before the frequency loop.
void clear_frequency_results(Engine& e);

// Velocity noise level, m/s, from the averaging count and the cell size; 0
// when the configuration gives none.
float velocity_noise(const Engine& e);

// Quality checks; each sets its ErrorCode bit (thresholds exact).
void check_low_pressure(Engine& e);      // 0x001: mean pressure below 1 dbar
void check_straight_line(Engine& e);     // 0x008: cumulative pressure spectrum a straight line
void check_parameter_ranges(Engine& e);  // 0x010: a spectral parameter out of range
void check_tilt(Engine& e);              // 0x800: tilt above 10 degrees
void check_track_statistics(Engine& e);  // 0x040: track heights or periods out of range
void check_track_range(Engine& e);       // 0x200: track window at the range limit
void check_rising_spectrum(Engine& e);   // 0x100: pressure spectrum never decreasing
void check_flat_pressure(Engine& e);     // 0x002: no pressure signal

}  // namespace sw
