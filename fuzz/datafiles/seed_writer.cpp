// Writes the seed corpus of the data-file fuzz targets from the test fixtures:
//   datafiles_seed_writer fuzz/datafiles/corpus
// record_walk/<name>: selector byte + data file; config_records/<name>: verify
// flag + the file's first block (families and configuration defects only).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fixture_files.h"

namespace {

bool write(const std::filesystem::path& path, const fixtures::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  std::filesystem::create_directories(root / "record_walk");
  std::filesystem::create_directories(root / "config_records");
  int written = 0;
  for (const auto& f : fixtures::all_fixture_files()) {
    if (!write(root / "record_walk" / f.name, f.corpus_bytes())) return 1;
    ++written;
    const bool configuration_seed = f.name.rfind("family_", 0) == 0 ||
                                    f.name == "misplaced_configuration" ||
                                    f.name == "missing_user_configuration";
    if (configuration_seed) {
      fixtures::Bytes block = {1};
      block.insert(block.end(), f.file.begin(),
                   f.file.begin() + std::min<std::size_t>(f.file.size(), 1024));
      if (!write(root / "config_records" / f.name, block)) return 1;
      ++written;
    }
  }
  std::printf("wrote %d seeds\n", written);
  return 0;
}
