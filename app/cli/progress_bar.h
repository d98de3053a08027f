// A progress bar on standard error for the record walk of one file.
#pragma once

#include <string>

namespace surfscope::cli {

class ProgressBar {
 public:
  // Draws nothing unless enabled (standard error is a terminal).
  ProgressBar(std::string label, bool enabled) : label_(std::move(label)), enabled_(enabled) {}
  ~ProgressBar() { Finish(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // The walk's progress callback: context is the ProgressBar.
  static void Callback(void* context, int percent);
  void Update(int percent);
  // Clears the bar's line.
  void Finish();

 private:
  std::string label_;
  bool enabled_;
  bool drawn_ = false;
  int percent_ = -1;
};

}  // namespace surfscope::cli
