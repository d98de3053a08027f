// One data file of a batch: opened and validated, then processed into its
// header and result files. The main dialog drives it; tests stand in for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "messenger.h"
#include "output_mask.h"
#include "record_walk.h"
#include "swellworks.h"

namespace surfscope::gui {

// What became of a processed file.
struct FileRun {
  bool processed = false;  // processed to its end; false on a failure (already shown)
  int64_t waveBursts = 0;
  int64_t checksumErrors = 0;
  int64_t burstsWithWarnings = 0;
};

struct FileRequest {
  bool verifyChecksums = true;
  OutputMask outputs = kOutputWap;
  datafiles::ProgressCallback progress = nullptr;  // percentage of the file walked
  void* progressContext = nullptr;
};

class FileProcessor {
 public:
  virtual ~FileProcessor() = default;
  // Opens and validates a data file; false when it failed (the messenger has
  // shown why).
  virtual bool Open(const std::string& path, bool verifyChecksums,
                    datafiles::Messenger& messenger) = 0;
  // Processes the open file with the user's parameters; the per-file
  // adjustments never reach `userParameters`.
  virtual FileRun Process(const ProcPar& userParameters, const FileRequest& request,
                          datafiles::Messenger& messenger) = 0;
  // Closes the open file, if any.
  virtual void Close() = 0;
};

// The batch driver over a data file reader: the processor of the program.
std::unique_ptr<FileProcessor> MakeBatchFileProcessor();

}  // namespace surfscope::gui
