/*
 * Opens a data file read-only and exposes its bytes through a private mapping or, when mmap fails,
 * through a heap copy read in one pass. Descriptor closes the file on every return path, and a
 * mapping stays usable after that. open calls close first, so reusing an object releases the
 * previous mapping or copy.
 */
#include "mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace datafiles {

namespace {

// Closes a descriptor when leaving scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool read_whole(int fd, std::vector<std::uint8_t>& out, std::size_t size) {
  out.resize(size);
  std::size_t done = 0;
  // read may return fewer bytes than asked, so it loops. EINTR retries, while end of file before
  // size fails, as it would for a file shrunk after fstat.
  while (done < size) {
    const ssize_t got = ::read(fd, out.data() + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

OpenFailure MappedFile::open(const std::string& path) {
  close();
  // Non-blocking, so that opening a FIFO by mistake cannot hang.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return OpenFailure::FileNotFound;
  struct stat status {};
  if (::fstat(file.fd, &status) != 0) return OpenFailure::InvalidFileType;
  // A folder is reported as not found; any other non-regular or empty file is reported as an
  // invalid type.
  if (S_ISDIR(status.st_mode)) return OpenFailure::FileNotFound;
  if (!S_ISREG(status.st_mode) || status.st_size <= 0) return OpenFailure::InvalidFileType;
  const auto size = static_cast<std::size_t>(status.st_size);
  void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
  if (map != MAP_FAILED) {
    ::madvise(map, size, MADV_SEQUENTIAL);
    ::madvise(map, size, MADV_WILLNEED);
    data_ = static_cast<const std::uint8_t*>(map);
    size_ = size;
    mapped_ = true;
    return OpenFailure::None;
  }
  if (!read_whole(file.fd, copy_, size)) {
    copy_.clear();
    return OpenFailure::ReadError;
  }
  data_ = copy_.data();
  size_ = copy_.size();
  return OpenFailure::None;
}

void MappedFile::close() {
  if (mapped_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
  mapped_ = false;
  data_ = nullptr;
  size_ = 0;
  copy_.clear();
  copy_.shrink_to_fit();
}

}  // namespace datafiles
