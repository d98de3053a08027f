/*
 * Writes the JSON truth document for one simulated data file. It records the instrument setup, the
 * counts and times a correct reader should report (taken from the file assembler), the
 * record-level faults, and per burst the given and realised sea, attitude, current, cell and
 * sample faults. ordered_json keeps keys in the order written. Most real values are rounded to six
 * decimals; integers, offsets, the pressure lag, date values and the spreading parameter are
 * written unrounded.
 */
#include "truth_file.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "calendar.h"

namespace sim {
namespace {

using Json = nlohmann::ordered_json;

// Six decimals are far finer than any record stores.
double r6(double v) { return std::round(v * 1e6) / 1e6; }

// 350 toward becomes 170 from, and 10 toward becomes 190.
double from_direction(double toward) { return std::fmod(toward + 180.0, 360.0); }

const char* coordinates_name(Coordinates c) {
  switch (c) {
    case Coordinates::Enu:
      return "ENU";
    case Coordinates::Xyz:
      return "XYZ";
    case Coordinates::Beam:
      return "BEAM";
  }
  return "";
}

Json time_json(std::optional<std::int64_t> t) {
  // An absent time becomes JSON null rather than an omitted key.
  if (!t) return nullptr;
  return Json{{"text", format_iso_time(*t)},
              {"date_value", date_value_from_seconds(static_cast<double>(*t))}};
}

Json given_json(const SeaState& sea) {
  Json systems = Json::array();
  // Systems combine by energy. Each direction vector is weighted by the system's m0 and resultant,
  // so the combined resultant is the summed vector's length over total m0. Two equal opposite
  // systems give 0.
  double total = 0, east = 0, north = 0, r_weighted = 0;
  for (const WaveSystem& s : sea.systems) {
    const double r = spreading_resultant(s.spreading);
    const double m0 = s.hm0 * s.hm0 / 16.0;
    total += m0;
    east += m0 * r * std::sin(s.direction_toward * M_PI / 180.0);
    north += m0 * r * std::cos(s.direction_toward * M_PI / 180.0);
    r_weighted += m0 * r;
    systems.push_back({{"hm0", r6(s.hm0)},
                       {"tp", r6(s.tp)},
                       {"gamma", r6(s.gamma)},
                       {"direction_toward", r6(s.direction_toward)},
                       {"direction_from", r6(from_direction(s.direction_toward))},
                       {"spreading_s", std::isinf(s.spreading) ? Json(nullptr) : Json(s.spreading)},
                       {"spread", r6(circular_spread_deg(r))}});
  }
  double toward = std::atan2(east, north) * 180.0 / M_PI;
  if (toward < 0) toward += 360.0;
  // With no energy the resultant is 0, which gives the widest spread, sqrt(2) rad ≈ 81 degrees.
  const double resultant = total > 0 ? std::hypot(east, north) / total : 0.0;
  // The peak period of the whole sea is that of the most energetic system.
  const WaveSystem* dominant = &sea.systems.front();
  for (const WaveSystem& s : sea.systems)
    if (s.hm0 > dominant->hm0) dominant = &s;
  // The combined height is 4 sqrt(total m0); two systems of 1 m each give 4 sqrt(0.125) ≈ 1.414 m.
  return Json{{"hm0", r6(4.0 * std::sqrt(total))},
              {"tp", r6(dominant->tp)},
              {"direction_toward", r6(toward)},
              {"direction_from", r6(from_direction(toward))},
              {"spread", r6(circular_spread_deg(resultant))},
              {"systems", systems}};
}

Json value_faults_json(const std::vector<ValueFault>& faults) {
  Json list = Json::array();
  for (const ValueFault& f : faults) list.push_back({{"index", f.index}, {"delta", r6(f.delta)}});
  return list;
}

Json burst_json(const BurstTruth& b) {
  Json dropped = Json::array();
  // Only indices flagged 1 are listed, so a burst without drops gives an empty array.
  for (std::size_t i = 0; i < b.faults.dropped.size(); ++i)
    if (b.faults.dropped[i]) dropped.push_back(i);
  Json dropouts = Json::array();
  // Dropouts are listed by index alone, since their delta is always 0.
  for (const ValueFault& f : b.faults.track_dropouts) dropouts.push_back(f.index);
  return Json{
      {"index", b.index},
      {"time", format_iso_time(b.time_s)},
      {"date_value", date_value_from_seconds(static_cast<double>(b.time_s))},
      {"given", given_json(b.given)},
      {"realised",
       {{"hm0", r6(b.realised.hm0)},
        {"tp", r6(b.realised.tp)},
        {"direction_toward", r6(b.realised.direction_toward)},
        {"direction_from", r6(from_direction(b.realised.direction_toward))},
        {"spread", r6(b.realised.spread_deg)},
        {"blocked_variance", r6(b.realised.blocked_variance)}}},
      {"depth", r6(b.given.depth)},
      {"sensor_depth", r6(b.sensor_depth)},
      {"current", {{"speed", r6(b.given.current_speed)}, {"toward", r6(b.given.current_toward)}}},
      {"heading", r6(b.attitude.heading_deg)},
      {"pitch", r6(b.attitude.pitch_deg)},
      {"roll", r6(b.attitude.roll_deg)},
      {"cell_distance", r6(b.cell_distance)},
      {"cell_position_word", b.cell_position_word},
      {"samples_written", b.samples_written},
      {"cut", b.faults.partial_tail},
      {"dropped_samples", dropped},
      {"pressure_spikes", value_faults_json(b.faults.pressure_spikes)},
      {"track_dropouts", dropouts},
      {"track_spikes", value_faults_json(b.faults.track_spikes)}};
}

}  // namespace

void write_truth_file(const FileTruth& t, const std::filesystem::path& path) {
  const InstrumentSetup& s = t.setup;
  // t.file must be non-null; every reader count, time and fault list is read from that assembler.
  const FileAssembler& f = *t.file;
  Json damaged = Json::array();
  for (const DamagedRecord& d : f.damaged())
    damaged.push_back(
        {{"burst", d.burst}, {"id", d.id}, {"sample", d.sample}, {"offset", d.file_offset}});
  Json garbage = Json::array();
  for (const GarbageRun& g : f.garbage())
    garbage.push_back({{"offset", g.file_offset}, {"bytes", g.bytes}});
  Json bursts = Json::array();
  for (const BurstTruth& b : t.bursts) bursts.push_back(burst_json(b));
  Json matrix = Json::array();
  for (std::int16_t v : t.transformation) matrix.push_back(v);

  const Json doc{{"file", t.data_file_name},
                 {"seed", t.spec->seed},
                 {"instrument",
                  {{"family", family_name(s.family)},
                   {"kind", family_kind_code(s.family)},
                   {"serial", t.serial},
                   {"head_serial", t.head_serial},
                   {"head_frequency_khz", s.head_frequency_khz},
                   {"beam_angle", r6(s.beam_angle_deg)},
                   {"sample_rate_hz", s.sample_rate_hz},
                   {"samples_per_burst", s.samples_per_burst},
                   {"coordinates", coordinates_name(s.coordinates)},
                   {"transformation_matrix", matrix},
                   {"mounting_height", r6(s.mounting_height_m)},
                   {"pressure_lag", pressure_lag_s(s)},
                   {"burst_interval_s", t.spec->burst_interval_s},
                   {"current_records", s.current_records}}},
                 {"reader",
                  {{"bursts", f.bursts()},
                   {"measurements", f.measurements()},
                   {"damaged_records", f.damaged().size()},
                   {"first_time", time_json(f.first_time())},
                   {"last_time", time_json(f.last_time())},
                   {"bytes", f.bytes()}}},
                 {"faults",
                  {{"damaged_records", damaged},
                   {"garbage", garbage},
                   {"partial_tail_bytes", f.partial_tail_bytes()}}},
                 {"bursts", bursts}};

  // Any existing file is truncated; dump(1) indents nested values by one space, and a newline ends
  // the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << doc.dump(1) << '\n';
  out.close();
  // The stream is checked only after close, so failures to open, write or flush all raise the same
  // error.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sim
