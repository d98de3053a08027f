// InstrumentModel: the physical quantities behind a deployment's raw
// configuration words (pulse length, blanking, cell size, load, ...) and the
// settings the batch driver hands to the engine. Loaded from a ConfigSet once
// per data file. Lengths marked cm are doubles in centimetres.
#pragma once

#include <cstdint>

#include "config_set.h"
#include "instrument_kind.h"

namespace datafiles {

// What loading the model noticed for the user.
struct ModelNotes {
  // A Corvella with a serial CT sensor had its average interval raised to 15 s.
  bool serial_ct_adjusted = false;
};

class InstrumentModel {
 public:
  // Derives every value from `config` (kind decided from the serial numbers),
  // then applies the per-kind adjustments. A missing user configuration loads
  // zero words and gives the values of zero inputs.
  ModelNotes load(const ConfigSet& config);

  InstrumentKind kind() const { return kind_; }
  double head_frequency_hz() const { return frequency_; }  // 200 kHz counted as 190

  // Raw inputs.
  std::uint16_t timing(int n) const { return n >= 1 && n <= 5 ? timing_[n - 1] : 0; }
  std::uint16_t wave_timing(int n) const { return n >= 1 && n <= 2 ? wave_timing_[n - 1] : 0; }
  std::uint16_t wave_cell_size_code() const { return wave_cell_size_code_; }
  std::uint16_t pings() const { return pings_; }
  std::uint16_t beams() const { return beams_; }
  std::uint16_t cells() const { return cells_; }
  std::uint16_t cell_size_code() const { return cell_size_code_; }

  // Intervals after the adjustments, s.
  std::int32_t measurement_interval() const { return measurement_interval_; }
  std::int32_t average_interval() const { return average_interval_; }
  std::int32_t compass_update_rate() const { return compass_update_rate_; }

  std::uint16_t coordinate_system() const { return coordinate_system_; }
  int power_level() const { return power_level_; }  // 0 HIGH, 1 HIGH-, 2 LOW+, 3 LOW
  bool sound_speed_user_specified() const { return sound_speed_user_; }
  std::int32_t user_sound_speed() const { return user_sound_speed_; }  // m/s
  double salinity_ppt() const { return salinity_; }

  bool diagnostics_enabled() const { return diagnostics_enabled_; }
  std::uint32_t diagnostics_interval() const { return diagnostics_interval_; }
  std::uint16_t diagnostics_samples() const { return diagnostics_samples_; }
  std::uint16_t diagnostics_beams() const { return diagnostics_beams_; }
  std::uint16_t diagnostics_pings() const { return diagnostics_pings_; }
  bool wrap_mode_on() const { return wrap_mode_; }
  int analog_input_mode(int input) const {
    return input == 1 ? analog1_ : input == 2 ? analog2_ : 0;
  }
  bool power_output() const { return power_output_; }
  bool corvella_4hz() const { return corvella_4hz_; }
  bool serial_ct() const { return serial_ct_; }

  // Stilet.
  std::int16_t velocity_range_code() const { return velocity_range_code_; }
  int velocity_range_index() const { return velocity_range_index_; }  // 0 = +-7 m/s .. 6 = +-0.01
  std::uint16_t samples_per_burst() const { return samples_per_burst_; }  // 0 = continuous
  bool burst_mode() const { return samples_per_burst_ != 0; }
  double sampling_rate_hz() const { return sampling_rate_; }  // 512 / average interval; 0 for 0
  double sampling_volume_cm() const { return sampling_volume_; }

  // Corvella Profiler, Tervo.
  bool wave_enabled() const { return wave_enabled_; }
  int wave_sampling_rate_hz() const { return wave_sampling_rate_; }
  std::uint16_t wave_samples() const { return wave_samples_; }
  int wave_power_level() const { return wave_power_level_; }
  int wave_cell_position() const { return wave_cell_position_; }  // 0 blanking, 1 mean, 2 min
  std::int32_t wave_cell_min_pressure_percent() const { return dynamic_percent_; }
  std::int32_t wave_cell_mean_pressure_percent() const { return dynamic_percent_; }
  bool wave_velocities_enu() const { return wave_enu_; }

