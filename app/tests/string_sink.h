// A LineSink that keeps what would be on disk, line by line.
#pragma once

#include <string>
#include <vector>

#include "line_sink.h"
#include "text_output.h"

namespace surfscope::testing {

class StringSink final : public LineSink {
 public:
  bool WriteLine(std::string_view text) override {
    std::string disk;
    AppendTextMode(disk, text);
    writes.push_back(disk);
    return !fail;
  }
  std::string All() const {
    std::string all;
    for (const auto& w : writes) all += w;
    return all;
  }
  std::vector<std::string> writes;  // one entry per write call, as on disk
  bool fail = false;
};

}  // namespace surfscope::testing
