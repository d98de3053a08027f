// Renders the program's dialogs to PNG files for a look at their layout:
//   xvfb-run ./surfscope_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include "proc_par_defaults.h"
#include "processing_parameters_dialog.h"

using namespace surfscope::gui;

namespace {

void Save(QWidget& widget, const QDir& folder, const QString& name) {
  widget.show();
  QApplication::processEvents();
  widget.grab().save(folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  ProcessingParametersDialog parameters(DefaultProcPar());
  Save(parameters, folder, QStringLiteral("parameters_dialog.png"));
  return 0;
}
