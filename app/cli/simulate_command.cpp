// surfscope-cli simulate: a synthetic deployment from a known sea state.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "commands.h"
#include "sim/deployment.h"

namespace {

// CLI11 parsing fills these options and run_simulate applies them. The instrument and coordinate
// names stay strings until they are mapped to enums after parsing.
struct SimulateOptions {
  sim::DeploymentSpec spec;
  std::string output;
  std::string instrument = "tervo";
  std::string coordinates = "beam";
  bool unidirectional = false;
  bool swell = false;
  // A second wave system, used only with --swell. Its initial values are the defaults that the
  // --swell-* options show and change.
  sim::WaveSystem swell_system{0.8, 14.0, 3.3, 60.0, 40.0};
};

// The keys are exactly the names the --instrument check allows.
const std::map<std::string, sim::InstrumentFamily> kFamilies{
    {"tervo", sim::InstrumentFamily::Tervo},
    {"corvella", sim::InstrumentFamily::Corvella},
    {"corvella-profiler", sim::InstrumentFamily::CorvellaProfiler},
    {"stilet", sim::InstrumentFamily::Stilet}};

const std::map<std::string, sim::Coordinates> kCoordinates{{"beam", sim::Coordinates::Beam},
                                                           {"xyz", sim::Coordinates::Xyz},
                                                           {"enu", sim::Coordinates::Enu}};

// Registers the options for the first wave system, the optional swell, the water depth, the
// current and the day-by-day drift.
void add_sea_options(CLI::App& cmd, SimulateOptions& o) {
  // The reference into systems.front() is taken at registration, so spec.sea.systems must already
  // hold a system. run_simulate appends the swell only after parsing, so the reference stays valid
  // while the options are filled.
  sim::WaveSystem& w = o.spec.sea.systems.front();
  // capture_default_str makes the help show the field's current value as its default.
  cmd.add_option("--hm0", w.hm0, "significant wave height, m")->capture_default_str();
  cmd.add_option("--tp", w.tp, "peak period, s")->capture_default_str();
  cmd.add_option("--gamma", w.gamma, "JONSWAP peak enhancement factor")->capture_default_str();
  cmd.add_option("--direction", w.direction_toward,
                 "compass bearing the waves travel toward, degrees")
      ->capture_default_str();
  cmd.add_option("--spreading", w.spreading, "s of the cos^2s spreading function")
      ->capture_default_str();
  cmd.add_flag("--unidirectional", o.unidirectional, "waves of one direction only");
  cmd.add_flag("--swell", o.swell, "add a swell system (the --swell-* options)");
  cmd.add_option("--swell-hm0", o.swell_system.hm0, "swell Hm0, m")->capture_default_str();
  cmd.add_option("--swell-tp", o.swell_system.tp, "swell peak period, s")->capture_default_str();
  cmd.add_option("--swell-gamma", o.swell_system.gamma, "swell peak enhancement")
      ->capture_default_str();
  cmd.add_option("--swell-direction", o.swell_system.direction_toward,
                 "bearing the swell travels toward, degrees")
      ->capture_default_str();
  cmd.add_option("--swell-spreading", o.swell_system.spreading, "swell spreading s")
      ->capture_default_str();
  cmd.add_option("--depth", o.spec.sea.depth, "water depth, m")->capture_default_str();
  cmd.add_option("--current-speed", o.spec.sea.current_speed, "mean current, m/s")
      ->capture_default_str();
  cmd.add_option("--current-direction", o.spec.sea.current_toward,
                 "bearing the current flows toward, degrees")
      ->capture_default_str();
  // The drift options capture no default string, so the help does not show the values spec.drift
  // starts with.
  sim::SeaStateDrift& d = o.spec.drift;
  cmd.add_option("--hm0-per-day", d.hm0_per_day, "Hm0 drift, m per day");
  cmd.add_option("--tp-per-day", d.tp_per_day, "peak period drift, s per day");
  cmd.add_option("--direction-per-day", d.direction_per_day, "direction drift, degrees per day");
  cmd.add_option("--storm-period", d.storm_period_days, "storm cycle period, days");
  cmd.add_option("--storm-gain", d.storm_hm0_gain, "Hm0 factor at the storm peak minus one");
}

// The instrument and coordinate names bind to strings that are mapped later. Every other option
// binds straight into spec.instrument, and 0 for --rate or --samples stands for the family's
// default.
void add_instrument_options(CLI::App& cmd, SimulateOptions& o) {
  sim::InstrumentSetup& s = o.spec.instrument;
  cmd.add_option("--instrument", o.instrument, "tervo, corvella, corvella-profiler or stilet")
      ->capture_default_str();
  cmd.add_option("--rate", s.sample_rate_hz, "sample rate, Hz (0: the family's default)");
  cmd.add_option("--samples", s.samples_per_burst, "samples per burst (0: the family's default)");
  cmd.add_option("--coordinates", o.coordinates, "stored velocities: beam, xyz or enu")
      ->capture_default_str();
  cmd.add_option("--head-frequency", s.head_frequency_khz, "head frequency, kHz");
  cmd.add_option("--beam-angle", s.beam_angle_deg, "beam slant from the axis, degrees");
  cmd.add_option("--cell-distance", s.cell_distance_m, "along-beam distance of the wave cell, m");
  cmd.add_option("--cell-size", s.cell_size_m, "wave cell size, m")->capture_default_str();
  cmd.add_option("--mounting-height", s.mounting_height_m, "head height above the bottom, m")
      ->capture_default_str();
  cmd.add_option("--heading", s.heading_deg, "bearing of the instrument X axis, degrees");
  cmd.add_option("--pitch", s.pitch_deg, "pitch, degrees (positive raises X)");
  cmd.add_option("--roll", s.roll_deg, "roll, degrees (positive raises Y)");
  cmd.add_option("--heading-jitter", s.heading_jitter_deg, "heading std from burst to burst");
  cmd.add_option("--tilt-jitter", s.tilt_jitter_deg, "pitch and roll std from burst to burst");
  cmd.add_flag("--fine-velocity", s.fine_velocity_scale, "Stilet: 0.1 mm/s velocity counts");
  cmd.add_option("--velocity-noise", s.velocity_noise, "beam velocity noise, m/s");
  cmd.add_option("--track-noise", s.track_noise, "surface-track noise, m");
  cmd.add_flag("--current-records", s.current_records, "current records between bursts");
  cmd.add_option("--current-interval", s.current_interval_s, "current record interval, s")
      ->capture_default_str();
  cmd.add_option("--cells", s.profile_cells, "cells of a current profile")->capture_default_str();
  cmd.add_option("--name", s.deployment_name, "deployment name (6 characters)")
      ->capture_default_str();
  cmd.add_option("--comments", s.comments, "configuration comments")->capture_default_str();
}

// The fault options bind straight into spec.faults, in the units their help texts give: fractions,
// bytes or metres.
void add_fault_options(CLI::App& cmd, SimulateOptions& o) {
  sim::FaultOptions& f = o.spec.faults;
  cmd.add_option("--bad-checksum-rate", f.bad_checksum_rate, "fraction of damaged records");
  cmd.add_option("--garbage-rate", f.garbage_rate, "fraction of gaps with garbage bytes");
  cmd.add_option("--garbage-max", f.garbage_max_bytes, "longest garbage run, bytes")
      ->capture_default_str();
  cmd.add_option("--cut-last-burst", f.cut_last_burst,
                 "keep this fraction of the last burst and end inside the next record");
  cmd.add_option("--drop-rate", f.drop_rate, "fraction of sample records left out");
  cmd.add_option("--track-dropout-rate", f.track_dropout_rate, "fraction of track zeros");
  cmd.add_option("--track-spike-rate", f.track_spike_rate, "fraction of track spikes");
  cmd.add_option("--track-spike", f.track_spike_m, "track spike size, m")->capture_default_str();
  cmd.add_option("--pressure-spike-rate", f.pressure_spike_rate, "fraction of pressure spikes");
  cmd.add_option("--pressure-spike", f.pressure_spike_m, "pressure spike size, m")
      ->capture_default_str();
}

int run_simulate(SimulateOptions& o) {
  // at() only sees names that the IsMember checks attached in add_simulate_command accepted.
  o.spec.instrument.family = kFamilies.at(o.instrument);
  o.spec.instrument.coordinates = kCoordinates.at(o.coordinates);
  // --unidirectional overrides any --spreading with an infinite value for the first system only.
  // The swell is appended afterwards and keeps its own spreading.
  if (o.unidirectional) o.spec.sea.systems.front().spreading = INFINITY;
  if (o.swell) o.spec.sea.systems.push_back(o.swell_system);
  std::filesystem::path output = o.output;
  // The extension is looked up after the family is set above, so it matches --instrument.
  const char* extension = sim::family_extension(o.spec.instrument.family);
  // The extension is added only when the name has none: "deploy" gets it, while "deploy.bin" is
  // kept as given.
  if (!output.has_extension()) output += extension;
  // Any std::exception from the simulation is reported on standard error and turns into exit
  // status 1.
  try {
    const sim::SimulationResult r = sim::simulate_deployment(o.spec, output);
    // Both written paths come from the simulation result, together with the byte count of the data
    // file.
    std::printf("wrote %s (%llu bytes) and %s\n", r.data_file.string().c_str(),
                static_cast<unsigned long long>(r.bytes), r.truth_file.string().c_str());
    // A missing first or last time prints as "none".
    std::printf("bursts %d, measurements %lld, damaged records %d, first %s, last %s\n", r.bursts,
                static_cast<long long>(r.measurements), r.damaged_records,
                r.first_time.empty() ? "none" : r.first_time.c_str(),
                r.last_time.empty() ? "none" : r.last_time.c_str());
    // On success the paths and summary counts go to standard output; only the failure message goes
    // to standard error.
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "simulate: %s\n", e.what());
    return 1;
  }
}

}  // namespace

