// Wave parameter file ".wap": one line per burst in one of four layouts,
// chosen by the alternative-layout bit of the OutputMask and by whether the
// method uses the surface track.
#include "result_writers.h"

namespace surfscope {

namespace {

// Standard layout of 17 fields: month, day, four-digit year, hour, minute and second as
// zero-padded integers. Then come ten values ending with current speed and direction, and last the
// error code. Direction has one decimal.
constexpr const char* kStandardFormat =
    "%2.2d%s%2.2d%s%4.4d%s%2.2d%s%2.2d%s%2.2d%s%5.2f%s%5.2f%s%5.2f%s%6.2f%s%5.2f%s%6.2f%s%5.2f%s%"
    "5.2f%s%5.2f%s%5.1f%s%3d\n";
// Surface-track layout of 23 fields. Hm0, H3, H10, Hmax, Tm02, Tp and Tz come before the direction
// values, and the two detect counts sit between the mean pressure and the current.
constexpr const char* kStandardAstFormat =
    "%2.2d%s%2.2d%s%4.4d%s%2.2d%s%2.2d%s%2.2d%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%"
    "6.2f%s%5.2f%s%6.2f%s%4.2f%s%5.2f%s%4d%s%4d%s%5.2f%s%5.1f%s%3d\n";
// The same 17 fields in the same order as kStandardFormat; only the current direction gets two
// decimals instead of one.
constexpr const char* kAlternativeFormat =
    "%2.2d%s%2.2d%s%4.4d%s%2.2d%s%2.2d%s%2.2d%s%5.2f%s%5.2f%s%5.2f%s%6.2f%s%5.2f%s%6.2f%s%5.2f%s%"
    "5.2f%s%5.2f%s%5.2f%s%3d\n";
constexpr const char* kAlternativeAstFormat =
    "%2.2d%s%2.2d%s%4.4d%s%2.2d%s%2.2d%s%2.2d%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%"
    "6.2f%s%5.2f%s%6.2f%s%5.2f%s%5.2f%s%5.2f%s%5.2f%s%3d\n";

constexpr const char* kSep = kColumnSeparator;

class WapWriter final : public ResultWriter {
 public:
  bool WriteBurst(const BurstResult& b, LineSink& out) override {
    const BurstTime& t = b.time;
    const WavePar& w = *b.wave;
    const double speed = b.current->Value1;
    const double direction = b.current->Value2;
    const bool alternative = (b.outputs & kOutputWapAlt) != 0;
    const bool ast = IsAstMethod(b.par->Method);
    // line_ is reused across bursts and AppendF appends to it, so it is cleared first.
    line_.clear();
    if (!ast) {
      // Each wave value is passed as double to match its %f conversion in the variadic call. The
      // arguments must stay in the format's field order.
      AppendF(line_, alternative ? kAlternativeFormat : kStandardFormat, t.month, kSep, t.day, kSep,
              t.year, kSep, t.hour, kSep, t.minute, kSep, t.second, kSep, double{w.Hm0}, kSep,
              double{w.Tm02}, kSep, double{w.Tp}, kSep, double{w.DirTp}, kSep, double{w.Spr1}, kSep,
              double{w.Mdir}, kSep, double{w.UI}, kSep, double{w.MeanPressure}, kSep, speed, kSep,
              direction, kSep, w.ErrorCode);
    } else if (!alternative) {
      AppendF(line_, kStandardAstFormat, t.month, kSep, t.day, kSep, t.year, kSep, t.hour, kSep,
              t.minute, kSep, t.second, kSep, double{w.Hm0}, kSep, double{w.H3}, kSep,
              double{w.H10}, kSep, double{w.Hmax}, kSep, double{w.Tm02}, kSep, double{w.Tp}, kSep,
              double{w.Tz}, kSep, double{w.DirTp}, kSep, double{w.Spr1}, kSep, double{w.Mdir}, kSep,
              double{w.UI}, kSep, double{w.MeanPressure}, kSep, w.NoDetects, kSep, w.BadDetects,
              kSep, speed, kSep, direction, kSep, w.ErrorCode);
    } else {
      AppendF(line_, kAlternativeAstFormat, t.month, kSep, t.day, kSep, t.year, kSep, t.hour, kSep,
              t.minute, kSep, t.second, kSep, double{w.Hm0}, kSep, double{w.H3}, kSep,
              double{w.H10}, kSep, double{w.Hmax}, kSep, double{w.Tm02}, kSep, double{w.Tp}, kSep,
              double{w.Tz}, kSep, double{w.DirTp}, kSep, double{w.Spr1}, kSep, double{w.Mdir}, kSep,
              double{w.UI}, kSep, double{w.MeanPressure}, kSep, speed, kSep, direction, kSep,
              w.ErrorCode);
    }
    return out.WriteLine(line_);
  }

 private:
  std::string line_;
};

}  // namespace

std::unique_ptr<ResultWriter> MakeWapWriter() { return std::make_unique<WapWriter>(); }

}  // namespace surfscope
