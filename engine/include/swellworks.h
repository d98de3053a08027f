/*
 * swellworks.h - the C interface of the Swellworks wave analysis library.
 *
 * The caller hands the library the instrument configuration and the processing
 * parameters once per data file, then for every wave burst a header and the
 * burst's samples one by one; it asks the library to close, check and process
 * the burst and reads the results back into records it owns. The library keeps
 * no pointer to any record after a call returns. Calls come from one thread.
 *
 * Every record below is laid out byte for byte as it crosses the boundary:
 * packed records have no padding, the others natural 4-byte alignment. All
 * integers are little-endian, all reals IEEE single precision. A value of
 * SW_INVALID (-99999) marks a result that is not available.
 */
#ifndef SWELLWORKS_H
#define SWELLWORKS_H

#include <stddef.h>
#include <stdint.h>

#if defined(SWELLWORKS_BUILDING)
#define SW_API __attribute__((visibility("default")))
#else
#define SW_API
#endif

#ifdef __cplusplus
#define SW_STATIC_ASSERT static_assert
extern "C" {
#else
#define SW_STATIC_ASSERT _Static_assert
#endif

/* Fill value of every unavailable result: float -99999.0 (0xC7C34F80) or int -99999. */
#define SW_INVALID (-99999)
#define SW_INVALID_F (-99999.0f)

/* Processing methods (ProcPar.Method). */
#define SW_METHOD_PUV 1
#define SW_METHOD_SUV 2
#define SW_METHOD_MLM 3
#define SW_METHOD_MLMST 4

/* Spectrum sources (ProcPar.SpectrumSource). */
#define SW_SOURCE_PRESSURE 0
#define SW_SOURCE_VELOCITY 1
#define SW_SOURCE_OPTIMIZED 2
#define SW_SOURCE_AST 3

/* Coordinate systems (InstrumentConfig.CoordinateSystem). */
#define SW_COORD_ENU 0
#define SW_COORD_XYZ 1
#define SW_COORD_BEAM 2

/* Quality flags of one burst (WavePar.ErrorCode). */
#define SW_ERR_LOW_PRESSURE 0x001    /* mean pressure below 1.0 dbar */
#define SW_ERR_FLAT_PRESSURE 0x002   /* mean |pressure| below 0.001 */
#define SW_ERR_LOW_AMPLITUDE 0x004   /* an amplitude of beams 1-3 at or below 17 counts */
#define SW_ERR_STRAIGHT_LINE 0x008   /* pressure energy spectrum fails the straight-line test */
#define SW_ERR_PARAM_RANGE 0x010     /* a spectral wave parameter out of range */
#define SW_ERR_NOT_PROCESSED 0x020   /* burst not processed */
#define SW_ERR_TRACK_STATS 0x040     /* a surface-track height or period out of range */
#define SW_ERR_ALIASING 0x080        /* spatial aliasing at the peak frequency */
#define SW_ERR_RISING_SPECTRUM 0x100 /* pressure energy spectrum never decreasing */
#define SW_ERR_TRACK_RANGE 0x200     /* surface-track window at the range limit */
#define SW_ERR_TRACK_REJECTED 0x400  /* surface track rejected for a track method */
#define SW_ERR_TILT 0x800            /* tilt above 10 degrees */

/* Largest burst and grids the engine holds. */
#define SW_MAX_SAMPLES 2048
#define SW_MAX_TRACK 4096
#define SW_MAX_WAVE_FREQS 200
#define SW_MAX_AST_FREQS 400
#define SW_MAX_DIRS 90

/* InstrumentConfig: 48 bytes, natural alignment; read by SWSetInstrumentConfig. */
typedef struct InstrumentConfig {
    int32_t AveragingCount;      /*  0: count whose root divides the velocity noise */
    int32_t SampleRate;          /*  4: burst sample rate, Hz */
    int32_t SamplesPerBurst;     /*  8: samples per burst */
    float HeadFrequency;         /* 12: acoustic frequency, Hz */
    float BeamAngle;             /* 16: degrees (stored, not used) */
    int32_t InstrumentKind;      /* 20: instrument family code */
    int32_t CoordinateSystem;    /* 24: 0 ENU, 1 XYZ, 2 BEAM */
    int16_t TransformMatrix[9];  /* 28: beam-to-XYZ, row by row, scaled by 4096 */
    int16_t CellSizeRaw;         /* 46: cell size, instrument counts */
} InstrumentConfig;

#pragma pack(push, 1)

/* ProcPar: 57 bytes, packed; read, clamped and written back by SWSetProcPar. */
typedef struct ProcPar {
    int32_t Method;            /*  0: 1 PUV, 2 SUV, 3 MLM, 4 MLMST */
    float StartFreq;           /*  4: first wave grid frequency, Hz */
    float EndFreq;             /*  8: last wave grid frequency, Hz */
    float StartFreqAst;        /* 12: first surface-track grid frequency, Hz */
    float EndFreqAst;          /* 16: last surface-track grid frequency, Hz */
    float FreqStep;            /* 20: step of both grids, Hz */
    float MountingHeight;      /* 24: pressure sensor above the bottom, m */
    float DirectionalOffset;   /* 28: degrees added to the compass heading */
    int32_t CrossSmoothBins;   /* 32: cross-spectra smoothing, FFT bins */
    int32_t AutoSmoothBins;    /* 36: auto-spectra smoothing, FFT bins */
    int32_t SpectrumSource;    /* 40: 0 pressure, 1 velocity, 2 depth optimized, 3 AST */
    int32_t SeriesMask;        /* 44: bit 0 beam 1 ... bit 3 beam 4 */
    int32_t DirCount;          /* 48: direction bins, at most 90 */
    float PressureOffset;      /* 52: added to every pressure sample, dbar */
    uint8_t DirectionFrom;     /* 56: nonzero: directions the waves come from */
} ProcPar;

/* WaveHeader: 39 bytes, packed; read by SWSetWaveHeader. */
typedef struct WaveHeader {
    uint16_t SampleCount;      /*  0: samples in the burst */
    int16_t WaveCellPosRaw;    /*  2: wave cell position, counts */
    float Battery;             /*  4: V (stored, not used) */
    float SoundSpeed;          /*  8: m/s (stored, not used) */
    float Heading;             /* 12: degrees */
    float Pitch;               /* 16: degrees */
    float Roll;                /* 20: degrees */
    float Temperature;         /* 24: degrees Celsius (stored, not used) */
    int16_t WaveCellSizeRaw;   /* 28: wave cell size, counts */
    uint16_t Aux1;             /* 30: stored, not used */
    uint16_t Aux2;             /* 32: stored, not used */
    uint16_t Aux3;             /* 34: stored, not used */
    uint16_t Reserved;         /* 36: not read */
    uint8_t StatusBit0;        /* 38: stored, not used */
} WaveHeader;

/* WaveSample: 33 bytes, packed; read by SWSetWaveSample, which sets Valid to 1. */
typedef struct WaveSample {
    uint8_t Valid;             /*  0: nonzero: a good sample */
    float Pressure;            /*  1: dbar */
    float Ast1;                /*  5: first surface-track distance, m */
    float Vel1;                /*  9: velocity component or beam 1, m/s */
    float Vel2;                /* 13: velocity component or beam 2, m/s */
    float Vel3;                /* 17: velocity component or beam 3, m/s */
    float Fourth;              /* 21: second track distance, m, or beam 4, m/s */
    uint16_t Amp1;             /* 25: amplitude of beam 1, counts */
    uint16_t Amp2;             /* 27: amplitude of beam 2, counts */
    uint16_t Amp3;             /* 29: amplitude of beam 3, counts */
    uint16_t Amp4;             /* 31: amplitude of beam 4 (not read) */
} WaveSample;

/* AstSeries: 16396 bytes, packed; read and written by SWPreProcess. */
typedef struct AstSeries {
    float Values[SW_MAX_TRACK]; /*     0: out: checked surface track, m (2N used) */
    float GivenLevel1;          /* 16384: in: lower level, m, when UseGiven is 1 */
    float GivenLevel2;          /* 16388: in: upper level, m, when UseGiven is 1 */
    uint8_t UseGiven;           /* 16392: in: 1 = use the two levels */
    uint8_t AstOk;              /* 16393: out: track usable after the checks */
    uint8_t SkipAstCheck;       /* 16394: in: 1 = return the track unchecked */
    uint8_t Processed;          /* 16395: out: 1 if the burst was closed and checked */
} AstSeries;

#pragma pack(pop)

/* WavePar: 80 bytes, natural alignment; filled by SWGetWavePar. */
typedef struct WavePar {
    float Tm02;                /*  0: mean period, s */
    float Tp;                  /*  4: peak period, s */
    float DirTp;               /*  8: peak direction, degrees */
    float Spr1;                /* 12: directional spread, degrees */
    float Mdir;                /* 16: mean direction, degrees */
    float UI;                  /* 20: unidirectivity index */
    float Hm0;                 /* 24: significant height, m */
    float H3;                  /* 28: mean 1/3 height (surface track), m */
    float T3;                  /* 32: longest third of periods, track samples */
    float H10;                 /* 36: mean 1/10 height, m */
    float T10;                 /* 40: longest tenth of periods, track samples */
    float Hmax;                /* 44: maximum height, m */
    float Tmax;                /* 48: longest period, track samples */
    float Tz;                  /* 52: mean zero-crossing period, s */
    float MeanPressure;        /* 56: dbar */
    int32_t NoDetects;         /* 60: track samples without a detection */
    int32_t BadDetects;        /* 64: track samples rejected as bad */
    int32_t ErrorCode;         /* 68: quality flags, SW_ERR_* */
    int32_t SpectrumBasis;     /* 72: 0 pressure, 1 velocity, 3 AST */
    float AstMeanDistance;     /* 76: mean surface-track distance, m */
} WavePar;

#pragma pack(push, 1)

/* WaveSpectrum: 8805 bytes, packed; filled by SWGetWaveSpectrum. */
typedef struct WaveSpectrum {
    uint8_t Content;                       /*    0: 11, or 15 with a usable track */
    int32_t FreqCount;                     /*    1: frequencies of the wave grid */
    float PressureEnergy[SW_MAX_WAVE_FREQS]; /*  5: elevation from pressure, m^2/Hz */
    float VelocityEnergy[SW_MAX_WAVE_FREQS]; /* 805: elevation from velocities, m^2/Hz */
    float AstEnergy[SW_MAX_AST_FREQS];     /* 1605: surface-track spectrum, m^2/Hz */
    float Direction[SW_MAX_WAVE_FREQS];    /* 3205: degrees */
    float Spread[SW_MAX_WAVE_FREQS];       /* 4005: degrees */
    float OutA1[SW_MAX_WAVE_FREQS];        /* 4805: first Fourier pair, labelled A1 */
    float OutB1[SW_MAX_WAVE_FREQS];        /* 5605: labelled B1 */
    float OutA2[SW_MAX_WAVE_FREQS];        /* 6405: labelled A2 */
    float OutB2[SW_MAX_WAVE_FREQS];        /* 7205: labelled B2 */
    float Check[SW_MAX_WAVE_FREQS];        /* 8005: check ratio */
} WaveSpectrum;

/* BandEst: 42 bytes, packed; BandStart and BandEnd in, the rest filled by SWGetBandEst. */
typedef struct BandEst {
    float BandStart;           /*  0: in: lower band frequency, Hz */
    float BandEnd;             /*  4: in: upper band frequency, Hz */
    float Hm0;                 /*  8: m */
    float Tm02;                /* 12: s */
    float Tp;                  /* 16: s; 0 when the band has no energy */
    float DirTp;               /* 20: degrees */
    float Mdir;                /* 24: degrees */
    float SprTp;               /* 28: spread at the peak, degrees */
    float Spr;                 /* 32: spread of the band-mean coefficients, degrees */
    uint16_t Reserved;         /* 36: set to 0 */
    int32_t SpectrumBasis;     /* 38: 0 pressure, 1 velocity, 2 surface track */
} BandEst;

#pragma pack(pop)

/* FullWaveDirSpectrum: 72000 bytes; row k for frequency k, DirCount values each. */
typedef struct FullWaveDirSpectrum {
    float Values[SW_MAX_WAVE_FREQS][SW_MAX_DIRS];
} FullWaveDirSpectrum;

/* MeanBurstCurrent: 16 bytes; Selector in, values out. */
typedef struct MeanBurstCurrent {
    int32_t Selector;          /*  0: in: 0 components, 1 speed and direction */
    float Value1;              /*  4: east, m/s; or speed, m/s */
    float Value2;              /*  8: north, m/s; or direction, degrees */
    float Value3;              /* 12: up, m/s; or 0 */
} MeanBurstCurrent;

/* Layout checks: every size and field offset of the boundary records. */
SW_STATIC_ASSERT(sizeof(InstrumentConfig) == 48, "InstrumentConfig size");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, AveragingCount) == 0, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, SampleRate) == 4, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, SamplesPerBurst) == 8, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, HeadFrequency) == 12, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, BeamAngle) == 16, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, InstrumentKind) == 20, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, CoordinateSystem) == 24, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, TransformMatrix) == 28, "InstrumentConfig layout");
SW_STATIC_ASSERT(offsetof(InstrumentConfig, CellSizeRaw) == 46, "InstrumentConfig layout");

