// Writes a data file record batch by record batch to a temporary file and
// builds the record-level faults into it (flipped bits, garbage between
// records). It keeps the numbers a correct reader reports for the file: wave
// bursts, measurements, checksum errors, and the times of the first and last
// intact dated records that the reader's time scans over the first and last
// 51 200 bytes find.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "random_stream.h"
#include "record_batch.h"
#include "sim/faults.h"
#include "sim/instrument.h"

namespace sim {

struct DamagedRecord {
  int burst = 0;
  std::uint8_t id = 0;
  int sample = -1;
  std::uint64_t file_offset = 0;
};

struct GarbageRun {
  std::uint64_t file_offset = 0;
  std::size_t bytes = 0;
};

class FileAssembler {
 public:
  FileAssembler(const std::filesystem::path& path, InstrumentFamily family, int configured_samples,
                const FaultOptions& faults);
  ~FileAssembler();
  FileAssembler(const FileAssembler&) = delete;
  FileAssembler& operator=(const FileAssembler&) = delete;

  void write_configuration(const std::vector<std::uint8_t>& bytes);
  // Writes one batch; `final_batch` marks the file's last one. Faults are drawn
  // from `random`.
  void write_batch(RecordBatch& batch, bool final_batch, RandomStream& random);
  // Flushes and closes the file; throws std::runtime_error when that fails.
  void close();

  std::uint64_t bytes() const { return offset_; }
  int bursts() const { return bursts_; }
  std::int64_t measurements() const { return measurements_; }
  const std::vector<DamagedRecord>& damaged() const { return damaged_; }
  const std::vector<GarbageRun>& garbage() const { return garbage_; }
  std::uint64_t partial_tail_bytes() const { return partial_tail_bytes_; }
  // Times (whole seconds since 1970) a reader's scans find; none when absent.
  std::optional<std::int64_t> first_time() const { return first_time_; }
  std::optional<std::int64_t> last_time() const;

 private:
  struct Dated {
    std::uint64_t offset;
    std::size_t size;
    std::int64_t time_s;
  };

  void emit(const std::uint8_t* data, std::size_t size);
  void insert_garbage(RandomStream& random);
  bool damage(std::uint8_t* record, std::size_t size, RandomStream& random);
  void count(const RecordMark& mark, bool damaged);

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  InstrumentFamily family_;
  int configured_samples_;
  FaultOptions faults_;
  std::uint64_t offset_ = 0;
  bool data_started_ = false;
  int pending_damage_ = 0;
  int bursts_ = 0;
  std::int64_t measurements_ = 0;
  bool single_point_open_ = false;  // single-point burst state of a reader
  int single_point_count_ = 0;
  std::vector<DamagedRecord> damaged_;
  std::vector<GarbageRun> garbage_;
  std::uint64_t partial_tail_bytes_ = 0;
  std::optional<std::int64_t> first_time_;
  std::deque<Dated> recent_dated_;
};

// Size of the blocks the reader scans for the first and last record times.
inline constexpr std::uint64_t kScanBlock = 51200;

}  // namespace sim
