#include "file_assembler.h"

#include <stdexcept>

#include "record_buffer.h"

namespace sim {
namespace {

bool is_sample_id(std::uint8_t id) { return id == 0x30 || id == 0x80 || id == 0x10; }

bool has_sync_byte(const std::uint8_t* record, std::size_t size) {
  for (std::size_t i = 1; i < size; ++i)
    if (record[i] == kSync) return true;
  return false;
}

}  // namespace

FileAssembler::FileAssembler(const std::filesystem::path& path, InstrumentFamily family,
                             int configured_samples, const FaultOptions& faults)
    : buffer_(1 << 20), family_(family), configured_samples_(configured_samples), faults_(faults) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) throw std::runtime_error("cannot create " + path.string());
  std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
}

FileAssembler::~FileAssembler() {
  if (file_) std::fclose(file_);
}

void FileAssembler::emit(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  if (std::fwrite(data, 1, size, file_) != size) throw std::runtime_error("write failed");
  offset_ += size;
}

void FileAssembler::close() {
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fflush(f) != 0 || std::ferror(f)) {
    std::fclose(f);
    throw std::runtime_error("write failed");
  }
  if (std::fclose(f) != 0) throw std::runtime_error("close failed");
}

void FileAssembler::write_configuration(const std::vector<std::uint8_t>& bytes) {
  emit(bytes.data(), bytes.size());
}

// Garbage never holds the sync byte, so a reader skips it byte by byte and
// finds no false record start inside it.
void FileAssembler::insert_garbage(RandomStream& random) {
  const std::size_t n =
      1 + random.below(static_cast<std::uint64_t>(std::max(1, faults_.garbage_max_bytes)));
  std::vector<std::uint8_t> junk(n);
  for (auto& b : junk) {
    b = static_cast<std::uint8_t>(random.below(255));
    if (b >= kSync) ++b;  // 0..254 mapped onto every value but 0xA5
  }
  garbage_.push_back({offset_, n});
  emit(junk.data(), n);
}

// Flips one bit of the body (never the frame or the checksum) so the checksum
// fails. A damaged record must hold no sync byte after its first byte: a reader
// resynchronises at the byte after a failed record's start, and a sync byte
// inside it could start a false candidate that changes its counts.
bool FileAssembler::damage(std::uint8_t* record, std::size_t size, RandomStream& random) {
  if (size < 8 || has_sync_byte(record, size)) return false;
  const std::size_t at = 4 + random.below(size - 6);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const auto flipped =
        static_cast<std::uint8_t>(record[at] ^ (1u << ((random.below(8) + attempt) % 8)));
    if (flipped != kSync) {
      record[at] = flipped;
      return true;
    }
  }
  return false;
}

void FileAssembler::count(const RecordMark& mark, bool damaged) {
  if (is_sample_id(mark.id)) ++measurements_;
  switch (family_) {
    case InstrumentFamily::Tervo:
    case InstrumentFamily::CorvellaProfiler:
      if (mark.id == 0x31 && !damaged) ++bursts_;
      break;
    case InstrumentFamily::Stilet:
      if (mark.id == 0x12 && !damaged) ++bursts_;
      break;
    case InstrumentFamily::Corvella:
      // A reader opens a burst with the first 0x80 record, completes it after
      // the configured count and closes it early at an intact 0x06 header.
      if (mark.id == 0x06 && !damaged) single_point_open_ = false;
      if (mark.id == 0x80) {
        if (!single_point_open_) {
          single_point_open_ = true;
          single_point_count_ = 1;
          ++bursts_;
        } else if (++single_point_count_ >= configured_samples_) {
          single_point_open_ = false;
        }
      }
      break;
  }
}

void FileAssembler::write_batch(RecordBatch& batch, bool final_batch, RandomStream& random) {
  std::size_t last_complete = batch.marks.size();
  for (std::size_t i = 0; i < batch.marks.size(); ++i)
    if (batch.marks[i].role != RecordRole::PartialTail) last_complete = i;
  for (std::size_t i = 0; i < batch.marks.size(); ++i) {
    const RecordMark& mark = batch.marks[i];
    std::uint8_t* record = batch.bytes.data() + mark.offset;
    if (mark.role == RecordRole::PartialTail) {
      partial_tail_bytes_ += mark.size;
      emit(record, mark.size);
      continue;
    }
    if (data_started_ && random.chance(faults_.garbage_rate)) insert_garbage(random);
    data_started_ = true;
    // The file's last complete record stays intact: a reader does not count a
    // checksum failure of the record it ends on.
    const bool may_damage = !(final_batch && i == last_complete);
    if (random.chance(faults_.bad_checksum_rate)) ++pending_damage_;
    bool damaged = false;
    if (pending_damage_ > 0 && may_damage && damage(record, mark.size, random)) {
      damaged = true;
      --pending_damage_;
      damaged_.push_back({batch.burst, mark.id, mark.sample, offset_});
    }
    if (mark.dated && !damaged) {
      if (!first_time_ && offset_ + mark.size <= kScanBlock) first_time_ = mark.time_s;
      recent_dated_.push_back({offset_, mark.size, mark.time_s});
      while (recent_dated_.size() > 1 && recent_dated_.front().offset + 4 * kScanBlock < offset_)
        recent_dated_.pop_front();
    }
    count(mark, damaged);
    emit(record, mark.size);
  }
}

std::optional<std::int64_t> FileAssembler::last_time() const {
  const std::uint64_t n = std::min(offset_, kScanBlock);
  const std::uint64_t block_start = offset_ - n;
  for (auto it = recent_dated_.rbegin(); it != recent_dated_.rend(); ++it) {
    // The backward scan does not examine the block's first byte and needs the
    // whole record inside the block.
    if (it->offset > block_start && it->offset + it->size <= offset_) return it->time_s;
    if (it->offset <= block_start) break;
  }
  return std::nullopt;
}

}  // namespace sim
