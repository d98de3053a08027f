/*
 * Turns walked records into wave bursts. take() routes each record by id to a handler that decodes
 * it, refreshes the clock and status, and fills the shared header_ or sample_ buffer, then returns
 * the event that says which buffer is ready. A burst is open while samples_in_burst_ is above
 * zero. A header record opens one through open_header, and sample records count toward a
 * completion number in sample_added. A burst closes there, or in close_for_read_again when a new
 * opening record arrives while it is still open. The caller must read header() or sample() before
 * the next take(), because the next record overwrites them.
 */
#include "burst_decoder.h"

#include "record_catalogue.h"
#include "record_clock.h"
#include "seawater.h"
#include "wave_records.h"

namespace datafiles {

namespace {

// Velocimeter bursts are handed on at most this many samples; longer bursts are
// decimated by the integer factor N / 2048.
constexpr std::int32_t kMaxVelocimeterSamples = 2048;

// Count a velocimeter burst of N < 2048 samples is cut to: a power of two.
std::int32_t velocimeter_power_of_two(std::int32_t n) {
  // Example: N = 300 gives 256, N = 700 gives 512 and N = 1500 gives 1024. take_velocimeter_header
  // keeps exactly 512 and 1024 itself and calls this only for other counts.
  if (n < 512) return 256;
  if (n < 1024) return 512;
  return 1024;
}

}  // namespace

// Every burst field and counter returns to its start value, so one decoder can walk several files.
// Without this, a burst left open at the end of one file would still count as open in the next.
void BurstDecoder::reset(const BurstSettings& settings) {
  settings_ = settings;
  header_ = WaveHeader{};
  sample_ = WaveSample{};
  closed_ = ClosedBurst{};
  clock_ = {};
  burst_time_ = 0;
  samples_in_burst_ = 0;
  samples_handed_ = 0;
  burst_has_header_ = false;
  velocimeter_index_ = 0;
  velocimeter_count_ = 0;
  decimation_ = 1;
  status_ = false;
  measurements_ = 0;
  wave_bursts_ = 0;
}

// Reads the clock bytes last copied by a handler. Velocimeter data and wave data records never
// update them.
double BurstDecoder::current_time() const { return record_clock_date_value(clock_.data()); }

// A handler whose decode fails returns Nothing and leaves the burst state as it was. Ids not
// listed here are ignored.
BurstEvent BurstDecoder::take(const WalkRecord& record) {
  namespace id = record_id;
  switch (record.id) {
    case id::kSinglePointVelocity:
      return take_single_point(record, false);
    case id::kSinglePointWaveSample:
      return take_single_point(record, true);
    case id::kSinglePointBurstHeader:
      // The decoder keeps nothing from a single-point burst header; it only ends a burst that is
      // still open. When the caller hands the same record back, no burst is open and it returns
      // Nothing.
      return burst_open() ? close_for_read_again() : BurstEvent::Nothing;
    case id::kVelocimeterSystem:
      return take_velocimeter_system(record);
    case id::kVelocimeterBurstHeader:
      return take_velocimeter_header(record);
    case id::kVelocimeterVelocity:
      return take_velocimeter_data(record);
    case id::kWaveSample:
      return take_wave_data(record);
    case id::kWaveBurstHeader:
      return take_wave_header(record);
    case id::kProfileLongHeader3:
    case id::kProfile3:
    case id::kProfileLongHeader:
      return take_profile(record);
    default:
      return BurstEvent::Nothing;
  }
}

// Counts every opened burst, including any that close_for_read_again later cuts short.
void BurstDecoder::open_header(double start_time) {
  burst_time_ = start_time;
  burst_has_header_ = true;
  ++wave_bursts_;
}

// The three amplitudes of the burst's opening record and the instrument's status
// bit travel in the header's spare fields.
void BurstDecoder::keep_header_amplitudes(std::uint16_t a1, std::uint16_t a2, std::uint16_t a3) {
  header_.Aux1 = a1;
  header_.Aux2 = a2;
  header_.Aux3 = a3;
  header_.StatusBit0 = status_ ? 1 : 0;
}

// Pressure, beams 1..3 and their amplitudes of one sample; a sample whose
// record failed its checksum goes to the engine marked invalid.
void BurstDecoder::fill_sample(bool checksum_ok, float pressure,
                               const std::array<float, 3>& velocity,
                               const std::array<std::uint16_t, 3>& amplitude) {
  sample_.Valid = checksum_ok ? 1 : 0;
  sample_.Pressure = pressure;
  sample_.Vel1 = velocity[0];
  sample_.Vel2 = velocity[1];
  sample_.Vel3 = velocity[2];
  sample_.Amp1 = amplitude[0];
  sample_.Amp2 = amplitude[1];
  sample_.Amp3 = amplitude[2];
}

// Copies the burst into closed_ before zeroing its counts. burst_open() then turns false, so the
// same record taken again opens the next burst instead of closing this one a second time.
BurstEvent BurstDecoder::close_for_read_again() {
  closed_ =
      ClosedBurst{burst_time_, samples_in_burst_, samples_handed_, decimation_, burst_has_header_};
  samples_in_burst_ = 0;
  samples_handed_ = 0;
  burst_has_header_ = false;
  return BurstEvent::BurstCompleteReadAgain;
}

// Example: with complete_at 4, samples 1 to 3 give SampleReady and the 4th gives BurstComplete
// with records 4. A complete_at of 0 or less closes a burst at every sample.
BurstEvent BurstDecoder::sample_added(std::int32_t complete_at) {
  ++samples_in_burst_;
  ++samples_handed_;
  if (samples_in_burst_ < complete_at) return BurstEvent::SampleReady;
  closed_ =
      ClosedBurst{burst_time_, samples_in_burst_, samples_handed_, decimation_, burst_has_header_};
  samples_in_burst_ = 0;
  samples_handed_ = 0;
  burst_has_header_ = false;
  return BurstEvent::BurstComplete;
}

BurstEvent BurstDecoder::take_single_point(const WalkRecord& record, bool wave_sample) {
  SinglePointRecord r;
  if (!decode_single_point(record.bytes, record.beams, r)) return BurstEvent::Nothing;
  clock_ = r.clock;
  status_ = r.status;
  // A plain velocity record only refreshes the clock and the status that the next header's
  // StatusBit0 takes.
  if (!wave_sample) return BurstEvent::Nothing;
  ++measurements_;
  if (!burst_open()) {
    // The opening record builds the header only.
    open_header(record_clock_date_value(r.clock.data()));
    decimation_ = 1;
    // Only the low 16 bits fit the header's sample count.
    header_.SampleCount = static_cast<std::uint16_t>(settings_.samples_per_burst & 0xFFFF);
    header_.WaveCellPosRaw = r.word_a;
    header_.Battery = r.battery;
    // With computed sound speed, the seawater formula uses the configured salinity and this
    // record's temperature and pressure. Otherwise the recorded value is used.
    header_.SoundSpeed = settings_.computed_sound_speed
                             ? static_cast<float>(sound_speed_unesco(settings_.salinity_ppt,
                                                                     r.temperature, r.pressure))
                             : r.recorded_sound_speed;
    header_.Heading = r.heading;
    header_.Pitch = r.pitch;
    header_.Roll = r.roll;
    header_.Temperature = r.temperature;
    header_.WaveCellSizeRaw = r.word_b;
    keep_header_amplitudes(r.beams.amplitude[0], r.beams.amplitude[1], r.beams.amplitude[2]);
    // The opening record counts toward samples_per_burst but is not handed on as a sample.
    // Example: with 1024 per burst, the burst closes after the opening record plus 1023 samples,
    // with records 1024 and samples_handed 1023.
    samples_in_burst_ = 1;
    samples_handed_ = 0;
    return BurstEvent::HeaderReady;
  }
  // The surface-track and fourth values are not carried by these records.
  fill_sample(record.checksum_ok, r.pressure, r.beams.velocity, r.beams.amplitude);
  return sample_added(settings_.samples_per_burst);
}

BurstEvent BurstDecoder::take_velocimeter_system(const WalkRecord& record) {
  VelocimeterSystemRecord r;
  if (!decode_velocimeter_system(record.bytes, r)) return BurstEvent::Nothing;
  clock_ = r.clock;
  status_ = r.status;
  // The sensor values travel with the next burst header.
  header_.Battery = r.battery;
  header_.SoundSpeed = r.sound_speed;
  header_.Heading = r.heading;
  header_.Pitch = r.pitch;
  header_.Roll = r.roll;
  header_.Temperature = r.temperature;
  return BurstEvent::Nothing;
}

BurstEvent BurstDecoder::take_velocimeter_header(const WalkRecord& record) {
  BurstHeaderRecord r;
  if (!decode_velocimeter_header(record.bytes, r)) return BurstEvent::Nothing;
  clock_ = r.clock;
  // The index restarts with every header, including one that only closes the open burst and will
  // be taken again.
  velocimeter_index_ = 0;
  if (burst_open()) return close_for_read_again();
  open_header(record_clock_date_value(r.clock.data()));
  header_.SampleCount = r.samples;
  header_.WaveCellPosRaw = r.word_a;
  header_.WaveCellSizeRaw = r.word_b;
  keep_header_amplitudes(r.amplitude[0], r.amplitude[1], r.amplitude[2]);
  const std::int32_t n = r.samples;
  // Example: N = 5000 gives decimation 2 and count 5000. Every second record is kept and the burst
  // completes after 5000 / 2 = 2500 samples.
  if (n >= kMaxVelocimeterSamples) {
    decimation_ = n / kMaxVelocimeterSamples;
    velocimeter_count_ = n;
  } else {
    decimation_ = 1;
    // Below 2048 the burst is cut to a power of two. For N = 700 the first 512 records are kept
    // and the burst completes at the 512th.
    velocimeter_count_ = n == 512 || n == 1024 ? n : velocimeter_power_of_two(n);
  }
  return BurstEvent::HeaderReady;
}

BurstEvent BurstDecoder::take_velocimeter_data(const WalkRecord& record) {
  VelocimeterDataRecord r;
  if (!decode_velocimeter_data(record.bytes, record.beams, settings_.velocity_scale, r)) {
    return BurstEvent::Nothing;
  }
  ++measurements_;
  ++velocimeter_index_;
  // The 64-bit product keeps count times decimation from overflowing.
  const std::int64_t limit = std::int64_t{velocimeter_count_} * decimation_;
  // Example: for N = 700, records 513 to 700 arrive after the burst has completed and are dropped
  // here until the next header resets the index.
  if (velocimeter_index_ % decimation_ != 0 || velocimeter_index_ > limit) {
    return BurstEvent::Nothing;  // decimated away, or past the counted length
  }
  fill_sample(record.checksum_ok, r.pressure, r.beams.velocity, r.beams.amplitude);
  return sample_added(velocimeter_count_ / decimation_);
}

BurstEvent BurstDecoder::take_wave_header(const WalkRecord& record) {
  BurstHeaderRecord r;
  if (!decode_wave_header(record.bytes, r)) return BurstEvent::Nothing;
  clock_ = r.clock;
  // This follows the same re-read rule as the velocimeter header: an open burst is closed first
  // and this record opens the next one on its second pass.
  if (burst_open()) return close_for_read_again();
  open_header(record_clock_date_value(r.clock.data()));
  decimation_ = 1;
  header_.SampleCount = r.samples;
  header_.WaveCellPosRaw = r.word_a;
  header_.Battery = r.battery;
  header_.SoundSpeed = r.sound_speed;
  header_.Heading = r.heading;
  header_.Pitch = r.pitch;
  header_.Roll = r.roll;
  header_.Temperature = r.temperature;
  header_.WaveCellSizeRaw = r.word_b;
  keep_header_amplitudes(r.amplitude[0], r.amplitude[1], r.amplitude[2]);
  return BurstEvent::HeaderReady;
}

BurstEvent BurstDecoder::take_wave_data(const WalkRecord& record) {
  WaveDataRecord r;
  // Wave data does not refresh the clock, so current_time still reports the header's time.
  if (!decode_wave_data(record.bytes, r)) return BurstEvent::Nothing;
  ++measurements_;
  fill_sample(record.checksum_ok, r.pressure, r.velocity, r.amplitude);
  sample_.Ast1 = r.ast1;
  // Only a Tervo writes Fourth and Amp4, and only for the SUV, MLMST and MLM methods. Other kinds
  // never write them here.
  if (settings_.kind == InstrumentKind::Tervo) {
    switch (settings_.method) {
      case SW_METHOD_SUV:
      case SW_METHOD_MLMST:
        sample_.Fourth = r.ast2;
        sample_.Amp4 = r.amplitude4;
        break;
      case SW_METHOD_MLM:
        sample_.Fourth = r.beam4_velocity;
        sample_.Amp4 = r.amplitude4;
        break;
      default:
        break;  // PUV carries no fourth value
    }
  }
  // A sample record counts into the burst whether or not a header opened it.
  return sample_added(settings_.samples_per_burst);
}

// Profile records only refresh the clock and the status bit that the next header's StatusBit0
// takes.
BurstEvent BurstDecoder::take_profile(const WalkRecord& record) {
  ProfileRecord r;
  if (!decode_profile(record.bytes, r)) return BurstEvent::Nothing;
  clock_ = r.clock;
  status_ = r.status;
  return BurstEvent::Nothing;
}

}  // namespace datafiles
