// Surface-track time series ".wst": for a surface-track method, one line per
// track value of the burst (burst number, value number, distance in m). PUV
// and MLM write nothing, so a selected file stays empty.
#include <algorithm>

#include "fixed_format.h"
#include "result_writers.h"

namespace surfscope {

namespace {

// "%2.2d": at least two digits, a minus sign in front of them.
void AppendTwoDigits(std::string& out, int value) {
  char buf[16];
  char* const end = buf + sizeof buf;
  char* p = end;
  const bool negative = value < 0;
  unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  int digits = 0;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0 || digits < 2);
  if (negative) *--p = '-';
  out.append(p, static_cast<size_t>(end - p));
}

class WstWriter final : public ResultWriter {
 public:
  bool WriteBurst(const BurstResult& b, LineSink& out) override {
    if (!IsAstMethod(b.par->Method)) return true;
    const int count = std::clamp(b.track_count, 0, SW_MAX_TRACK);
    for (int j = 1; j <= count; ++j) {
      line_.clear();
      AppendTwoDigits(line_, b.burst_number);
      line_.append(kColumnSeparator);
      AppendTwoDigits(line_, j);
      line_.append(kColumnSeparator);
      AppendFixed(line_, b.track->Values[j - 1], 7, 3);
      line_.append("\n");
      if (!out.WriteLine(line_)) return false;
    }
    return true;
  }

 private:
  std::string line_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeWstWriter() { return std::make_unique<WstWriter>(); }

}  // namespace surfscope
