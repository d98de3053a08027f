// One result file type: the lines it appends for every burst. One
// implementation per file type; each writer keeps the state of its own file
// (whether its once-per-file lines are out).
#pragma once

#include <memory>
#include <string_view>

#include "burst_result.h"
#include "line_sink.h"

namespace surfscope {

enum class ResultKind { kWap, kWas, kWdr, kWds, kWcf, kWst };

// The six kinds in the order their files are opened and written.
inline constexpr ResultKind kResultKinds[] = {ResultKind::kWap, ResultKind::kWas, ResultKind::kWdr,
                                              ResultKind::kWds, ResultKind::kWcf, ResultKind::kWst};

class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  // Appends the burst's lines; false when a write failed.
  virtual bool WriteBurst(const BurstResult& burst, LineSink& out) = 0;
};

// ".wap", ".was", ...
std::string_view ResultExtension(ResultKind kind);

// Whether the OutputMask selects the kind's file.
bool IsSelected(ResultKind kind, OutputMask mask);

std::unique_ptr<ResultWriter> MakeResultWriter(ResultKind kind);

}  // namespace surfscope