SW_STATIC_ASSERT(sizeof(ProcPar) == 57, "ProcPar size");
SW_STATIC_ASSERT(offsetof(ProcPar, Method) == 0, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, StartFreq) == 4, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, EndFreq) == 8, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, StartFreqAst) == 12, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, EndFreqAst) == 16, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, FreqStep) == 20, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, MountingHeight) == 24, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, DirectionalOffset) == 28, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, CrossSmoothBins) == 32, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, AutoSmoothBins) == 36, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, SpectrumSource) == 40, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, SeriesMask) == 44, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, DirCount) == 48, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, PressureOffset) == 52, "ProcPar layout");
SW_STATIC_ASSERT(offsetof(ProcPar, DirectionFrom) == 56, "ProcPar layout");

SW_STATIC_ASSERT(sizeof(WaveHeader) == 39, "WaveHeader size");
SW_STATIC_ASSERT(offsetof(WaveHeader, SampleCount) == 0, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, WaveCellPosRaw) == 2, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Battery) == 4, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, SoundSpeed) == 8, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Heading) == 12, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Pitch) == 16, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Roll) == 20, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Temperature) == 24, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, WaveCellSizeRaw) == 28, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Aux1) == 30, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Aux2) == 32, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Aux3) == 34, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, Reserved) == 36, "WaveHeader layout");
SW_STATIC_ASSERT(offsetof(WaveHeader, StatusBit0) == 38, "WaveHeader layout");

