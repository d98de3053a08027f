// The "&View Files" selector of the main dialog: the header and result files
// written for the first selected data file, opened in the desktop's viewer.
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>

#include "main_dialog.h"
#include "ui_main_dialog.h"
#include "view_files.h"

namespace surfscope::gui {
namespace {

// The desktop's opener for files: the user's text viewer for text files.
const QString kViewer = QStringLiteral("xdg-open");

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

void MainDialog::FillViewSelectorInitially() {
  // The labels are padded for a fixed-width font.
  ui_->viewSelector->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (const ViewEntry& entry : ViewEntries()) {
    ui_->viewSelector->addItem(QString::fromLatin1(entry.label));
  }
  ui_->viewSelector->setCurrentIndex(0);
  ui_->viewSelector->setEnabled(false);
}

// Offers the files that exist of the first selected data file, when it was
// processed in the current batch; the pairing goes by the data file's path.
void MainDialog::RefillViewSelector() {
  const QStringList selected = SelectedPaths();
  if (selected.isEmpty()) return;
  std::vector<int> offered;
  if (processed_.contains(selected.front()))
    offered = ExistingEntries(selected.front(), FileExists);
  ui_->viewSelector->clear();
  viewMap_ = offered;
  for (int entry : offered) {
    ui_->viewSelector->addItem(
        QString::fromLatin1(ViewEntries()[static_cast<std::size_t>(entry)].label));
  }
  ui_->viewSelector->setCurrentIndex(offered.empty() ? -1 : 0);
  ui_->viewSelector->setEnabled(!offered.empty());
}

// One viewer per selected data file, with that file's result of the chosen
// kind; a viewer that cannot be started is not reported.
void MainDialog::OnViewChosen(int position) {
  if (position < 0 || position >= static_cast<int>(viewMap_.size())) return;
  const ViewEntry& entry = ViewEntries()[static_cast<std::size_t>(viewMap_[position])];
  for (const QString& path : SelectedPaths()) {
    startProcess_(kViewer, {ResultFilePath(path, entry.extension)});
  }
}

}  // namespace surfscope::gui
