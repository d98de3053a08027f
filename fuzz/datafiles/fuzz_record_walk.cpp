// Fuzz target: open and validate, walk and decode bursts, each input with
// checksum verification on and off. The first byte chooses the file name (and
// so the kind) and the processing method; the rest is the data file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "burst_config.h"
#include "burst_decoder.h"
#include "data_file_reader.h"
#include "fixture_files.h"

namespace {

class QuietMessenger : public datafiles::Messenger {
 public:
  void show(std::string_view text) override { shown += text.size(); }
  bool ask(std::string_view) override { return false; }
  std::size_t shown = 0;
};

void walk_once(const std::string& name, datafiles::ByteView file, int method, bool verify) {
  using namespace datafiles;
  QuietMessenger messenger;
  DataFileReader reader;
  if (!reader.open_bytes(name, file, OpenOptions{verify, true}, &messenger)) return;
  (void)reader.model().measurement_load_percent();
  (void)reader.config().software_version_text();
  BurstDecoder decoder(burst_settings(reader, method));
  WalkOptions options;
  options.verify_checksums = verify;
  reader.begin_walk(options);
  WalkRecord record;
  std::uint64_t steps = 0;
  while (reader.next_record(record)) {
    if (record.bytes.empty() || record.offset + record.bytes.size() > file.size()) std::abort();
    BurstEvent event = decoder.take(record);
    if (event == BurstEvent::BurstCompleteReadAgain) {
      // Read again with the burst closed: it must not ask for another round.
      if (decoder.take(record) == BurstEvent::BurstCompleteReadAgain) std::abort();
    }
    if (++steps > file.size()) std::abort();  // every step advances at least one byte
  }
  if (reader.checksum_errors() < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string name = fixtures::fuzz_file_name(data[0]);
  const int method = fixtures::fuzz_method(data[0]);
  const datafiles::ByteView file(data + 1, size - 1);
  walk_once(name, file, method, true);
  walk_once(name, file, method, false);
  return 0;
}