SW_STATIC_ASSERT(sizeof(WaveSample) == 33, "WaveSample size");
SW_STATIC_ASSERT(offsetof(WaveSample, Valid) == 0, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Pressure) == 1, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Ast1) == 5, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Vel1) == 9, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Vel2) == 13, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Vel3) == 17, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Fourth) == 21, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Amp1) == 25, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Amp2) == 27, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Amp3) == 29, "WaveSample layout");
SW_STATIC_ASSERT(offsetof(WaveSample, Amp4) == 31, "WaveSample layout");

SW_STATIC_ASSERT(sizeof(AstSeries) == 16396, "AstSeries size");
SW_STATIC_ASSERT(offsetof(AstSeries, Values) == 0, "AstSeries layout");
SW_STATIC_ASSERT(offsetof(AstSeries, GivenLevel1) == 16384, "AstSeries layout");
SW_STATIC_ASSERT(offsetof(AstSeries, GivenLevel2) == 16388, "AstSeries layout");
SW_STATIC_ASSERT(offsetof(AstSeries, UseGiven) == 16392, "AstSeries layout");
SW_STATIC_ASSERT(offsetof(AstSeries, AstOk) == 16393, "AstSeries layout");
SW_STATIC_ASSERT(offsetof(AstSeries, SkipAstCheck) == 16394, "AstSeries layout");
SW_STATIC_ASSERT(offsetof(AstSeries, Processed) == 16395, "AstSeries layout");

