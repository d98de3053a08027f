// Series preparation: turns the burst's velocities into the frame the method
// works in and fills the series slots with packed Fourier coefficients.
#pragma once

#include "engine.h"

namespace sw {

// Once per burst, after DirOffsetTotal is settled and before the spectra.
// Reads EffectiveMethod, SeriesMask, CoordinateSystem, TransformMatrix, the
// header's Pitch and Roll, WaveCellDistance and MeanPressure; fills the slots
// (coefficients, SlotType, direction cosines, positions), SlotCount,
// VelocitySlotCount, MlmSlotCount, TrackSlot, TrackScale, the head geometry
// and MeanCurrent (m/s).
//  - PUV, SUV: velocities turned to east, north, up with H * P * T (beam data),
//    H * P (instrument axes) or as recorded (earth); MeanCurrent is their mean.
//  - MLM, MLMST: earth data turned back into beam velocities with the inverse of
//    G = O * P * T (DirOffsetTotal then becomes DirectionalOffset alone, the
//    heading being in the data); other data as recorded; MeanCurrent = G times
//    the beam means.
// Slots in SeriesMask order (bits 0 to 2: velocity series 1 to 3; bit 3: the
// fourth series, MLM only), then for SUV and MLMST the surface-track slot
// (its coefficients are left zero: transform_track fills them), then the
// pressure slot last. The burst series are not changed: rotated velocities go
// to work storage, so processing a burst twice gives the same result.
void prepare_series(Engine& e);

}  // namespace sw
