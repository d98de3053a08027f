// Shared pieces of the result file writers (internal to the core).
#pragma once

#include <memory>
#include <string>

#include "result_writer.h"

namespace surfscope {

// Written after every column of a result line except the last.
inline constexpr const char* kColumnSeparator = " ";

// printf into out (appending), however long the text gets.
void AppendF(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends count floats stored from values on (the engine's packed records
// place them at any address) as "%W.Pf", separated by the column separator,
// then the line feed.
void AppendValueLine(std::string& out, const void* values, int count, int width, int precision);

std::unique_ptr<ResultWriter> MakeWapWriter();
std::unique_ptr<ResultWriter> MakeWasWriter();
std::unique_ptr<ResultWriter> MakeWdrWriter();
std::unique_ptr<ResultWriter> MakeWdsWriter();
std::unique_ptr<ResultWriter> MakeWcfWriter();
std::unique_ptr<ResultWriter> MakeWstWriter();

}  // namespace surfscope
