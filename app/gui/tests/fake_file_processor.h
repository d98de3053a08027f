// A file processor for tests: files behave as a table says, writes empty
// header and result files where the batch driver would, and remembers what
// the main dialog asked of it.
#pragma once

#include <QFile>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "file_processor.h"
#include "messenger.h"
#include "view_files.h"

// How one data file behaves for the fake: whether Open and Process succeed, the counts Process
// reports, and the result files it creates.
struct FakeFile {
  bool opens = true;
  bool processes = true;
  int64_t waveBursts = 0;
  int64_t checksumErrors = 0;
  int64_t burstsWithWarnings = 0;
  // Each extension becomes an empty file beside the data file. These files are created before the
  // success check, so even a failing file leaves them behind.
  std::vector<std::string> writes = {".whr", ".wap"};
};

class FakeFileProcessor : public surfscope::gui::FileProcessor {
 public:
  // Shared with the test, which fills files beforehand and reads the rest afterwards. The fake
  // holds it by reference, so the log must outlive the fake.
  struct Log {
    std::map<std::string, FakeFile> files;
    std::vector<std::string> opened;
    std::vector<std::string> processed;
    std::vector<int> progressSeen;  // progress bar value while the file ran
    surfscope::gui::FileRequest lastRequest;
    ProcPar lastParameters{};
    bool open = false;
  };

  // progressValue, when given, is called right after the progress callback so the test can see
  // what the dialog shows at that moment.
  explicit FakeFileProcessor(Log& log, std::function<int()> progressValue = {})
      : log_(log), progressValue_(std::move(progressValue)) {}

  bool Open(const std::string& path, bool, datafiles::Messenger& messenger) override {
    log_.opened.push_back(path);
    const auto it = log_.files.find(path);
    // A path missing from the table fails just like a file that will not open, with a message
    // through the messenger.
    if (it == log_.files.end() || !it->second.opens) {
      messenger.show(path + "\rFile not found.");
      return false;
    }
    current_ = path;
    log_.open = true;
    return true;
  }

  surfscope::gui::FileRun Process(const ProcPar& parameters,
                                  const surfscope::gui::FileRequest& request,
                                  datafiles::Messenger& messenger) override {
    log_.lastRequest = request;
    log_.lastParameters = parameters;
    // Needs a prior successful Open of a listed path; at throws for a path not in the table.
    const FakeFile& file = log_.files.at(current_);
    const QString path = QString::fromStdString(current_);
    for (const std::string& extension : file.writes) {
      QFile out(surfscope::gui::ResultFilePath(path, extension.c_str()));
      out.open(QIODevice::WriteOnly);
    }
    if (request.progress) {
      // Reports 50 once and then samples the bar, so a test can see whether the dialog updates the
      // bar while a file runs.
      request.progress(request.progressContext, 50);
      if (progressValue_) log_.progressSeen.push_back(progressValue_());
    }
    if (!file.processes) {
      messenger.show(current_ + "\rdoes not contain wave burst data.");
      // The empty FileRun stands for failure, and processed is not extended.
      return {};
    }
    log_.processed.push_back(current_);
    return {true, file.waveBursts, file.checksumErrors, file.burstsWithWarnings};
  }

  void Close() override { log_.open = false; }

 private:
  Log& log_;
  std::function<int()> progressValue_;
  std::string current_;
};

// Records what the dialog says and answers its questions from a script.
class RecordingMessenger : public datafiles::Messenger {
 public:
  void show(std::string_view text) override { shown.emplace_back(text); }
  bool ask(std::string_view text) override {
    asked.emplace_back(text);
    // Once the scripted answers run out, every question is answered yes.
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::string> shown;
  std::vector<std::string> asked;
  std::deque<bool> answers;
};
