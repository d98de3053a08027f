/*
 * Opens an instrument data file, from disk or from bytes already in memory, and prepares it for
 * walking. Both entry points first clear any earlier file and then share validate. Validation
 * decides the kind from the name and reads the configuration records into the ConfigSet and
 * InstrumentModel. It also notes the first and last measurement times and positions the
 * RecordWalker past the configuration records. Every failure goes through fail, which stores the
 * cause, may show a message and drops the bytes.
 */
#include "data_file_reader.h"

#include "messages.h"
#include "record_catalogue.h"
#include "time_scan.h"

namespace datafiles {

namespace {

// Beam and cell counts before any configuration says otherwise.
constexpr int kDefaultBeams = 3;
constexpr int kDefaultCells = 1;

// Skips a null messenger and empty text, so callers can pass any message builder's result without
// checking it first.
void show(Messenger* messenger, const std::string& text) {
  if (messenger != nullptr && !text.empty()) messenger->show(text);
}

}  // namespace

bool DataFileReader::open(const std::string& path, const OpenOptions& options,
                          Messenger* messenger) {
  // Closing first means no walk, failure, bytes or open flag from an earlier file carries into
  // this one.
  close();
  path_ = path;
  const OpenFailure failure = file_.open(path);
  // A mapping failure stops here, before any kind or configuration is read.
  if (failure != OpenFailure::None) return fail(failure, messenger);
  bytes_ = file_.bytes();
  return validate(options, messenger);
}

bool DataFileReader::open_bytes(const std::string& name, ByteView bytes, const OpenOptions& options,
                                Messenger* messenger) {
  close();
  path_ = name;
  bytes_ = bytes;
  return validate(options, messenger);
}

void DataFileReader::close() {
  file_.close();
  bytes_ = {};
  open_ = false;
  failure_ = OpenFailure::None;
  walked_ = false;
  walker_ = RecordWalker{};
}

// Only file-not-found and invalid-type causes produce text; any other cause is stored in failure_
// and shown to nobody.
bool DataFileReader::fail(OpenFailure failure, Messenger* messenger) {
  failure_ = failure;
  if (failure == OpenFailure::FileNotFound) {
    show(messenger, file_message(path_, MessageId::FileNotFound));
  } else if (failure == OpenFailure::InvalidFileType) {
    show(messenger, file_message(path_, MessageId::InvalidFileType));
  }
  file_.close();
  bytes_ = {};
  open_ = false;
  return false;
}

bool DataFileReader::validate(const OpenOptions& options, Messenger* messenger) {
  const auto kind = kind_from_file_name(path_);
  // An unrecognised name and an empty file both count as an invalid file type.
  if (!kind) return fail(OpenFailure::InvalidFileType, messenger);
  if (bytes_.empty()) return fail(OpenFailure::InvalidFileType, messenger);
  kind_ = *kind;
  read_configuration(options, messenger);

  // Both scans are limited to kMaxRecordBytes; a shorter file is scanned whole from each end.
  const std::size_t n = bytes_.size() < kMaxRecordBytes ? bytes_.size() : kMaxRecordBytes;
  first_time_ = first_measurement_time(bytes_.first(n));
  last_time_ = last_measurement_time(bytes_.last(n));
  // Sums the sizes of the records found. For example, hardware and user present without head gives
  // kHardwareConfigSize + kUserConfigSize.
  data_start_ = (found_.hardware ? kHardwareConfigSize : 0) + (found_.head ? kHeadConfigSize : 0) +
                (found_.user ? kUserConfigSize : 0);
  open_ = true;
  // begin_walk sets walked_, so it is cleared again. beams() and cells() then report the
  // configuration counts until the caller starts its own walk.
  begin_walk(WalkOptions{});
  walked_ = false;
  return true;
}

void DataFileReader::read_configuration(const OpenOptions& options, Messenger* messenger) {
  // Every file starts from a clean set: a record missing from this file must not
  // be taken from the file read before it.
  config_.clear();
  config_.set_verify_checksums(options.verify_checksums);
  const std::size_t n = bytes_.size() < kMaxRecordBytes ? bytes_.size() : kMaxRecordBytes;
  found_ = scan_configuration(bytes_.first(n), config_);
  if (options.show_messages) show(messenger, configuration_message(path_, found_));
  config_.decide_kind();
  // A mismatch is only reported by file name; kind_, taken from the name, stays in force.
  if (config_.kind() != kind_) {
    show(messenger, file_message(file_name_part(path_), MessageId::KindMismatch));
  }
  // The Lumex cell setting follows the name's kind, not the configuration's, and is applied before
  // the model loads from the config.
  if (kind_ == InstrumentKind::Lumex) config_.set_lumex_cells();
  model_notes_ = model_.load(config_);
  if (model_notes_.serial_ct_adjusted) {
    show(messenger, std::string(message_text(MessageId::SerialCtAverageInterval)));
  }
  // Without a user configuration the model's counts are zeros; the walk keeps
  // its defaults and derives the counts from the records instead.
  beams_ = found_.user ? model_.beams() : kDefaultBeams;
  cells_ = found_.user ? model_.cells() : kDefaultCells;
}

// Once a walk has started, the walker's counts are returned, since it may derive them from the
// records.
int DataFileReader::beams() const { return walked_ ? walker_.beams() : beams_; }
int DataFileReader::cells() const { return walked_ ? walker_.cells() : cells_; }

void DataFileReader::begin_walk(const WalkOptions& options) {
  // A reader that is not open gets an empty walker and walked_ keeps its value.
  if (!open_) {
    walker_ = RecordWalker{};
    return;
  }
  walker_.start(bytes_, data_start_, found_.user, beams_, cells_, options);
  walked_ = true;
}

}  // namespace datafiles
