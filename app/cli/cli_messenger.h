// The system's messages on a terminal or in a log: standard error, each "\r"
// of a message shown as a line break; questions answered from standard input.
#pragma once

#include <string>
#include <string_view>

#include "messenger.h"

namespace surfscope::cli {

class StderrMessenger final : public datafiles::Messenger {
 public:
  void show(std::string_view text) override;
  // Asks on standard error and reads "y" or "yes" (any case) from standard
  // input; anything else, or no input, is no.
  bool ask(std::string_view text) override;
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

// The message text with every "\r" turned into a line break.
std::string MessageLines(std::string_view text);

// Whether standard input / standard error is a terminal.
bool StdinIsTerminal();
bool StderrIsTerminal();

}  // namespace surfscope::cli
