/*
 * Turns the raw configuration words of a ConfigSet into the lengths, cell sizes and measurement
 * load they imply, then clamps the intervals per instrument kind. load runs load_inputs, derive
 * and adjust in that order. The public formulas read kind_ and frequency_, so they give meaningful
 * values only after load_inputs has set both. adjust relies on the sampling_rate_ and
 * measurement_load_ that derive leaves behind.
 */
#include "instrument_model.h"

#include <algorithm>
#include <cmath>

#include "rounding.h"

namespace datafiles {

namespace {

// Metres of slant range per timing count of the transmit and receive windows.
constexpr double kRangePerCount = 2.2888184;
constexpr double kFourOver255 = 0.01568627450980392;
constexpr double kStiletPulsePerCount = 0.2;
constexpr double kStiletReceivePerCount = 0.15625;
constexpr double kFerrunReceiveLow = 22.20625;  // heads below 210 kHz
constexpr double kFerrunReceiveHigh = 9.075;
constexpr double kFerrunCellLow = 0.2220625;
constexpr double kFerrunCellHigh = 0.09075;
// Ferrun heads below this frequency in Hz use the low receive and cell factors; exactly 210000 Hz
// and above use the high ones.
constexpr double kFerrunFrequencySplit = 210000.0;
constexpr double kCos25 = 0.9063077870366499;  // cos(0.4363323129985824)

// a / b, or 0 when b is 0 (a head frequency or interval of 0 in a damaged or
// empty configuration).
double ratio(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// Bytes per ping of a Stilet measurement by velocity range index.
int stilet_ping_cost(int range_index) {
  if (range_index <= 2) return 16;
  if (range_index <= 4) return 26;
  if (range_index == 5) return 36;
  return 140;
}

bool is_profiler_or_tervo(InstrumentKind kind) {
  return kind == InstrumentKind::CorvellaProfiler || kind == InstrumentKind::Tervo;
}

}  // namespace

// Bounds are tried in ascending order, so the first one the code does not exceed decides: 25 gives
// 2, a negative code gives 0, and codes above 2000 fall back to 4.
int velocity_range_index(std::int16_t code) {
  if (code <= 12) return 0;
  if (code <= 20) return 1;
  if (code <= 30) return 2;
  if (code <= 50) return 3;
  if (code <= 130) return 4;
  if (code <= 300) return 5;
  if (code <= 2000) return 6;
  return 4;
}

// Example: 100 becomes 9063.08 after the factors, rounds to 9063 and returns 90.63.
double vertical(double value) { return round_half_away(kCos25 * value * 100.0) * 0.01; }

// Example for a profiler at 1000000 Hz with t1 = 10: 10 x 100 x 750 = 750000, divided by 62500,
// gives 12. A frequency of 0 gives 0 through ratio.
double InstrumentModel::transmit_pulse_length(double t1) const {
  switch (kind_) {
    case InstrumentKind::Stilet:
      return std::floor(t1 * kStiletPulsePerCount * 100.0) * 0.01;
    case InstrumentKind::Ferrun:
      return std::floor(t1 * kRangePerCount);
    default:
      return std::floor(ratio(t1 * 100.0 * 750.0, frequency_ * 0.0625));
  }
}

// Blanking is the t2 window less the transmit pulse of the same kind. Example for a Ferrun with t1
// = 10 and t2 = 20: 45.776 less 22 is 23.776, floored to 23. A pulse longer than the window gives
// a negative value.
double InstrumentModel::blanking(double t1, double t2) const {
  const double x = t2 * kRangePerCount - transmit_pulse_length(t1);
  return kind_ == InstrumentKind::Stilet ? std::floor(x * 100.0) * 0.01 : std::floor(x);
}

double InstrumentModel::receive_length(double t3) const {
  switch (kind_) {
    case InstrumentKind::Stilet:
      return std::floor(t3 * kStiletReceivePerCount * 100.0) * 0.01;
    case InstrumentKind::Ferrun:
      return std::floor(
          t3 * (frequency_ < kFerrunFrequencySplit ? kFerrunReceiveLow : kFerrunReceiveHigh));
    default:
      return std::floor(ratio(t3 * 100.0 * 750.0, frequency_ * kFourOver255));
  }
}

// Example: t4 = 100 gives 228.88184, kept as 228.88 for a Stilet and 228 for the others.
double InstrumentModel::distance_between_pings(double t4) const {
  const double x = t4 * kRangePerCount;
  return kind_ == InstrumentKind::Stilet ? std::floor(x * 100.0) * 0.01 : std::floor(x);
}

// The code counts 1/256 steps. Lumex truncates the common formula to 0.01. Ferrun swaps in its
// split factor and then rounds half away like the others. Example at 1000000 Hz with code 256: e =
// 0.0478125, and 4.78 rounds to 5, giving 0.05 m.
double InstrumentModel::cell_size_from_code(double code) const {
  const double d = code / 256.0;
  double e = ratio(d * 750.0, frequency_ * kFourOver255);
  if (kind_ == InstrumentKind::Lumex) return std::floor(e * 100.0) * 0.01;
  if (kind_ == InstrumentKind::Ferrun) {
    e = d * (frequency_ < kFerrunFrequencySplit ? kFerrunCellLow : kFerrunCellHigh);
  }
  return round_half_away(e * 100.0) * 0.01;
}

ModelNotes InstrumentModel::load(const ConfigSet& config) {
  load_inputs(config);
  derive();
  return adjust();
}

void InstrumentModel::load_inputs(const ConfigSet& c) {
  kind_ = c.kind();
  frequency_ = c.head_frequency_hz();
  // This replaces the Hz value just read, so a 200 kHz head enters every formula as 190000 Hz.
  if (c.head_frequency_khz() == 200) frequency_ = 190000.0;
  for (int n = 1; n <= 5; ++n) timing_[n - 1] = c.timing(n);
  wave_timing_[0] = c.wave_timing(1);
  wave_timing_[1] = c.wave_timing(2);
  wave_cell_size_code_ = c.wave_cell_size_code();
  pings_ = c.pings();
  beams_ = c.beams();
  cells_ = c.cells();
  cell_size_code_ = c.cell_size_code();
  measurement_interval_ = c.measurement_interval();
  average_interval_ = c.average_interval();
  compass_update_rate_ = c.compass_update_rate();
  coordinate_system_ = c.coordinate_system();
  power_level_ = c.power_level();
  sound_speed_user_ = c.sound_speed_user_specified();
  user_sound_speed_ = c.user_sound_speed();
  salinity_ = c.salinity_ppt();
  diagnostics_enabled_ = c.diagnostics_enabled();
  diagnostics_interval_ = c.diagnostics_interval();
  diagnostics_samples_ = c.diagnostics_samples();
  diagnostics_beams_ = c.diagnostics_beams();
  diagnostics_pings_ = c.diagnostics_pings();
  wrap_mode_ = c.wrap_mode_on();
  analog1_ = c.analog_input_mode(1);
  analog2_ = c.analog_input_mode(2);
  power_output_ = c.mode_bit(mode_bit::kPowerOutput);
  corvella_4hz_ = c.corvella_4hz();
  serial_ct_ = kind_ == InstrumentKind::Corvella && c.mode_bit(mode_bit::kSerialCt);
  velocity_range_code_ = c.velocity_range_code();
  velocity_range_index_ = datafiles::velocity_range_index(velocity_range_code_);
  samples_per_burst_ = c.samples_per_burst();
  system39_ = c.user_u16(user_field::kSystem39);
  wave_enabled_ = c.diagnostics_enabled();
  wave_sampling_rate_ = c.wave_sampling_rate_hz();
  wave_samples_ = c.wave_samples();
  wave_power_level_ = c.wave_power_level();
  wave_cell_position_ = c.wave_cell_position();
  dynamic_percent_ = c.dynamic_cell_position_percent();
  wave_enu_ = c.wave_velocities_enu();
  stage_enabled_ = c.mode_bit(mode_bit::kStage);
  stage_power_level_ = c.stage_power_level();
  stage_offset_ = c.stage_offset_m();
}

void InstrumentModel::derive() {
  transmit_pulse_length_ = transmit_pulse_length(timing_[0]);
  blanking_ = blanking(timing_[0], timing_[1]);
  receive_length_ = receive_length(timing_[2]);
  distance_between_pings_ = distance_between_pings(timing_[3]);
  cell_size_ = cell_size_from_code(cell_size_code_);
  wave_cell_size_ = cell_size_from_code(wave_cell_size_code_);
  wave_blanking_ = is_profiler_or_tervo(kind_) ? blanking(wave_timing_[0], wave_timing_[1]) : 0.0;
  if (kind_ == InstrumentKind::Tervo) wave_power_level_ = 0;             // always HIGH
  if (kind_ == InstrumentKind::CorvellaProfiler) wave_power_level_ = 3;  // always LOW
  // These are zeroed on every derive, so kinds other than Stilet report 0 even after a model is
  // reloaded.
  sampling_rate_ = 0;
  sampling_volume_ = 0;
  if (kind_ == InstrumentKind::Stilet) derive_stilet();
  measurement_load_ = derive_load();
}

void InstrumentModel::derive_stilet() {
  // Example: an average interval of 16 gives 32 Hz. An interval of 0 gives 0, which makes adjust
  // skip the Stilet load floor.
  sampling_rate_ = ratio(512.0, average_interval_);
  sampling_volume_ = receive_length(timing_[2]) + transmit_pulse_length(timing_[0]);
}

// q is pings x beams x 100 / 3, divided by a factor chosen per kind and frequency. Frequencies are
// compared exactly, so only 600000 or 2000000 Hz take those branches. Example: a Corvella without
// 4 Hz mode, with 23 pings and 3 beams, gives q = 2300 and a load of 100.
std::int32_t InstrumentModel::derive_load() const {
  const double p = pings_;
  const double n = beams_;
  const double q = p * n * 100.0 / 3.0;
  double load = 0;
  switch (kind_) {
    case InstrumentKind::Corvella:
      load = corvella_4hz_ ? q / 6.0 : q / 23.0;
      break;
    case InstrumentKind::CorvellaProfiler:
    case InstrumentKind::Tervo:
      if (frequency_ == 600000.0)
        load = q * 0.25;
      else if (frequency_ == 2000000.0)
        load = q / 23.0;
      else
        load = q * 0.125;
      break;
    case InstrumentKind::Lumex:
      load = frequency_ == 2000000.0 ? p * n * 50.0 / 24.0 : p * n * 50.0 * 0.125;
      break;
    case InstrumentKind::Ferrun:
      load = frequency_ < kFerrunFrequencySplit ? p * 50.0 : p * 16.666666666666664;
      break;
    case InstrumentKind::Stilet:
      // Example: range index 0 with timing 4 of 32 gives 1600 / 32 = 50. A timing 4 of 0 gives 0.
      load = ratio(stilet_ping_cost(velocity_range_index_) * 100.0, timing_[3]);
      break;
  }
  return round_to_int(load);
}

ModelNotes InstrumentModel::adjust() {
  ModelNotes notes;
  // The cap comes before the kind adjustments, so the Stilet floor below can still raise the load
  // above 100.
  measurement_load_ = std::min(measurement_load_, 100);
  switch (kind_) {
    case InstrumentKind::Stilet: {
      if (sampling_rate_ <= 0.0) break;
      // n is t3 x 32768 divided by 30 times the sampling rate, rounded up, and halved when
      // system39_ is nonzero. The check after halving stops a division by zero when n was 1.
      auto n = static_cast<std::int64_t>(std::ceil(timing_[2] * 32768.0 / (sampling_rate_ * 30.0)));
      if (system39_ != 0) n /= 2;
      if (n <= 0) break;
      const std::int32_t floor_load =
          round_to_int(stilet_ping_cost(velocity_range_index_) * 100.0 / static_cast<double>(n));
      measurement_load_ = std::max(measurement_load_, floor_load);
      break;
    }
    case InstrumentKind::Corvella:
      average_interval_ = std::min(average_interval_, measurement_interval_);
      // Serial CT needs an average interval of at least 15 s. The measurement interval is raised
      // too, so the average still fits inside it, and the note records the change.
      if (serial_ct_ && average_interval_ < 15) {
        average_interval_ = 15;
        measurement_interval_ = std::max(measurement_interval_, 15);
        notes.serial_ct_adjusted = true;
      }
      compass_update_rate_ = std::min(compass_update_rate_, measurement_interval_);
      break;
    case InstrumentKind::CorvellaProfiler:
    case InstrumentKind::Tervo:
    case InstrumentKind::Ferrun:
      average_interval_ = std::min(average_interval_, measurement_interval_);
      compass_update_rate_ = std::min(compass_update_rate_, measurement_interval_);
      break;
    case InstrumentKind::Lumex:
      average_interval_ = std::min(average_interval_, measurement_interval_);
      break;
  }
  return notes;
}

}  // namespace datafiles
