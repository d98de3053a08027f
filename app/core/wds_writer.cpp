// Full directional spectrum ".wds": per burst one line of 90 densities for
// every frequency of the wave grid, no frequency line.
#include <algorithm>

#include "fixed_format.h"
#include "max_entropy.h"
#include "result_writers.h"

namespace surfscope {

namespace {

class WdsWriter final : public ResultWriter {
 public:
  bool WriteBurst(const BurstResult& b, LineSink& out) override {
    const WaveSpectrum& s = *b.spectrum;
    const bool from = b.par->DirectionFrom == 1;
    const int n = std::min(b.freq_count, SW_MAX_WAVE_FREQS);
    DirectionRow row;
    for (int f = 0; f < n; ++f) {
      MaxEntropyRow(s.OutA1[f], s.OutB1[f], s.OutA2[f], s.OutB2[f], (*b.selected)[f], from, row);
      line_.clear();
      AppendValueLine(line_, row.data(), kFullSpectrumDirs, 7, 7);
      if (!out.WriteLine(line_)) return false;
    }
    return true;
  }

 private:
  std::string line_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeWdsWriter() { return std::make_unique<WdsWriter>(); }

}  // namespace surfscope
