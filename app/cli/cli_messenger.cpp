/*
 * Writes messages and questions to standard error with each "\r" turned into a line break, reads
 * answers from standard input, and counts shown messages. The terminal checks decide whether a
 * partly drawn progress bar line is erased first.
 */
#include "cli_messenger.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <iostream>

namespace surfscope::cli {

std::string MessageLines(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r') c = '\n';
  }
  return out;
}

void StderrMessenger::show(std::string_view text) {
  ++shown_;
  // The carriage return followed by the ANSI erase-to-end-of-line sequence clears the rest of the
  // current line, so the message starts at column 0.
  if (StderrIsTerminal()) std::fputs("\r\033[K", stderr);  // over a progress bar
  std::fprintf(stderr, "%s\n", MessageLines(text).c_str());
  std::fflush(stderr);
}

bool StderrMessenger::ask(std::string_view text) {
  std::fprintf(stderr, "%s [y/N] ", MessageLines(text).c_str());
  std::fflush(stderr);
  std::string answer;
  if (!std::getline(std::cin, answer)) return false;
  for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return answer == "y" || answer == "yes";
}

bool StdinIsTerminal() { return isatty(STDIN_FILENO) == 1; }
bool StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace surfscope::cli
