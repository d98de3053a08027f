// Which engine spectrum the .was and .wds files carry, by method and source.
#include <gtest/gtest.h>

#include "proc_par_defaults.h"
#include "selected_spectrum.h"

namespace surfscope {
namespace {

// Which engine array the selected spectrum should equal. kNone means every slot of the output must
// come back as zero.
enum Pick { kNone, kPressure, kVelocity, kTrack };

// One rule row: the processing method and spectrum source go into ProcPar, content goes into
// WaveSpectrum::Content, and mean_pressure is passed straight to SelectSpectrum as the depth for
// the depth-dependent choice.
struct Case {
  const char* name;
  int method;
  int source;
  uint8_t content;
  float mean_pressure;
  Pick expected;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SelectedSpectrumTest : public ::testing::TestWithParam<Case> {};

TEST_P(SelectedSpectrumTest, PicksTheRightSpectrum) {
  const Case& c = GetParam();
  ProcPar par = DefaultProcPar();
  par.Method = c.method;
  par.SpectrumSource = c.source;
  WaveSpectrum s{};
  s.Content = c.content;
  // The three arrays get distinct ramps (1+i, 1000+i, 5000+i). Any output value therefore shows
  // which array it came from, and whether its index was shifted.
  for (int i = 0; i < SW_MAX_WAVE_FREQS; ++i) {
    s.PressureEnergy[i] = 1.0f + i;
    s.VelocityEnergy[i] = 1000.0f + i;
  }
  for (int i = 0; i < SW_MAX_AST_FREQS; ++i) s.AstEnergy[i] = 5000.0f + i;
  SelectedSpectrum out;
  // Pre-filling with -1 proves that SelectSpectrum writes every slot, including the zeros past the
  // chosen count.
  out.fill(-1.0f);
  const int n = 3, n_ast = 250;  // a track grid larger than the wave arrays
  SelectSpectrum(par, s, c.mean_pressure, n, n_ast, out);
  for (int i = 0; i < SW_MAX_AST_FREQS; ++i) {
    float expected = 0.0f;
    // Only the first n (or n_ast) slots hold copied values, and every slot after them must be
    // zero. For kTrack, the check reaches index 249, past the three-entry wave grid.
    if (c.expected == kPressure && i < n) expected = 1.0f + i;
    if (c.expected == kVelocity && i < n) expected = 1000.0f + i;
    if (c.expected == kTrack && i < n_ast) expected = 5000.0f + i;
    ASSERT_EQ(out[i], expected) << "index " << i;
  }
}

// The rows pin the depth split: 20.0 picks pressure and 20.5 or 25.0 picks velocity. An optimized
// SUV source with content 0 still chooses by depth. MLM with source 3, PUV with source 1 and
// method 9 all give zeros. The lambda names each test after Case::name.
INSTANTIATE_TEST_SUITE_P(
    Rules, SelectedSpectrumTest,
    ::testing::Values(Case{"SuvPressure", SW_METHOD_SUV, 0, 11, 10.0f, kPressure},
                      Case{"SuvPressureMissing", SW_METHOD_SUV, 0, 10, 10.0f, kNone},
                      Case{"MlmstVelocity", SW_METHOD_MLMST, 1, 11, 10.0f, kVelocity},
                      Case{"SuvTrack", SW_METHOD_SUV, 3, 15, 10.0f, kTrack},
                      Case{"SuvTrackFailed", SW_METHOD_SUV, 3, 11, 10.0f, kNone},
                      Case{"SuvOptimizedTrack", SW_METHOD_SUV, 2, 15, 25.0f, kTrack},
                      Case{"SuvOptimizedNoTrackDeep", SW_METHOD_SUV, 2, 11, 25.0f, kVelocity},
                      Case{"SuvOptimizedNoTrackAt20", SW_METHOD_SUV, 2, 11, 20.0f, kPressure},
                      Case{"SuvOptimizedNoBitsStillByDepth", SW_METHOD_SUV, 2, 0, 25.0f, kVelocity},
                      Case{"MlmPressure", SW_METHOD_MLM, 0, 11, 10.0f, kPressure},
                      Case{"MlmVelocity", SW_METHOD_MLM, 1, 11, 10.0f, kVelocity},
                      Case{"MlmOptimizedShallow", SW_METHOD_MLM, 2, 11, 20.0f, kPressure},
                      Case{"MlmOptimizedDeep", SW_METHOD_MLM, 2, 11, 20.5f, kVelocity},
                      Case{"MlmTrack", SW_METHOD_MLM, 3, 15, 10.0f, kNone},
                      Case{"PuvPressure", SW_METHOD_PUV, 0, 11, 10.0f, kPressure},
                      Case{"PuvVelocity", SW_METHOD_PUV, 1, 11, 10.0f, kNone},
                      Case{"UnknownMethod", 9, 0, 11, 10.0f, kNone}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace surfscope
