/*
 * Shows messages as modal boxes titled Surfscope over the parent widget: information with OK, and
 * questions with Yes and No.
 */
#include "message_box_messenger.h"

#include <QMessageBox>

namespace surfscope::gui {
namespace {

const QString kTitle = QStringLiteral("Surfscope");

}  // namespace

QString DisplayText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // CR LF is replaced before a lone CR, so the pair becomes one line break, not two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void MessageBoxMessenger::show(std::string_view text) {
  QMessageBox box(QMessageBox::Information, kTitle, DisplayText(text), QMessageBox::Ok, parent_);
  // Plain text keeps characters in paths from being read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool MessageBoxMessenger::ask(std::string_view text) {
  QMessageBox box(QMessageBox::Question, kTitle, DisplayText(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace surfscope::gui
