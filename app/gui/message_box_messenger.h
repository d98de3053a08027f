// The system's messages as modal message boxes over the main window.
#pragma once

#include <QString>
#include <string_view>

#include "messenger.h"

class QWidget;

namespace surfscope::gui {

// A system text for display: its "\r" line breaks (alone or before "\n")
// become line feeds.
QString DisplayText(std::string_view text);

class MessageBoxMessenger : public datafiles::Messenger {
 public:
  explicit MessageBoxMessenger(QWidget* parent) : parent_(parent) {}

  // A message box with an OK button.
  void show(std::string_view text) override;
  // A message box with Yes and No buttons; true for Yes.
  bool ask(std::string_view text) override;

 private:
  QWidget* parent_;
};

}  // namespace surfscope::gui