void add_simulate_command(CLI::App& app) {
  // The shared options captured by the callback outlive registration, and parsing fills them
  // before run_simulate applies them.
  auto options = std::make_shared<SimulateOptions>();
  CLI::App* cmd = app.add_subcommand(
      "simulate", "write a synthetic data file and its <name>.truth.json from a known sea state");
  cmd->add_option("output", options->output, "data file to write (extension by instrument)")
      ->required();
  cmd->add_option("--start", options->spec.start, "first burst, YYYY-MM-DDTHH:MM:SS")
      ->capture_default_str();
  // The burst count, interval and seed bind straight into spec, and each shows its current value
  // as the default in help.
  cmd->add_option("--bursts", options->spec.bursts, "number of wave bursts")->capture_default_str();
  cmd->add_option("--interval", options->spec.burst_interval_s, "burst interval, s")
      ->capture_default_str();
  cmd->add_option("--seed", options->spec.seed, "random seed (same seed, same file)")
      ->capture_default_str();
  // All three option groups bind into the same SimulateOptions object.
  add_sea_options(*cmd, *options);
  add_instrument_options(*cmd, *options);
  add_fault_options(*cmd, *options);
  // These checks are attached here by name because add_instrument_options created the options.
  // They ensure the at() lookups in run_simulate find every given name.
  cmd->get_option("--instrument")
      ->check(CLI::IsMember({"tervo", "corvella", "corvella-profiler", "stilet"}));
  cmd->get_option("--coordinates")->check(CLI::IsMember({"beam", "xyz", "enu"}));
  cmd->callback([options]() {
    // A nonzero result becomes CLI::RuntimeError, which main returns as the exit status.
    if (const int code = run_simulate(*options); code != 0) throw CLI::RuntimeError(code);
  });
}
