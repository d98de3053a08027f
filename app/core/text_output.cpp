/*
 * Writes result lines to a file opened in binary mode and does the text-mode translation itself.
 * AppendTextMode turns each LF into CR LF, and WriteLine hands the translated line to a single
 * fwrite. Only the first failure's errno text is kept in error_.
 */
#include "text_output.h"

#include <cerrno>
#include <cstring>

namespace surfscope {

void AppendTextMode(std::string& out, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      out.append(text.substr(start));
      return;
    }
    out.append(text.substr(start, lf - start));
    out.append("\r\n");
    start = lf + 1;
  }
}

TextOutput::~TextOutput() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TextOutput::Open(const std::string& path) {
  // Reopening first closes the file already open.
  if (file_ != nullptr) Close();
  path_ = path;
  error_.clear();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    NoteFailure(errno);
    return false;
  }
  // Result files grow by whole bursts: a larger buffer saves system calls.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  return true;
}

bool TextOutput::WriteLine(std::string_view text) {
  if (file_ == nullptr) return false;
  scratch_.clear();
  AppendTextMode(scratch_, text);
  if (std::fwrite(scratch_.data(), 1, scratch_.size(), file_) != scratch_.size()) {
    NoteFailure(errno);
    return false;
  }
  return true;
}

bool TextOutput::Close() {
  if (file_ == nullptr) return error_.empty();
  // The error flag must be read before fclose releases the stream. A write error seen only through
  // the flag is reported as EIO.
  const bool stream_failed = std::ferror(file_) != 0;
  const int rc = std::fclose(file_);
  const int err = errno;
  file_ = nullptr;
  if (rc != 0 || stream_failed) NoteFailure(rc != 0 ? err : EIO);
  return error_.empty();
}

void TextOutput::NoteFailure(int err) {
  // An errno of 0 is reported as EIO, so the stored message always names a cause.
  if (error_.empty()) error_ = std::strerror(err != 0 ? err : EIO);
}

}  // namespace surfscope
