// Physical validation: simulated deployments of every family and method go
// through the batch driver and the engine, and the wave results must give the
// simulated sea back. Prints the table of truth and result per method and case.
#if __has_include("sim/deployment.h")

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch_driver.h"
#include "driver_fixture.h"
#include "proc_par_defaults.h"
#include "sim/deployment.h"

namespace surfscope {
namespace {

using namespace surfscope::testing;
namespace fs = std::filesystem;

// The library behind the batch driver, recording each burst's wave parameters
// and current; optionally telling the engine another method than the file's
// (PUV on a profiler file, which the driver itself turns into MLMST).
class RecordingEngine final : public WaveEngine {
 public:
  explicit RecordingEngine(int forced_method) : forced_(forced_method) {}
  void SetInstrumentConfig(const InstrumentConfig& c) override { lib_.SetInstrumentConfig(c); }
  void SetProcPar(ProcPar& par) override {
    if (forced_ != 0) {
      par.Method = forced_;
      if (forced_ == SW_METHOD_PUV) par.SpectrumSource = SW_SOURCE_PRESSURE;
    }
    lib_.SetProcPar(par);
  }
  void SetWaveHeader(const WaveHeader& h) override { lib_.SetWaveHeader(h); }
  void SetWaveSample(WaveSample& s) override { lib_.SetWaveSample(s); }
  void PreProcess(int32_t n, AstSeries& t) override { lib_.PreProcess(n, t); }
  int32_t ProcessReturnInt() override { return lib_.ProcessReturnInt(); }
  void GetWavePar(WavePar& par) override {
    lib_.GetWavePar(par);
    waves.push_back(par);
  }
  void GetWaveSpectrum(WaveSpectrum& s) override { lib_.GetWaveSpectrum(s); }
  void GetMeanBurstCurrent(MeanBurstCurrent& c) override {
    lib_.GetMeanBurstCurrent(c);
    currents.push_back(c);
  }
  int32_t GetBandEst(BandEst& b) override {
    const int32_t status = lib_.GetBandEst(b);
    bands.push_back(b);
    return status;
  }
  std::string Version() override { return lib_.Version(); }

  std::vector<WavePar> waves;
  std::vector<MeanBurstCurrent> currents;
  std::vector<BandEst> bands;

