// The result files of one data file: opened in their fixed order, appended
// burst by burst, closed at the end; every failure names its file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "burst_result.h"
#include "result_writer.h"
#include "text_output.h"

namespace surfscope {

// A file that failed: its path and the platform's text for the cause.
struct FileFailure {
  std::string path;
  std::string error;
};

class ResultFiles {
 public:
  // Creates the files the mask selects, in the order .wap, .was, .wdr, .wds,
  // .wcf, .wst, each base + its extension. Stops at the first that cannot be
  // created and returns it; the files created before it stay open.
  std::optional<FileFailure> Open(const std::string& base, OutputMask mask);

  // Appends the burst's lines to every open file, in the same order.
  std::optional<FileFailure> WriteBurst(const BurstResult& burst);

  // Closes every open file; the first that failed to write or close.
  std::optional<FileFailure> CloseAll();

  // Paths of the files created, in order.
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  struct File {
    std::unique_ptr<TextOutput> output;
    std::unique_ptr<ResultWriter> writer;
  };
  std::vector<File> files_;
  std::vector<std::string> paths_;
};

}  // namespace surfscope
