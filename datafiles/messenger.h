// Messenger: the one way a system message reaches the user. The desktop
// program implements it with message boxes, the command-line tool with
// standard error. Texts use "\r" as the line break, as the system's messages do.
#pragma once

#include <string_view>

namespace datafiles {

class Messenger {
 public:
  virtual ~Messenger() = default;
  // Shows a message with one OK button.
  virtual void show(std::string_view text) = 0;
  // Asks a yes/no question; true for yes.
  virtual bool ask(std::string_view text) = 0;
};

}  // namespace datafiles
