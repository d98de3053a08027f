// Opening a burst from its header and taking its samples one by one.
#include <cmath>

#include "interface.h"

namespace sw {

namespace {

// Burst sample counts are cut down to the power of two the analysis uses.
int clamp_sample_count(int n) {
  if (n > 2048) return 2048;
  if (n > 1024 && n < 2048) return 1024;
  if (n > 512 && n < 1024) return 512;
  return n;
}

// Wave cell size and offset along the beam, m, from the header's raw counts.
void derive_wave_cell(Engine& e, const WaveHeader& h) {
  const int kind = e.cfg.InstrumentKind;
  const double head = e.cfg.HeadFrequency;
  double size;
  if (kind == 1) {
    size = std::floor(h.WaveCellSizeRaw * 0.15625 * 100.0) * 0.01 * 3.90625e-05;
  } else {
    const double k = 750.0 / (head * 0.01568627450980392);  // 0.0156... is 4/255
    size = std::floor(k * h.WaveCellSizeRaw * 100.0) * 3.90625e-05;
  }
  e.burst.WaveCellSize = static_cast<float>(size);
  double x;
  if (kind == 1 || kind == 3) {
    x = static_cast<double>(e.burst.WaveCellSize) * 100.0;
  } else {
    x = std::floor(750.0 / (head * 0.0625) * e.cfg.CellSizeRaw * 100.0);
  }
  e.burst.WaveCellOffset =
      static_cast<float>(std::floor(h.WaveCellPosRaw * 2.288818359375 - x) * 0.01);
  e.burst.WaveCellDistance = e.burst.WaveCellSize + e.burst.WaveCellOffset;
}

}  // namespace

void set_wave_header(Engine& e, const WaveHeader& h) {
  BurstState& b = e.burst;
  b.Battery = h.Battery;
  b.SoundSpeed = h.SoundSpeed;
  b.Heading = h.Heading;
  b.Pitch = h.Pitch;
  b.Roll = h.Roll;
  b.Temperature = h.Temperature;
  b.Aux1 = h.Aux1;
  b.Aux2 = h.Aux2;
  b.Aux3 = h.Aux3;
  b.StatusBit0 = h.StatusBit0;
  b.WaveCellPosRaw = h.WaveCellPosRaw;
  b.WaveCellSizeRaw = h.WaveCellSizeRaw;
  derive_wave_cell(e, h);
  b.N = clamp_sample_count(h.SampleCount);
  e.cfg.SamplesPerBurst = b.N;
  b.BurstReady = false;
  b.SamplesReceived = 0;
  b.MissingSamples = 0;
  b.ErrorCode = 0;
}

void set_wave_sample(Engine& e, WaveSample& s) {
  BurstState& b = e.burst;
  const int i = b.SamplesReceived;
  // Beyond the burst (or before it, after a nonsense count): ignored, not counted.
  if (i < 0 || i >= b.N || i >= kMaxSamples) return;
  if (s.Valid) {
    b.pressure[i] = e.par.PressureOffset + s.Pressure;
    b.vel1[i] = s.Vel1;
    b.vel2[i] = s.Vel2;
    b.vel3[i] = s.Vel3;
    b.fourth[i] = s.Fourth;
    b.track[2 * i] = s.Ast1;
    b.track[2 * i + 1] = s.Fourth;
  } else {
    // A damaged sample repeats the previous one (zeros at the start).
    const bool first = i == 0;
    b.pressure[i] = first ? 0.0f : b.pressure[i - 1];
    b.vel1[i] = first ? 0.0f : b.vel1[i - 1];
    b.vel2[i] = first ? 0.0f : b.vel2[i - 1];
    b.vel3[i] = first ? 0.0f : b.vel3[i - 1];
    b.fourth[i] = first ? 0.0f : b.fourth[i - 1];
    b.track[2 * i] = first ? 0.0f : b.track[2 * i - 2];
    b.track[2 * i + 1] = first ? 0.0f : b.track[2 * i - 1];
    b.MissingSamples += 1;
  }
  s.Valid = 1;
  b.SamplesReceived = i + 1;
  if (s.Amp1 <= 17 || s.Amp2 <= 17 || s.Amp3 <= 17) b.ErrorCode |= SW_ERR_LOW_AMPLITUDE;
}

}  // namespace sw