  // Lumex.
  bool stage_enabled() const { return stage_enabled_; }
  int stage_power_level() const { return stage_power_level_; }
  double stage_offset_m() const { return stage_offset_; }
  std::uint16_t stage_average_interval() const { return wave_timing_[0]; }
  std::uint16_t stage_quality_threshold() const { return wave_timing_[1]; }
  std::uint16_t stage_pings() const { return wave_cell_size_code_; }

  // Derived lengths and load.
  double transmit_pulse_length_cm() const { return transmit_pulse_length_; }
  double blanking_cm() const { return blanking_; }
  double receive_length_cm() const { return receive_length_; }
  double distance_between_pings_cm() const { return distance_between_pings_; }
  double cell_size_m() const { return cell_size_; }
  double wave_cell_size_m() const { return wave_cell_size_; }
  double wave_blanking_cm() const { return wave_blanking_; }
  std::int32_t measurement_load_percent() const { return measurement_load_; }

  // The formulas, per kind and frequency of this model (public for the header
  // file and the tests).
  double transmit_pulse_length(double t1) const;   // cm
  double blanking(double t1, double t2) const;     // cm
  double receive_length(double t3) const;          // cm
  double distance_between_pings(double t4) const;  // cm
  double cell_size_from_code(double code) const;   // m

 private:
  void load_inputs(const ConfigSet& config);
  void derive();
  std::int32_t derive_load() const;
  void derive_stilet();
  ModelNotes adjust();

  InstrumentKind kind_ = InstrumentKind::Corvella;
  double frequency_ = 0;
  std::uint16_t timing_[5] = {};
  std::uint16_t wave_timing_[2] = {};
  std::uint16_t wave_cell_size_code_ = 0;
  std::uint16_t pings_ = 0, beams_ = 0, cells_ = 0, cell_size_code_ = 0;
  std::int32_t measurement_interval_ = 0, average_interval_ = 0, compass_update_rate_ = 0;
  std::uint16_t coordinate_system_ = 0;
  int power_level_ = 0;
  bool sound_speed_user_ = false;
  std::int32_t user_sound_speed_ = 0;
  double salinity_ = 0;
  bool diagnostics_enabled_ = false;
  std::uint32_t diagnostics_interval_ = 0;
  std::uint16_t diagnostics_samples_ = 0, diagnostics_beams_ = 0, diagnostics_pings_ = 0;
  bool wrap_mode_ = false;
  int analog1_ = 0, analog2_ = 0;
  bool power_output_ = false, corvella_4hz_ = false, serial_ct_ = false;
  std::int16_t velocity_range_code_ = 0;
  int velocity_range_index_ = 0;
  std::uint16_t samples_per_burst_ = 0;
  std::uint16_t system39_ = 0;
  double sampling_rate_ = 0, sampling_volume_ = 0;
  bool wave_enabled_ = false;
  int wave_sampling_rate_ = 1;
  std::uint16_t wave_samples_ = 0;
  int wave_power_level_ = 0, wave_cell_position_ = 0;
  std::int32_t dynamic_percent_ = 0;
  bool wave_enu_ = false, stage_enabled_ = false;
  int stage_power_level_ = 0;
  double stage_offset_ = 0;
  double transmit_pulse_length_ = 0, blanking_ = 0, receive_length_ = 0;
  double distance_between_pings_ = 0, cell_size_ = 0, wave_cell_size_ = 0, wave_blanking_ = 0;
  std::int32_t measurement_load_ = 0;
};

// Velocity range index of a Stilet range code: <= 12 -> 0, <= 20 -> 1, <= 30 -> 2,
// <= 50 -> 3, <= 130 -> 4, <= 300 -> 5, <= 2000 -> 6, larger -> 4.
int velocity_range_index(std::int16_t code);

// Projection of a slant length onto the vertical: cos 25 deg x value, rounded to
// 0.01 (x 100, rounded half away from zero, x 0.01).
double vertical(double value);

}  // namespace datafiles
