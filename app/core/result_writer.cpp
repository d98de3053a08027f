/*
 * Holds the shared formatting helpers of the result writers and maps each ResultKind to its
 * extension, its mask test and its writer. AppendF formats into a stack buffer and, when the text
 * is longer, formats again straight into the string. AppendValueLine formats float columns with
 * WriteFixed.
 */
#include "result_writer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fixed_format.h"
#include "result_writers.h"

namespace surfscope {

void AppendF(std::string& out, const char* format, ...) {
  char buf[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  // A negative count is an encoding error, and nothing is appended.
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<size_t>(n));
    return;
  }
  const size_t old = out.size();
  // The extra byte takes the terminating null that vsnprintf writes; the resize below drops it
  // again.
  out.resize(old + static_cast<size_t>(n) + 1);
  // The first vsnprintf consumed the argument list, so it must be started again.
  va_start(args, format);
  std::vsnprintf(out.data() + old, static_cast<size_t>(n) + 1, format, args);
  va_end(args);
  out.resize(old + static_cast<size_t>(n));
}

void AppendValueLine(std::string& out, const void* values, int count, int width, int precision) {
  if (count <= 0) return;
  const auto* bytes = static_cast<const unsigned char*>(values);
  // Formats into a stack buffer and appends it in chunks: no zero-filling
  // of the line's storage, one copy per chunk.
  char chunk[4096];
  char* p = chunk;
  for (int i = 0; i < count; ++i) {
    // Flushes when fewer than kMaxFixedFloatChars + 1 bytes remain, which is the room one value
    // and its separator need.
    if (p > chunk + sizeof chunk - (kMaxFixedFloatChars + 1)) {
      out.append(chunk, static_cast<size_t>(p - chunk));
      p = chunk;
    }
    float value;
    // Copied bytewise because the floats may sit unaligned in the engine's packed records.
    std::memcpy(&value, bytes + sizeof(float) * static_cast<size_t>(i), sizeof value);
    p = WriteFixed(p, value, width, precision);
    *p++ = i + 1 < count ? kColumnSeparator[0] : '\n';
  }
  out.append(chunk, static_cast<size_t>(p - chunk));
}

std::string_view ResultExtension(ResultKind kind) {
  switch (kind) {
    case ResultKind::kWap:
      return ".wap";
    case ResultKind::kWas:
      return ".was";
    case ResultKind::kWdr:
      return ".wdr";
    case ResultKind::kWds:
      return ".wds";
    case ResultKind::kWcf:
      return ".wcf";
    case ResultKind::kWst:
      return ".wst";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

bool IsSelected(ResultKind kind, OutputMask mask) {
  switch (kind) {
    case ResultKind::kWap:
      return WantsWap(mask);
    case ResultKind::kWas:
      return (mask & kOutputWas) != 0;
    case ResultKind::kWdr:
      return (mask & kOutputWdr) != 0;
    case ResultKind::kWds:
      return (mask & kOutputWds) != 0;
    case ResultKind::kWcf:
      return (mask & kOutputWcf) != 0;
    case ResultKind::kWst:
      return (mask & kOutputWst) != 0;
  }
  return false;
}

std::unique_ptr<ResultWriter> MakeResultWriter(ResultKind kind) {
  switch (kind) {
    case ResultKind::kWap:
      return MakeWapWriter();
    case ResultKind::kWas:
      return MakeWasWriter();
    case ResultKind::kWdr:
      return MakeWdrWriter();
    case ResultKind::kWds:
      return MakeWdsWriter();
    case ResultKind::kWcf:
      return MakeWcfWriter();
    case ResultKind::kWst:
      return MakeWstWriter();
  }
  return nullptr;
}

}  // namespace surfscope
