/* The library header must be valid C: this translation unit is compiled as C. */
#include "swellworks.h"

int swellworks_header_c_record_sizes(void) {
    return (int)(sizeof(InstrumentConfig) + sizeof(ProcPar) + sizeof(WaveHeader) + sizeof(WaveSample) +
                 sizeof(AstSeries) + sizeof(WavePar) + sizeof(WaveSpectrum) + sizeof(FullWaveDirSpectrum) +
                 sizeof(MeanBurstCurrent) + sizeof(BandEst));
}
