// DataFileReader: one instrument data file, opened and validated, then walked
// record by record.
//
// Opening maps the file once and
//   1. decides the kind from the file name's own extension,
//   2. reads the configuration records from the first 51 200 bytes into the
//      ConfigSet, decides the kind from the serial numbers and loads the
//      InstrumentModel (beam and cell counts, velocity scale),
//   3. finds the times of the first and last measurement in the first and last
//      51 200 bytes,
//   4. positions the walk after the configuration records.
// Problems are reported as causes (failure(), config_found(), kind_mismatch(),
// model_notes()) and, when a Messenger is given, as the system's texts.
//
// Typical use by a batch driver:
//   DataFileReader reader;
//   if (!reader.open(path, {.verify_checksums = true}, &messenger)) return;
//   reader.begin_walk({.verify_checksums = true, .progress = cb, .progress_context = ctx});
//   WalkRecord record;
//   while (reader.next_record(record)) { ... BurstDecoder::take(record) ... }
//   reader.checksum_errors();  // final count, end-of-data correction applied
#pragma once

#include <cstdint>
#include <string>

#include "byte_reader.h"
#include "config_scan.h"
#include "config_set.h"
#include "instrument_kind.h"
#include "instrument_model.h"
#include "mapped_file.h"
#include "messenger.h"
#include "record_walk.h"

namespace datafiles {

struct OpenOptions {
  bool verify_checksums = true;  // for the configuration records
  bool show_messages = true;     // report missing or misplaced configuration
};

class DataFileReader {
 public:
  DataFileReader() = default;
  DataFileReader(const DataFileReader&) = delete;
  DataFileReader& operator=(const DataFileReader&) = delete;

  // Opens and validates the file at `path` (see above). On failure the file is
  // closed, failure() tells why and, with a messenger, the path followed by
  // "\rFile not found." or "\rInvalid file type." has been shown (other file
  // errors show nothing). Messages about the configuration and the kind
  // mismatch are shown during a successful open.
  bool open(const std::string& path, const OpenOptions& options, Messenger* messenger);

  // The same over bytes already in memory; `name` decides the kind and names
  // the file in messages. The bytes must outlive the reader's use of them.
  bool open_bytes(const std::string& name, ByteView bytes, const OpenOptions& options,
                  Messenger* messenger);

  void close();
  bool is_open() const { return open_; }

  const std::string& path() const { return path_; }
  OpenFailure failure() const { return failure_; }
  ByteView bytes() const { return bytes_; }
  std::uint64_t file_size() const { return bytes_.size(); }

  // Kind from the extension: what the header file, the burst decoding and the
  // batch driver go by.
  InstrumentKind kind() const { return kind_; }
  // The configuration and the kind decided from it (config().kind()).
  const ConfigSet& config() const { return config_; }
  const ConfigFound& config_found() const { return found_; }
  bool kind_mismatch() const { return config_.kind() != kind_; }
  const InstrumentModel& model() const { return model_; }
  const ModelNotes& model_notes() const { return model_notes_; }

  // Fractional-day date values, 0 when no dated record was found.
  double first_time() const { return first_time_; }
  double last_time() const { return last_time_; }

  // Offset where the walk starts: after the configuration records found.
  std::uint64_t data_start() const { return data_start_; }
  // Beam and cell counts: from the model after opening, then as the walk
  // derives them while no user configuration is present.
  int beams() const;
  int cells() const;
  // Velocimeter velocity scale, m/s per count (0.001 or 0.0001).
  double velocity_scale() const { return config_.velocity_scale(); }

  // Starts (or restarts) the walk at data_start() and resets its counters.
  void begin_walk(const WalkOptions& options);
  // The next record handed on; false at the end of the data.
  bool next_record(WalkRecord& record) { return walker_.next(record); }
  std::int64_t checksum_errors() const { return walker_.checksum_errors(); }
  std::int64_t records_since_failure() const { return walker_.records_since_failure(); }
  const RecordWalker& walker() const { return walker_; }

 private:
  bool validate(const OpenOptions& options, Messenger* messenger);
  void read_configuration(const OpenOptions& options, Messenger* messenger);
  bool fail(OpenFailure failure, Messenger* messenger);

  MappedFile file_;
  ByteView bytes_;
  bool open_ = false;
  std::string path_;
  OpenFailure failure_ = OpenFailure::None;
  InstrumentKind kind_ = InstrumentKind::Corvella;
  ConfigSet config_;
  ConfigFound found_;
  InstrumentModel model_;
  ModelNotes model_notes_;
  double first_time_ = 0;
  double last_time_ = 0;
  std::uint64_t data_start_ = 0;
  int beams_ = 3;
  int cells_ = 1;
  RecordWalker walker_;
  bool walked_ = false;
};

}  // namespace datafiles
