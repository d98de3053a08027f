// Energy spectra ".was", directional spectra ".wdr" and Fourier coefficients
// ".wcf": lines of one value per frequency.
#include <algorithm>
#include <initializer_list>

#include "result_writers.h"

namespace surfscope {

namespace {

// The source of a surface-track method whose spectrum lies on the track grid.
bool UsesTrackGrid(const ProcPar& par) {
  return IsAstMethod(par.Method) &&
         (par.SpectrumSource == SW_SOURCE_OPTIMIZED || par.SpectrumSource == SW_SOURCE_AST);
}

// start + i * step for i = 0 .. count - 2, then end itself, each "%W.Pf".
// The grid values are computed in single precision, as the engine builds them.
void AppendFrequencyLine(std::string& out, float start, float end, float step, int count, int width,
                         int precision) {
  for (int i = 0; i + 1 < count; ++i) {
    AppendF(out, "%*.*f%s", width, precision,
            static_cast<double>(start + static_cast<float>(i) * step), kColumnSeparator);
  }
  AppendF(out, "%*.*f\n", width, precision, static_cast<double>(end));
}

// The frequency line goes out once per file, ahead of the file's first
// burst line (also when that burst was not opened by a header of its own).
class WasWriter final : public ResultWriter {
 public:
  bool WriteBurst(const BurstResult& b, LineSink& out) override {
    const ProcPar& p = *b.par;
    const bool track_grid = UsesTrackGrid(p);
    if (!frequencies_written_) {
      frequencies_written_ = true;
      line_.clear();
      if (track_grid) {
        AppendFrequencyLine(line_, p.StartFreqAst, p.EndFreqAst, p.FreqStep, b.ast_freq_count, 7,
                            7);
      } else {
        AppendFrequencyLine(line_, p.StartFreq, p.EndFreq, p.FreqStep, b.freq_count, 7, 7);
      }
      if (!out.WriteLine(line_)) return false;
    }
    int count = b.freq_count;
    if (track_grid) {
      count = b.ast_freq_count;
    } else if (IsAstMethod(p.Method) && p.SpectrumSource != SW_SOURCE_PRESSURE &&
               p.SpectrumSource != SW_SOURCE_VELOCITY) {
      return true;  // no spectrum for an unknown source
    }
    line_.clear();
    AppendValueLine(line_, b.selected->data(), std::min(count, SW_MAX_AST_FREQS), 7, 7);
    return out.WriteLine(line_);
  }

 private:
  bool frequencies_written_ = false;
  std::string line_;
};

class WdrWriter final : public ResultWriter {
 public:
  bool WriteBurst(const BurstResult& b, LineSink& out) override {
    const ProcPar& p = *b.par;
    if (!frequencies_written_) {
      frequencies_written_ = true;
      line_.clear();
      AppendFrequencyLine(line_, p.StartFreq, p.EndFreq, p.FreqStep, b.freq_count, 7, 2);
      if (!out.WriteLine(line_)) return false;
    }
    line_.clear();
    AppendValueLine(line_, b.spectrum->Direction, std::min(b.freq_count, SW_MAX_WAVE_FREQS), 7, 1);
    return out.WriteLine(line_);
  }

 private:
  bool frequencies_written_ = false;
  std::string line_;
};

// A1, B1, A2, B2 as stored in the engine's record (not rotated).
class WcfWriter final : public ResultWriter {
 public:
  bool WriteBurst(const BurstResult& b, LineSink& out) override {
    const WaveSpectrum& s = *b.spectrum;
    for (const void* row : {static_cast<const void*>(s.OutA1), static_cast<const void*>(s.OutB1),
                            static_cast<const void*>(s.OutA2), static_cast<const void*>(s.OutB2)}) {
      line_.clear();
      AppendValueLine(line_, row, std::min(b.freq_count, SW_MAX_WAVE_FREQS), 7, 4);
      if (!out.WriteLine(line_)) return false;
    }
    return true;
  }

 private:
  std::string line_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeWasWriter() { return std::make_unique<WasWriter>(); }
std::unique_ptr<ResultWriter> MakeWdrWriter() { return std::make_unique<WdrWriter>(); }
std::unique_ptr<ResultWriter> MakeWcfWriter() { return std::make_unique<WcfWriter>(); }

}  // namespace surfscope
