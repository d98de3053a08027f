// Renders the program's dialogs to PNG files for a look at their layout:
//   xvfb-run ./surfscope_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include "main_dialog.h"
#include "proc_par_defaults.h"
#include "processing_parameters_dialog.h"
#include "settings_store.h"

using namespace surfscope;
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
  MainDialog main(OpenSettingsStore(folder.filePath(QStringLiteral("screenshots.ini"))));
  main.AddFiles({QStringLiteral("/data/survey-2024/north-mooring/TRV1203.trv"),
                 QStringLiteral("/data/survey-2024/north-mooring/TRV1204.trv")});
  Save(main, folder, QStringLiteral("main_dialog.png"));
  ProcessingParametersDialog parameters(DefaultProcPar());
  Save(parameters, folder, QStringLiteral("parameters_dialog.png"));
  return 0;
}