SW_STATIC_ASSERT(sizeof(WavePar) == 80, "WavePar size");
SW_STATIC_ASSERT(offsetof(WavePar, Tm02) == 0, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Tp) == 4, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, DirTp) == 8, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Spr1) == 12, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Mdir) == 16, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, UI) == 20, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Hm0) == 24, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, H3) == 28, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, T3) == 32, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, H10) == 36, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, T10) == 40, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Hmax) == 44, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Tmax) == 48, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, Tz) == 52, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, MeanPressure) == 56, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, NoDetects) == 60, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, BadDetects) == 64, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, ErrorCode) == 68, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, SpectrumBasis) == 72, "WavePar layout");
SW_STATIC_ASSERT(offsetof(WavePar, AstMeanDistance) == 76, "WavePar layout");

SW_STATIC_ASSERT(sizeof(WaveSpectrum) == 8805, "WaveSpectrum size");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, Content) == 0, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, FreqCount) == 1, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, PressureEnergy) == 5, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, VelocityEnergy) == 805, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, AstEnergy) == 1605, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, Direction) == 3205, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, Spread) == 4005, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, OutA1) == 4805, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, OutB1) == 5605, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, OutA2) == 6405, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, OutB2) == 7205, "WaveSpectrum layout");
SW_STATIC_ASSERT(offsetof(WaveSpectrum, Check) == 8005, "WaveSpectrum layout");

