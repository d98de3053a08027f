/*
 * Checks a deployment specification before any file is written, returning an empty string when it
 * passes and otherwise the message of the first rule it breaks. validate runs the checks in a
 * fixed order: burst count, interval and clock years, family limits, burst duration, sea state,
 * instrument geometry, drift, and finally fault options. The instrument is judged after
 * with_family_defaults, so fields left unset are checked at the values the simulation will use.
 * When drift can raise Hm0, the instrument checks run a second time against a sea scaled to the
 * largest Hm0 the deployment reaches.
 */
#include <cmath>
#include <sstream>

#include "calendar.h"
#include "clock_encoding.h"
#include "sim/deployment.h"

namespace sim {
namespace {

// isfinite comes first, so NaN and infinities fail whatever the bounds; both bounds are inclusive.
bool finite_in(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// An empty string passes. Tab and every other control character except CR and LF fail, as does DEL
// and any byte with the high bit set, so non-ASCII UTF-8 text is refused.
bool printable(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x7F || (c < 0x20 && c != '\r' && c != '\n')) return false;
  return true;
}

// rate is the sample rate in Hz, so the shortest peak period scales with it: 2.5 s at 1 Hz, 1.25 s
// at 2 Hz. Directions from -360 to 720 are accepted unnormalised; spreading may be infinite but
// not NaN or negative.
std::string check_sea(const SeaState& sea, double rate) {
  if (sea.systems.empty() || sea.systems.size() > 2) return "one or two wave systems are needed";
  for (const WaveSystem& s : sea.systems) {
    if (!finite_in(s.hm0, 0.01, 30)) return "Hm0 must lie between 0.01 and 30 m";
    if (!finite_in(s.tp, 2.5 / rate, 40))
      return "the peak period must lie between 2.5 sample intervals and 40 s";
    if (!finite_in(s.gamma, 1, 20)) return "the peak enhancement factor must lie between 1 and 20";
    if (!finite_in(s.direction_toward, -360, 720)) return "the wave direction must be in degrees";
    if (std::isnan(s.spreading) || s.spreading < 0)
      return "the spreading parameter must be 0 or more (inf: unidirectional)";
  }
  if (!finite_in(sea.depth, 1, 1000)) return "the depth must lie between 1 and 1000 m";
  if (!finite_in(sea.current_speed, 0, 5)) return "the current speed must lie between 0 and 5 m/s";
  if (!finite_in(sea.current_toward, -360, 720)) return "the current direction must be in degrees";
  return "";
}

// Only sample rate, sample count, coordinates, head frequency and beam angle are checked per
// family. The switch has no default, so a family value not listed falls through to the empty
// result.
std::string check_family(const InstrumentSetup& s) {
  const int rate = s.sample_rate_hz;
  const int n = s.samples_per_burst;
  // Shared by the two profiler-type families, which both accept only these three power-of-two
  // counts.
  const bool profiler_samples = n == 512 || n == 1024 || n == 2048;
  switch (s.family) {
    case InstrumentFamily::Tervo:
      if (rate != 1 && rate != 2) return "a Tervo samples waves at 1 or 2 Hz";
      if (!profiler_samples) return "a Tervo burst has 512, 1024 or 2048 samples";
      if (s.coordinates == Coordinates::Xyz) return "a Tervo stores wave velocities in BEAM or ENU";
      if (s.head_frequency_khz != 600 && s.head_frequency_khz != 1000)
        return "a Tervo head works at 600 or 1000 kHz";
      if (s.beam_angle_deg != 25) return "a Tervo's beams are slanted at 25 degrees";
      break;
    case InstrumentFamily::CorvellaProfiler:
      if (rate != 1 && rate != 2) return "a Corvella Profiler samples waves at 1 or 2 Hz";
      if (!profiler_samples) return "a Corvella Profiler burst has 512, 1024 or 2048 samples";
      if (s.coordinates != Coordinates::Beam)
        return "a Corvella Profiler stores wave velocities in BEAM";
      if (s.head_frequency_khz < 300 || s.head_frequency_khz > 3000)
        return "a Corvella Profiler head works between 300 and 3000 kHz";
      if (s.beam_angle_deg != 20 && s.beam_angle_deg != 25)
        return "a Corvella Profiler's beams are slanted at 20 or 25 degrees";
      break;
    case InstrumentFamily::Corvella:
      if (rate != 1 && rate != 4) return "a Corvella samples waves at 1 or 4 Hz";
      if (n < 16 || n > 65535) return "a Corvella burst has 16 to 65535 samples";
      if (s.head_frequency_khz < 250 || s.head_frequency_khz > 6000)
        return "a Corvella head works between 250 and 6000 kHz";
      if (s.beam_angle_deg != 25) return "a Corvella's beams are slanted at 25 degrees";
      break;
    case InstrumentFamily::Stilet:
      // The rate must divide 512 exactly: 1, 2, 4, 8, 16, 32 and 64 pass, while 3 fails because
      // 512 % 3 is 2.
      if (rate < 1 || rate > 64 || 512 % rate != 0)
        return "a Stilet samples at 512 / k Hz, 1 to 64 Hz";
      if (n < 16 || n > 65535) return "a Stilet burst has 16 to 65535 samples";
      if (s.head_frequency_khz < 1000 || s.head_frequency_khz > 20000)
        return "a Stilet head works between 1000 and 20000 kHz";
      if (!finite_in(s.beam_angle_deg, 5, 45))
        return "a Stilet's beams lie 5 to 45 degrees off axis";
      break;
  }
  return "";
}

// Re-runs the family check, so it can be called on its own; validate also calls it with a
// drift-scaled sea.
std::string check_instrument(const InstrumentSetup& s, const SeaState& sea) {
  if (auto message = check_family(s); !message.empty()) return message;
  // The upper bound depends on the sea: with depth 22 the mounting height may be at most 21 m.
  if (!finite_in(s.mounting_height_m, 0, sea.depth - 1))
    return "the mounting height must lie between 0 and 1 m less than the depth";
  // For example depth 22 and mounting height 0.5 give a sensor depth of 21.5 m.
  const double sensor_depth = sea.depth - s.mounting_height_m;
  if (s.family == InstrumentFamily::Tervo || s.family == InstrumentFamily::CorvellaProfiler) {
    // 0x30 records store pressure and track distances as unsigned millimetres.
    double crest = 0;
    // The sum of every system's Hm0 serves as the crest allowance above the sensor.
    for (const WaveSystem& w : sea.systems) crest += w.hm0;
    if (sensor_depth + crest > 60) return "a profiler's pressure record reaches only 65.5 m";
  }
  if (!finite_in(s.cell_size_m, 0.1, 10)) return "the cell size must lie between 0.1 and 10 m";
  // Zero is accepted beside the 0.05 to 1000 m range; the distance actually tested below comes
  // from effective_cell_distance.
  if (!(s.cell_distance_m == 0 || finite_in(s.cell_distance_m, 0.05, 1000)))
    return "the cell distance must be positive";
  // The slant distance along the beam is projected to vertical: 16.6 m along a 25-degree beam is
  // about 15.05 m, which passes when the sensor depth is 21.5 m and the limit is therefore 21.0 m.
  const double height =
      effective_cell_distance(s, sensor_depth) * std::cos(s.beam_angle_deg * M_PI / 180.0);
  if (height > sensor_depth - 0.5) return "the wave cell must lie 0.5 m or more below the surface";
  if (!finite_in(s.heading_deg, -360, 720)) return "the heading must be in degrees";
  if (!finite_in(s.pitch_deg, -30, 30) || !finite_in(s.roll_deg, -30, 30))
    return "pitch and roll must lie within 30 degrees";
  if (!finite_in(s.heading_jitter_deg, 0, 180) || !finite_in(s.tilt_jitter_deg, 0, 10))
    return "attitude jitter must lie between 0 and 180 (heading) or 10 (tilt) degrees";
  if (!finite_in(s.velocity_noise, 0, 1) || !finite_in(s.track_noise, 0, 1))
    return "noise levels must lie between 0 and 1";
  if (s.current_interval_s < 1) return "the current record interval must be at least 1 s";
  if (s.profile_cells < 1 || s.profile_cells > 200) return "a profile has 1 to 200 cells";
  if (!finite_in(s.temperature_c, -5, 40) || !finite_in(s.salinity_ppt, 0, 45))
    return "temperature or salinity out of range";
  // size() counts bytes, so the limit of 6 applies to bytes, not displayed characters.
  if (s.deployment_name.size() > 6 || !printable(s.deployment_name))
    return "the deployment name has at most 6 printable characters";
  if (s.comments.size() > 180 || !printable(s.comments))
    return "the comments have at most 180 printable characters";
  return "";
}

std::string check_faults(const FaultOptions& f) {
  for (double rate : {f.bad_checksum_rate, f.garbage_rate, f.drop_rate, f.track_dropout_rate,
                      f.track_spike_rate, f.pressure_spike_rate})
    if (!finite_in(rate, 0, 1)) return "fault rates must lie between 0 and 1";
  // A fraction of the last burst; the bound stays below 1.
  if (!finite_in(f.cut_last_burst, 0, 0.999)) return "the cut must lie between 0 and 0.999";
  if (f.garbage_max_bytes < 1 || f.garbage_max_bytes > 4096)
    return "garbage runs are 1 to 4096 bytes long";
  if (!finite_in(f.track_spike_m, 0, 100) || !finite_in(f.pressure_spike_m, 0, 100))
    return "spike sizes must lie between 0 and 100 m";
  return "";
}

}  // namespace

// Returns the first failure message, or the result of check_faults, which is empty when everything
// passes.
std::string validate(const DeploymentSpec& spec) {
  const InstrumentSetup s = with_family_defaults(spec.instrument);
  if (spec.bursts < 1 || spec.bursts > 1000000) return "the number of bursts must be 1 to 1000000";
  if (spec.burst_interval_s < 1) return "the burst interval must be at least 1 s";
  const auto start = parse_iso_time(spec.start);
  if (!start) return "the start time must read YYYY-MM-DDTHH:MM:SS";
  // end is the time one interval after the last burst starts; for 3 bursts hourly from
  // 2023-06-30T22:00:00 it falls at 2023-07-01T01:00:00, and the years at both ends are tested.
  const std::int64_t end = *start + static_cast<std::int64_t>(spec.bursts) * spec.burst_interval_s;
  if (!clock_representable(calendar_from_seconds(*start).year) ||
      !clock_representable(calendar_from_seconds(end).year))
    return "record clocks hold the years 1990 to 2089 only";
  // This runs before the division below; for each of the four listed families it rejects any
  // sample rate under 1.
  if (auto m = check_family(s); !m.empty()) return m;
  // A burst lasts samples / rate seconds: 1024 samples at 1 Hz take 1024 s, so a 300 s interval is
  // refused.
  if (static_cast<double>(s.samples_per_burst) / s.sample_rate_hz > spec.burst_interval_s)
    return "a burst lasts longer than the burst interval";
  if (auto m = check_sea(spec.sea, s.sample_rate_hz); !m.empty()) return m;
  if (auto m = check_instrument(s, spec.sea); !m.empty()) return m;
  const SeaStateDrift& d = spec.drift;
  if (!finite_in(d.hm0_per_day, -100, 100) || !finite_in(d.tp_per_day, -100, 100) ||
      !finite_in(d.direction_per_day, -3600, 3600) || !finite_in(d.storm_period_days, 0, 1e4) ||
      !finite_in(d.storm_hm0_gain, 0, 10))
    return "drift values out of range";
  // Only a positive-capable drift or storm gain needs the second check; without either, Hm0 never
  // rises above the given sea.
  if (d.hm0_per_day != 0 || d.storm_hm0_gain != 0) {
    // The largest Hm0 the drift reaches must still fit the records.
    SeaState peak = spec.sea;
    const double days = static_cast<double>(spec.bursts) * spec.burst_interval_s / 86400.0;
    for (WaveSystem& w : peak.systems)
      w.hm0 = std::max(w.hm0, w.hm0 + d.hm0_per_day * days) * (1.0 + d.storm_hm0_gain);
    // The prefix tells the caller that the sea as given passed and only its drifted peak failed.
    if (auto m = check_instrument(s, peak); !m.empty()) return "at the height of the drift: " + m;
  }
  return check_faults(spec.faults);
}

}  // namespace sim
