// Where result lines go: a file on disk, or a buffer in tests.
#pragma once

#include <string_view>

namespace surfscope {

class LineSink {
 public:
  virtual ~LineSink() = default;
  // Writes one line in text mode: every line feed becomes CR LF on disk.
  // The whole line goes out in one write. Returns false on a write failure.
  virtual bool WriteLine(std::string_view text) = 0;
};

}  // namespace surfscope
