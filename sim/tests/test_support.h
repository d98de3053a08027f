// Helpers of the simulator tests: a scratch folder, whole-file reads, little-
// endian field reads and a minimal framing walk over a simulated file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sim_test {

class ScratchDir {
 public:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("sim_tests_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline nlohmann::json read_json(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

inline unsigned u16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
inline int s16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(u16(b, at));
}

// One framed record found by the walk.
struct WalkedRecord {
  std::size_t offset;
  std::uint8_t id;
  std::size_t size;
  bool checksum_ok;
};

struct Walk {
  std::vector<WalkedRecord> records;
  std::size_t garbage_bytes = 0;  // bytes skipped between records
  std::size_t garbage_runs = 0;
  std::size_t tail_bytes = 0;  // an incomplete record at the end
};

// Walks the framing from `start`: a byte that is not 0xA5 is skipped; a
// record is taken whole by its size field (0x10 records are 24 bytes with
// three beams) and its checksum checked independently of the simulator.
inline Walk walk_records(const std::vector<std::uint8_t>& b, std::size_t start) {
  Walk w;
  std::size_t pos = start;
  bool in_garbage = false;
  while (pos < b.size()) {
    if (b[pos] != 0xA5) {
      if (!in_garbage) ++w.garbage_runs;
      in_garbage = true;
      ++w.garbage_bytes;
      ++pos;
      continue;
    }
    in_garbage = false;
    if (pos + 4 > b.size()) {
      w.tail_bytes = b.size() - pos;
      break;
    }
    const std::uint8_t id = b[pos + 1];
    const std::size_t size = id == 0x10 ? 24 : 2 * u16(b, pos + 2);
    if (pos + size > b.size()) {
      w.tail_bytes = b.size() - pos;
      break;
    }
    std::uint32_t sum = 0xB58C;
    for (std::size_t i = 0; i + 2 < size; i += 2) sum += u16(b, pos + i);
    w.records.push_back({pos, id, size, (sum & 0xFFFF) == u16(b, pos + size - 2)});
    pos += size;
  }
  return w;
}

}  // namespace sim_test
