// A result or header file opened for writing in text mode: created or
// truncated, lines written whole with CR LF line ends, every write and the
// close checked.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "line_sink.h"

namespace surfscope {

class TextOutput final : public LineSink {
 public:
  TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  ~TextOutput() override;

  // Creates (or truncates) path. Returns false when it cannot be created;
  // Error() then holds the platform's text for the cause.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }

  bool WriteLine(std::string_view text) override;

  // Flushes and closes. False when any write or the close failed.
  bool Close();

  // The platform's text for the first failure (empty while none happened).
  const std::string& Error() const { return error_; }

 private:
  void NoteFailure(int err);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string error_;
  std::string scratch_;
};

// Appends text to out with every line feed turned into CR LF.
void AppendTextMode(std::string& out, std::string_view text);

}  // namespace surfscope