 private:
  WaveEngine& lib_ = SwellworksEngine();
  int forced_;
};

struct Instrument {
  const char* name;
  sim::InstrumentFamily family;
  sim::Coordinates coordinates;
  int method;  // as chosen by the user; PUV on a Tervo is told to the engine directly
  // Bursts of 512 s (the Stilet at 4 Hz and the Profiler at 2 Hz, 1024 and
  // 2048 samples): the spectra average 2 x 8 bins of 1/512 Hz, 0.031 Hz, and
  // the pressure-derived spectrum divides that average by the transfer at the
  // grid frequency. Where the transfer falls steeply (a 6 s sea in 15 m) this
  // smoothing raises or lowers Hm0 by up to about 10 %.
  double hm0_tolerance = 0.05;
};

struct Sea {
  const char* name;
  std::vector<sim::WaveSystem> systems;
  double current_speed = 0.0, current_toward = 0.0;
  bool narrow = false;   // directions within 5 degrees
  bool bimodal = false;  // the mean direction lies between the systems
};

// Truth and result of one deployment, averaged over its bursts.
struct Row {
  double hm0 = 0, tp = 0, dir_tp = 0, mdir = 0, spr1 = 0;
};

double circular_spread(double s) { return std::sqrt(2.0 / (s + 1.0)) * 180.0 / M_PI; }

double angle_diff(double a, double b) { return std::remainder(a - b, 360.0); }

// Mean of angles in degrees.
double mean_angle(const std::vector<double>& a) {
  double x = 0, y = 0;
  for (double v : a) {
    x += std::cos(v * M_PI / 180.0);
    y += std::sin(v * M_PI / 180.0);
  }
  const double m = std::atan2(y, x) * 180.0 / M_PI;
  return m < 0 ? m + 360.0 : m;
}

const sim::WaveSystem& dominant(const std::vector<sim::WaveSystem>& systems) {
  const sim::WaveSystem* best = &systems[0];
  for (const auto& s : systems)
    if (s.hm0 * s.hm0 * s.tp > best->hm0 * best->hm0 * best->tp) best = &s;
  return *best;
}

struct Outcome {
  Row truth, result;
  double band_hm0_error = 0;  // largest |band Hm0 - Hm0| / Hm0 of a burst
  double band_mdir = 0;       // mean direction of the band estimates
  double current_speed = 0, current_dir = 0;
  int bursts = 0;
  int error_bits = 0;
};

constexpr int kBursts = 3;
constexpr double kHeading = 35.0, kPitch = 3.0, kRoll = -2.0;

Outcome run_case(const Instrument& ins, const Sea& sea, const std::string& tag) {
  const fs::path dir = FreshDir("validation_" + tag);
  sim::DeploymentSpec spec;
  spec.bursts = kBursts;
  spec.seed = 11;
  spec.sea.systems = sea.systems;
  spec.sea.depth = 15.0;
  spec.sea.current_speed = sea.current_speed;
  spec.sea.current_toward = sea.current_toward;
  spec.instrument.family = ins.family;
  spec.instrument.coordinates = ins.coordinates;
  spec.instrument.heading_deg = kHeading;
  spec.instrument.pitch_deg = kPitch;
  spec.instrument.roll_deg = kRoll;
  spec.instrument.velocity_noise = 0.005;
  spec.instrument.track_noise = 0.01;
  const fs::path data = dir / (std::string("sea") + sim::family_extension(ins.family));
  sim::simulate_deployment(spec, data);
  std::ifstream truth_in(sim::truth_path_for(data));
  const nlohmann::json truth = nlohmann::json::parse(truth_in);

  RecordingMessenger messenger;
  datafiles::DataFileReader reader;
  EXPECT_TRUE(reader.open(data.string(), {}, &messenger));
  ProcPar par = DefaultProcPar();
  const bool tervo = ins.family == sim::InstrumentFamily::Tervo;
  if (tervo && ins.method != SW_METHOD_PUV) ChooseMethod(par, ins.method);
  RecordingEngine engine(tervo && ins.method == SW_METHOD_PUV ? SW_METHOD_PUV : 0);
  ProcessRequest request;
  request.outputs = kOutputWap;
  request.time_locale = "C";
  const FileOutcome out = ProcessDataFile(reader, par, request, messenger, engine);
  reader.close();
  EXPECT_EQ(out.result, 1);

  Outcome o;
  const sim::WaveSystem& main_system = dominant(sea.systems);
  std::vector<double> t_mdir, r_mdir, r_dirtp, band_mdir;
  const bool from = par.DirectionFrom != 0;
  for (size_t b = 0; b < engine.waves.size() && b < truth["bursts"].size(); ++b) {
    const auto& tb = truth["bursts"][b]["realised"];
    const WavePar& w = engine.waves[b];
    o.truth.hm0 += tb["hm0"].get<double>();
    o.truth.tp += 1.0 / main_system.tp;
    t_mdir.push_back(tb[from ? "direction_from" : "direction_toward"].get<double>());
    o.result.hm0 += w.Hm0;
    o.result.tp += 1.0 / w.Tp;
    r_dirtp.push_back(w.DirTp);
    r_mdir.push_back(w.Mdir);
    o.result.spr1 += w.Spr1;
    o.error_bits |= w.ErrorCode;
    const BandEst& band = engine.bands[b];
    const float band_hm0 = band.Hm0;
    o.band_hm0_error =
        std::max(o.band_hm0_error, std::fabs(static_cast<double>(band_hm0) - w.Hm0) / w.Hm0);
    band_mdir.push_back(band.Mdir);
    o.current_speed += engine.currents[b].Value1;
    o.current_dir += engine.currents[b].Value2;
    ++o.bursts;
  }
  if (o.bursts == 0) return o;
  const double n = o.bursts;
  o.truth.hm0 /= n;
  o.truth.tp = n / o.truth.tp;  // mean peak frequency as a period
  o.truth.dir_tp = std::fmod(main_system.direction_toward + (from ? 180.0 : 0.0), 360.0);
  o.truth.mdir = mean_angle(t_mdir);
  o.truth.spr1 = circular_spread(main_system.spreading);
  o.result.hm0 /= n;
  o.result.tp = n / o.result.tp;
  o.result.dir_tp = mean_angle(r_dirtp);
  o.result.mdir = mean_angle(r_mdir);
  o.band_mdir = mean_angle(band_mdir);
  o.result.spr1 /= n;
  o.current_speed /= n;
  o.current_dir /= n;
  return o;
}

std::vector<Sea> seas() {
  sim::WaveSystem swell{1.2, 12.0, 3.3, 250.0, 40.0};
  sim::WaveSystem wind{1.5, 6.0, 3.3, 120.0, 5.0};
  sim::WaveSystem bi_swell{1.2, 13.0, 3.3, 200.0, 30.0};
  sim::WaveSystem bi_wind{0.8, 5.0, 3.3, 300.0, 6.0};
  return {
      {"narrow swell", {swell}, 0.0, 0.0, true, false},
      {"short-crested wind sea", {wind}},
      {"bimodal: swell + wind sea", {bi_swell, bi_wind}, 0.0, 0.0, false, true},
      {"swell on a 0.4 m/s current", {swell}, 0.4, 30.0, true, false},
  };
}

std::vector<Instrument> instruments() {
  using F = sim::InstrumentFamily;
  using C = sim::Coordinates;
  return {
      {"Corvella PUV (xyz)", F::Corvella, C::Xyz, SW_METHOD_PUV},
      {"Stilet PUV (beam)", F::Stilet, C::Beam, SW_METHOD_PUV, 0.10},
      {"Corvella Profiler PUV (beam)", F::CorvellaProfiler, C::Beam, SW_METHOD_PUV, 0.10},
      {"Tervo PUV (beam)", F::Tervo, C::Beam, SW_METHOD_PUV},
      {"Tervo PUV (enu)", F::Tervo, C::Enu, SW_METHOD_PUV},
      {"Tervo SUV (beam)", F::Tervo, C::Beam, SW_METHOD_SUV},
      {"Tervo SUV (enu)", F::Tervo, C::Enu, SW_METHOD_SUV},
      {"Tervo MLM (beam)", F::Tervo, C::Beam, SW_METHOD_MLM},
      {"Tervo MLM (enu)", F::Tervo, C::Enu, SW_METHOD_MLM},
      {"Tervo MLMST (beam)", F::Tervo, C::Beam, SW_METHOD_MLMST},
      {"Tervo MLMST (enu)", F::Tervo, C::Enu, SW_METHOD_MLMST},
  };
}

TEST(PhysicalValidation, EveryMethodGivesTheSimulatedSeaBack) {
  std::printf(
      "| instrument, method | sea | Hm0 truth/result | Tp | DirTp | Mdir | Spr1 | flags |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  int tag = 0;
  for (const Instrument& ins : instruments()) {
    for (const Sea& sea : seas()) {
      SCOPED_TRACE(std::string(ins.name) + ", " + sea.name);
      const Outcome o = run_case(ins, sea, std::to_string(tag++));
      ASSERT_EQ(o.bursts, kBursts);
      const Row& t = o.truth;
      const Row& r = o.result;
      const char* mark = "";
      std::printf(
          "| %s | %s | %.2f / %.2f | %.1f / %.1f | %.0f / %.0f%s | %.0f / %.0f%s | %.0f / %.0f%s | "
          "0x%03x |\n",
          ins.name, sea.name, t.hm0, r.hm0, t.tp, r.tp, t.dir_tp, r.dir_tp, mark, t.mdir, r.mdir,
          mark, t.spr1, r.spr1, mark, o.error_bits);
      if (sea.current_speed > 0) {
        std::printf("|  | current speed, direction | %.2f / %.2f m/s | | %.0f / %.0f | | | |\n",
                    sea.current_speed, o.current_speed, sea.current_toward, o.current_dir);
      }
      EXPECT_EQ(o.error_bits, 0);
      EXPECT_NEAR(r.hm0, t.hm0, ins.hm0_tolerance * t.hm0) << "Hm0";
      // The driver's band of 0.02 to 0.99 Hz covers the grid but for its
      // points at and above 0.99 Hz, which hold next to no energy.
      EXPECT_LT(o.band_hm0_error, 1e-3) << "band Hm0";
      // The peak within one step of the frequency grid.
      EXPECT_NEAR(1.0 / r.tp, 1.0 / t.tp, 0.0101) << "Tp";
      {
        const double dir_tol = sea.narrow ? 5.0 : 10.0;
        EXPECT_NEAR(angle_diff(r.dir_tp, t.dir_tp), 0.0, dir_tol) << "DirTp";
        // The mean of a bimodal sea depends on how each method weighs the systems.
        if (!sea.bimodal) {
          EXPECT_NEAR(angle_diff(r.mdir, t.mdir), 0.0, dir_tol) << "Mdir";
          EXPECT_NEAR(angle_diff(o.band_mdir, t.mdir), 0.0, dir_tol) << "band Mdir";
        }
        // A burst realises few components near the peak: their spread scatters.
        EXPECT_NEAR(r.spr1, t.spr1, 10.0) << "Spr1";
      }
      if (sea.current_speed > 0) {
        EXPECT_NEAR(o.current_speed, sea.current_speed, 0.02) << "current speed";
        EXPECT_NEAR(angle_diff(o.current_dir, sea.current_toward), 0.0, 3.0) << "current direction";
      }
    }
  }
}

}  // namespace
}  // namespace surfscope

#endif  // the simulator is linked