SW_STATIC_ASSERT(sizeof(BandEst) == 42, "BandEst size");
SW_STATIC_ASSERT(offsetof(BandEst, BandStart) == 0, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, BandEnd) == 4, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, Hm0) == 8, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, Tm02) == 12, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, Tp) == 16, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, DirTp) == 20, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, Mdir) == 24, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, SprTp) == 28, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, Spr) == 32, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, Reserved) == 36, "BandEst layout");
SW_STATIC_ASSERT(offsetof(BandEst, SpectrumBasis) == 38, "BandEst layout");

SW_STATIC_ASSERT(sizeof(FullWaveDirSpectrum) == 72000, "FullWaveDirSpectrum size");

SW_STATIC_ASSERT(sizeof(MeanBurstCurrent) == 16, "MeanBurstCurrent size");
SW_STATIC_ASSERT(offsetof(MeanBurstCurrent, Selector) == 0, "MeanBurstCurrent layout");
SW_STATIC_ASSERT(offsetof(MeanBurstCurrent, Value1) == 4, "MeanBurstCurrent layout");
SW_STATIC_ASSERT(offsetof(MeanBurstCurrent, Value2) == 8, "MeanBurstCurrent layout");
SW_STATIC_ASSERT(offsetof(MeanBurstCurrent, Value3) == 12, "MeanBurstCurrent layout");

/* Takes the instrument configuration of a data file and derives the cell size.
 * Call first, before SWSetProcPar (the grids depend on the sample rate). Returns 0. */
SW_API int32_t SWSetInstrumentConfig(const InstrumentConfig *config);

/* Takes the processing parameters, clamps them to the sample rate and the engine's
 * limits, builds both frequency grids and writes every clamped field back into the
 * record (bytes 0 to 56 only). Returns 0. */
SW_API int32_t SWSetProcPar(ProcPar *par);

/* Opens a burst: stores the header, derives the wave cell geometry, clamps the sample
 * count to 512, 1024 or 2048 and resets the burst state. Earlier results stay
 * readable until the next processing. Returns 1. */
SW_API int32_t SWSetWaveHeader(const WaveHeader *header);

/* Appends one sample to the open burst (an invalid one repeats the previous sample);
 * samples beyond the burst's count are ignored. Sets sample->Valid to 1. Returns 0. */
SW_API int32_t SWSetWaveSample(WaveSample *sample);

/* Closes the burst (sampleCount = samples the caller passed), fills short tails,
 * removes pressure spikes and trend and, for the track methods, checks the surface
 * track and returns it in ast->Values. Returns 0. */
SW_API int32_t SWPreProcess(int32_t sampleCount, AstSeries *ast);

/* Analyses the closed burst. Returns 1 when a processed burst is available, else 0. */
SW_API int32_t SWProcessReturnInt(void);

/* As SWProcessReturnInt, with a one-byte boolean result. */
SW_API uint8_t SWProcess(void);

/* Fills the wave parameters of the last processed burst (-99999 and ErrorCode 32
 * when none is available). Returns 0. */
SW_API int32_t SWGetWavePar(WavePar *par);

/* Fills the spectra, directions and Fourier coefficients per frequency. Returns 0. */
SW_API int32_t SWGetWaveSpectrum(WaveSpectrum *spectrum);

/* Fills the directional distribution per frequency in compass order. Returns 0. */
SW_API int32_t SWGetFullWaveDirSpectrum(FullWaveDirSpectrum *spectrum);

/* Fills the burst-mean current: Selector 0 components, 1 speed and direction. Returns 0. */
SW_API int32_t SWGetMeanBurstCurrent(MeanBurstCurrent *current);

/* Fills wave parameters over the band BandStart..BandEnd of the last processed burst.
 * Returns 0, or 1 (outputs zero) when no processed burst is available. */
SW_API int32_t SWGetBandEst(BandEst *band);

/* Copies the library version "1.11" into buffer as a fixed-length field of
 * length bytes (zero-filled; no terminator when length <= 4). Returns 0. */
SW_API int32_t SWGetSwellworksVer(char *buffer, int32_t length);

#ifdef __cplusplus
}
#endif

#endif /* SWELLWORKS_H */
