// A data file's bytes, mapped read-only (or read once when mapping is not
// possible). The walk moves an offset over this view; no system call follows
// the open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_reader.h"

namespace datafiles {

// Why a data file could not be opened.
enum class OpenFailure {
  None,
  FileNotFound,     // cannot be opened (missing, no permission, a folder)
  InvalidFileType,  // no known extension, empty, or not a regular file
  ReadError,        // any other file error while opening
};

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() { close(); }

  // Maps `path`; an empty or irregular file is InvalidFileType.
  OpenFailure open(const std::string& path);
  void close();
  ByteView bytes() const { return {data_, size_}; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
  std::vector<std::uint8_t> copy_;  // used only when mapping fails
};

}  // namespace datafiles
