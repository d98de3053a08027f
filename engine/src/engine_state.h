// The engine state of the interface and burst preparation: configuration,
// processing parameters with their grids, the open burst and its series, the
// preprocessing outcome and the results the getters read.
#pragma once

#include <cstdint>

#include "engine_limits.h"
#include "swellworks.h"

namespace sw {

// Instrument configuration of the current data file (SWSetInstrumentConfig).
struct ConfigState {
  int32_t AveragingCount;
  int32_t SampleRate;
  int32_t SamplesPerBurst;  // replaced by each header's clamped count
  float HeadFrequency;      // Hz
  float BeamAngle;          // degrees, stored only
  int32_t InstrumentKind;
  int32_t CoordinateSystem;  // 0 ENU, 1 XYZ, 2 BEAM
  int16_t TransformMatrix[9];
  int16_t CellSizeRaw;
  float CellSize;  // derived; feeds the velocity noise level
};

// The clamped processing parameters and the two frequency grids (SWSetProcPar).
struct GridState {
  float WaveFreqGrid[kMaxWaveFreqs];
  int WaveFreqCount;
  float AstFreqGrid[kMaxAstFreqs];
  int AstFreqCount;
};

// The open burst: header values, wave cell geometry, series and counters.
struct BurstState {
  int N;  // BurstSampleCount
  float Battery, SoundSpeed, Heading, Pitch, Roll, Temperature;
  uint16_t Aux1, Aux2, Aux3;
  uint8_t StatusBit0;
  int16_t WaveCellPosRaw, WaveCellSizeRaw;
  float WaveCellSize;      // m
  float WaveCellOffset;    // m
  float WaveCellDistance;  // m, along the beam to the wave cell
  float pressure[kMaxSamples];
  float vel1[kMaxSamples];
  float vel2[kMaxSamples];
  float vel3[kMaxSamples];
  float fourth[kMaxSamples];
  float track[kMaxTrack];
  int SamplesReceived;
  int MissingSamples;
  int ErrorCode;
  bool BurstReady;
};

// Outcome of burst preprocessing and the surface-track checks.
struct PreprocState {
  float MeanPressure;   // dbar
  float MeanDepth;      // m
  float AstSampleRate;  // Hz
  int AstSampleCount;
  bool AstValid;
  int NoDetects;
  int BadDetects;
  int TrackFlagTotal;
  float AstMeanDistance;  // m
  bool GivenLevelsSet;
  float GivenLevelLow;
  float GivenLevelHigh;
  int FlagList[kMaxFlags];
};

// Results of the last processed burst, as the getters report them.
struct ResultState {
  bool BurstProcessed;
  int EffectiveMethod;
  float DirOffsetTotal;  // degrees, [0, 360]
  int ParamSpectrumChoice;
  float Hm0, Tm02, Tp, DirTp, Spr1, Mdir, UI;
  float H3, T3, H10, T10, Hmax, Tmax, Tz;
  float ElevSpecPress[kMaxWaveFreqs];
  float ElevSpecVel[kMaxWaveFreqs];
  float AstSpectrum[kMaxAstFreqs];
  float DirPerFreq[kMaxWaveFreqs];
  float SpreadPerFreq[kMaxWaveFreqs];
  float A1[kMaxWaveFreqs];
  float B1[kMaxWaveFreqs];
  float A2[kMaxWaveFreqs];
  float B2[kMaxWaveFreqs];
  float CheckRatio[kMaxWaveFreqs];
  float FullDirSpectrum[kMaxWaveFreqs][kMaxDirs];
  float MeanCurrent[3];    // east, north, up, m/s
  float CurrentSpeed;      // m/s
  float CurrentDirection;  // radians, [0, 2 pi)
};

}  // namespace sw
