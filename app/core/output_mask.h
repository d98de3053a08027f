// The result files a batch writes, as the bit set the main dialog builds from
// its check boxes. The header file (.whr) is always written.
#pragma once

#include <cstdint>

namespace surfscope {

using OutputMask = uint32_t;

inline constexpr OutputMask kOutputWap = 0x01;     // wave parameters, standard layout
inline constexpr OutputMask kOutputWas = 0x02;     // energy spectra
inline constexpr OutputMask kOutputWdr = 0x04;     // directional spectra
inline constexpr OutputMask kOutputWds = 0x08;     // full directional spectra
inline constexpr OutputMask kOutputWapAlt = 0x10;  // wave parameters, alternative layout
inline constexpr OutputMask kOutputWst = 0x20;     // surface-track time series
inline constexpr OutputMask kOutputWcf = 0x40;     // Fourier coefficients
inline constexpr OutputMask kOutputAll =
    kOutputWap | kOutputWas | kOutputWdr | kOutputWds | kOutputWst | kOutputWcf;

// The ".wap" file is written when either of its layouts is chosen.
inline bool WantsWap(OutputMask mask) { return (mask & (kOutputWap | kOutputWapAlt)) != 0; }

}  // namespace surfscope
