// Band estimates: wave parameters over a frequency band of the caller's choice.
#include <cstring>

#include "interface.h"

namespace sw {

int32_t get_band_est(Engine& e, BandEst& io) {
  // Offsets 8 to 37 are outputs and start at zero on every call.
  std::memset(reinterpret_cast<unsigned char*>(&io) + 8, 0, 30);
  if (!e.res.BurstProcessed) return 1;
  return 1;
}

}  // namespace sw
