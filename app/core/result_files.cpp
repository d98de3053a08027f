/*
 * Keeps the selected result files of one data file, each a TextOutput paired with its kind's
 * writer, in kResultKinds order. Open comes first, then WriteBurst once per burst, then CloseAll.
 */
#include "result_files.h"

#include "output_names.h"

namespace surfscope {

std::optional<FileFailure> ResultFiles::Open(const std::string& base, OutputMask mask) {
  for (ResultKind kind : kResultKinds) {
    if (!IsSelected(kind, mask)) continue;
    File file{std::make_unique<TextOutput>(), MakeResultWriter(kind)};
    const std::string path = OutputPath(base, ResultExtension(kind));
    // Files opened before the failing one stay in files_, so CloseAll can still close them.
    if (!file.output->Open(path)) return FileFailure{path, file.output->Error()};
    files_.push_back(std::move(file));
    paths_.push_back(path);
  }
  return std::nullopt;
}

std::optional<FileFailure> ResultFiles::WriteBurst(const BurstResult& burst) {
  for (File& f : files_) {
    if (!f.writer->WriteBurst(burst, *f.output)) {
      return FileFailure{f.output->Path(), f.output->Error()};
    }
  }
  return std::nullopt;
}

std::optional<FileFailure> ResultFiles::CloseAll() {
  std::optional<FileFailure> first;
  for (File& f : files_) {
    if (!f.output->IsOpen()) continue;
    // The loop keeps going after a failure so that every file is closed, and only the first
    // failure is reported.
    if (!f.output->Close() && !first) first = FileFailure{f.output->Path(), f.output->Error()};
  }
  return first;
}

}  // namespace surfscope
