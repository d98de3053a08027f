// Fuzz target: the configuration records. The input is the first block of a
// data file; its first byte switches checksum verification and chooses the
// kind that the extension would give.
#include <cstddef>
#include <cstdint>

#include "config_scan.h"
#include "config_set.h"
#include "instrument_model.h"
#include "messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace datafiles;
  if (size < 1) return 0;
  const bool verify = data[0] & 1;
  const ByteView block(data + 1, size - 1 < 51200 ? size - 1 : 51200);

  ConfigSet set;
  set.set_verify_checksums(verify);
  const ConfigFound found = scan_configuration(block, set);
  (void)configuration_message("folder/file.trv", found);
  set.decide_kind();
  if ((data[0] >> 1) % 6 == 4) set.set_lumex_cells();
  InstrumentModel model;
  model.load(set);

  // Every derived value and text of the set and the model.
  std::size_t sink = set.serial_number().size() + set.firmware_version().size() +
                     set.head_serial().size() + set.deployment_name().size() +
                     set.comments().size() + set.software_version_text().size();
  sink += static_cast<std::size_t>(set.beam_angle() + set.analog_input_mode(1) +
                                   set.analog_input_mode(2) + set.user_sound_speed() +
                                   set.dynamic_cell_position_percent() + set.crc_download() +
                                   set.recorder_size_mbyte());
  sink += static_cast<std::size_t>(set.deployment_time() > 0);
  sink += static_cast<std::size_t>(model.measurement_load_percent() + model.velocity_range_index() +
                                   model.average_interval() + model.compass_update_rate());
  const double lengths[] = {
      model.transmit_pulse_length_cm(),  model.blanking_cm(),        model.receive_length_cm(),
      model.distance_between_pings_cm(), model.cell_size_m(),        model.wave_cell_size_m(),
      model.wave_blanking_cm(),          model.sampling_volume_cm(), model.sampling_rate_hz()};
  for (double v : lengths) sink += static_cast<std::size_t>(vertical(v) != 0.0);

  // The records offered directly at the start of the input.
  ConfigSet direct;
  direct.set_verify_checksums(verify);
  sink += direct.accept(ConfigRecord::Hardware, block);
  sink += direct.accept(ConfigRecord::Head, block);
  sink += direct.accept(ConfigRecord::User, block);
  // Keeps every value above observable without judging it.
  asm volatile("" : : "g"(sink) : "memory");
  return 0;
}
