// The program's file processor: the data file reader and the batch driver
// shared with the command-line tool.
#include "batch_driver.h"
#include "data_file_reader.h"
#include "file_processor.h"

namespace surfscope::gui {
namespace {

// Keeps one reader across the dialog's Open, Process and Close calls, so Process works on whatever
// file the last Open left in reader_.
class BatchFileProcessor : public FileProcessor {
 public:
  bool Open(const std::string& path, bool verifyChecksums,
            datafiles::Messenger& messenger) override {
    datafiles::OpenOptions options;
    options.verify_checksums = verifyChecksums;
    // Messages always go through the messenger, whatever the caller passes.
    options.show_messages = true;
    return reader_.open(path, options, &messenger);
  }

  FileRun Process(const ProcPar& userParameters, const FileRequest& request,
                  datafiles::Messenger& messenger) override {
    ProcessRequest driverRequest;
    driverRequest.verify_checksums = request.verifyChecksums;
    driverRequest.outputs = request.outputs;
    driverRequest.progress = request.progress;
    driverRequest.progress_context = request.progressContext;
    const FileOutcome outcome = ProcessDataFile(reader_, userParameters, driverRequest, messenger);
    FileRun run;
    // A zero driver result counts as not processed, and the dialog then ends its batch.
    run.processed = outcome.result != 0;
    run.waveBursts = outcome.wave_bursts;
    run.checksumErrors = outcome.checksum_errors;
    run.burstsWithWarnings = outcome.bursts_with_warnings;
    return run;
  }

  void Close() override { reader_.close(); }

 private:
  datafiles::DataFileReader reader_;
};

}  // namespace

// Each call gives a processor with its own reader.
std::unique_ptr<FileProcessor> MakeBatchFileProcessor() {
  return std::make_unique<BatchFileProcessor>();
}

}  // namespace surfscope::gui
