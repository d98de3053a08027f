/*
 * Turns one synthesised burst into instrument records appended to a RecordBatch, with a mark for
 * each record's offset, role and time. encode_burst writes the family's burst header, then one
 * sample record for each kept and undropped sample, then optionally a half-written tail record.
 * encode_current_record writes one current record between bursts. Velocities pass through the
 * to_stored matrix that stored_velocity_matrix builds from the coordinates, the transformation and
 * the attitude.
 */
#include "burst_encoders.h"

#include <algorithm>

#include "calendar.h"

namespace sim {
namespace {

constexpr Mat3 kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

std::array<double, 3> stored_velocity(const Mat3& to_stored, const BurstSeries& s, std::size_t i) {
  return multiply(to_stored,
                  Vec3{s.beam_velocity[0][i], s.beam_velocity[1][i], s.beam_velocity[2][i]});
}

// Amplitudes wander by a couple of counts from sample to sample.
std::array<std::uint8_t, 3> sample_amplitudes(const std::array<std::uint8_t, 3>& mean,
                                              std::size_t i) {
  std::array<std::uint8_t, 3> a{};
  for (std::size_t b = 0; b < 3; ++b)
    a[b] = static_cast<std::uint8_t>(mean[b] + static_cast<int>((i * 37 + b * 11) % 5) - 2);
  return a;
}

bool track_dropped(const SampleFaultPlan& faults, std::size_t i) {
  for (const ValueFault& f : faults.track_dropouts)
    if (f.index / 2 == i) return true;
  return false;
}

// Appends the record of sample i; returns its offset in the batch.
std::size_t append_sample(const BurstEncoding& e, const BurstSeries& s,
                          const SampleFaultPlan& faults, std::size_t i, RecordBatch& batch) {
  const std::size_t offset = batch.bytes.size();
  const auto velocity = stored_velocity(e.to_stored, s, i);
  const auto amplitudes = sample_amplitudes(e.amplitudes, i);
  switch (e.setup->family) {
    case InstrumentFamily::Tervo:
    case InstrumentFamily::CorvellaProfiler: {
      WaveSampleValues v;
      v.pressure = s.pressure[i];
      if (!s.track.empty()) {
        v.track1 = s.track[2 * i];
        v.track2 = s.track[2 * i + 1];
        v.track_quality = track_dropped(faults, i) ? 0 : 180;
      }
      v.velocity = velocity;
      v.amplitudes = amplitudes;
      append_wave_sample(batch.bytes, v);
      batch.mark(offset, RecordRole::Sample, false, 0, static_cast<int>(i));
      break;
    }
    case InstrumentFamily::Corvella: {
      // Integer division makes Corvella sample times step in whole seconds. At 4 Hz, samples 0 to
      // 3 share start_s and sample 4 gets start_s + 1.
      const std::int64_t t = e.start_s + static_cast<std::int64_t>(i) / e.setup->sample_rate_hz;
      SinglePointValues v;
      v.word_a = e.cell_position;
      v.pressure = s.pressure[i];
      v.velocity = velocity;
      v.amplitudes = amplitudes;
      append_single_point(batch.bytes, 0x80, calendar_from_seconds(t), e.sensors, v);
      batch.mark(offset, RecordRole::Sample, true, t, static_cast<int>(i));
      break;
    }
    case InstrumentFamily::Stilet:
      append_velocimeter_sample(batch.bytes, s.pressure[i], velocity, e.settings->velocity_scale,
                                amplitudes);
      batch.mark(offset, RecordRole::Sample, false, 0, static_cast<int>(i));
      break;
  }
  return offset;
}

void append_header(const BurstEncoding& e, std::size_t samples, RecordBatch& batch) {
  const CalendarTime start = calendar_from_seconds(e.start_s);
  const int n = static_cast<int>(samples);
  std::size_t offset = batch.bytes.size();
  switch (e.setup->family) {
    case InstrumentFamily::Tervo:
    case InstrumentFamily::CorvellaProfiler:
      append_wave_burst_header(batch.bytes, start, n, e.cell_position, e.settings->cell_size_word,
                               e.sensors, e.amplitudes);
      batch.mark(offset, RecordRole::BurstHeader, true, e.start_s);
      break;
    case InstrumentFamily::Corvella:
      append_single_point_burst_header(batch.bytes, start, n);
      batch.mark(offset, RecordRole::BurstHeader);
      break;
    case InstrumentFamily::Stilet:
      // A Stilet burst begins with two records: a system record marked Other, then the burst
      // header. Both carry the burst start time.
      append_velocimeter_system(batch.bytes, start, e.sensors);
      batch.mark(offset, RecordRole::Other, true, e.start_s);
      offset = batch.bytes.size();
      append_velocimeter_burst_header(batch.bytes, start, n, e.amplitudes);
      batch.mark(offset, RecordRole::BurstHeader, true, e.start_s);
      break;
  }
}

}  // namespace

Mat3 stored_velocity_matrix(Coordinates coordinates, const FamilySettings& settings,
                            const Mat3& attitude) {
  const Mat3 t = transformation_from_stored(settings.transformation);
  // Beam coordinates store the beam velocities unchanged. XYZ applies the instrument
  // transformation, and ENU then rotates that result by the attitude.
  switch (coordinates) {
    case Coordinates::Beam:
      return kIdentity;
    case Coordinates::Xyz:
      return t;
    case Coordinates::Enu:
      return multiply(attitude, t);
  }
  return kIdentity;
}

void encode_burst(const BurstEncoding& e, const BurstSeries& series, const SampleFaultPlan& faults,
                  RecordBatch& batch) {
  append_header(e, series.samples, batch);
  // Samples from keep onward are not written here, and dropped ones leave a gap. Each mark still
  // carries i, so a record keeps its index in the burst.
  for (std::size_t i = 0; i < faults.keep; ++i) {
    if (!faults.dropped[i]) append_sample(e, series, faults, i, batch);
  }
  if (faults.partial_tail && faults.keep < series.samples) {
    // The recording stops halfway through the next sample record.
    const std::size_t offset = append_sample(e, series, faults, faults.keep, batch);
    // The full record's mark is replaced by a PartialTail mark that keeps the offset, the halved
    // length (rounded down, so a 33-byte record keeps 16) and the byte at offset + 1.
    batch.marks.pop_back();
    const std::size_t half = (batch.bytes.size() - offset) / 2;
    batch.bytes.resize(offset + half);
    batch.marks.push_back({offset, half, batch.bytes[offset + 1], RecordRole::PartialTail});
  }
}

void encode_current_record(const BurstEncoding& e, std::int64_t time_s, double sensor_depth,
                           double current_east, double current_north, const Mat3& attitude,
                           RecordBatch& batch) {
  const std::size_t offset = batch.bytes.size();
  const CalendarTime time = calendar_from_seconds(time_s);
  const Vec3 earth{current_east, current_north, 0.0};
  if (e.setup->family == InstrumentFamily::Corvella) {
    // Beam projections of the current, stored in the set-up's coordinates.
    const auto beams = beam_directions(e.setup->beam_angle_deg);
    Vec3 beam{};
    // Each beam value is the earth current projected on that beam's direction after the attitude
    // rotation; the current has no vertical part.
    for (int b = 0; b < 3; ++b) beam[b] = dot(multiply(attitude, beams[b]), earth);
    SinglePointValues v;
    v.word_a = e.cell_position;
    v.pressure = sensor_depth;
    const Vec3 stored = multiply(e.to_stored, beam);
    v.velocity = stored;
    v.amplitudes = e.amplitudes;
    append_single_point(batch.bytes, 0x01, time, e.sensors, v);
  } else {
    // Profilers store their current profiles in east, north, up.
    std::vector<std::array<double, 3>> cells(static_cast<std::size_t>(e.setup->profile_cells),
                                             {current_east, current_north, 0.0});
    // Every one of profile_cells cells gets the same depth-uniform current. The amplitude byte is
    // the first beam's mean less 20, but never below 40: 150 gives 130, and 50 gives 40.
    append_current_profile(batch.bytes, time, e.sensors, sensor_depth, cells,
                           static_cast<std::uint8_t>(std::max<int>(40, e.amplitudes[0] - 20)));
  }
  batch.mark(offset, RecordRole::Other, true, time_s);
}

}  // namespace sim
