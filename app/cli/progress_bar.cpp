/*
 * Draws a 40-character bar with a percentage on standard error, redrawn in place after a carriage
 * return only when the clamped percentage changes. Finish erases the line if anything was drawn,
 * and the destructor calls it.
 */
#include "progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace surfscope::cli {

namespace {
constexpr int kWidth = 40;  // characters of the bar itself
}

void ProgressBar::Callback(void* context, int percent) {
  static_cast<ProgressBar*>(context)->Update(percent);
}

void ProgressBar::Update(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (!enabled_ || percent == percent_) return;
  percent_ = percent;
  // For example, 37 percent fills 37 * 40 / 100 = 14 characters and leaves 26 spaces.
  const int filled = percent * kWidth / 100;
  std::fprintf(stderr, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), percent);
  std::fflush(stderr);
  drawn_ = true;
}

void ProgressBar::Finish() {
  if (!drawn_) return;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
  drawn_ = false;
}

}  // namespace surfscope::cli
