// Renders the program's dialogs to PNG files for a look at their layout:
//   xvfb-run ./surfscope_screenshots OUTPUT_FOLDER
// The main dialog is shown after a batch over two small generated data files.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "data_file_fixtures.h"
#include "main_dialog.h"
#include "message_box_messenger.h"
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

// Saves each message box as it opens instead of waiting for a click.
class ShotMessenger : public datafiles::Messenger {
 public:
  explicit ShotMessenger(const QDir& folder) : folder_(folder) {}
  void show(std::string_view text) override {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Surfscope"), DisplayText(text),
                    QMessageBox::Ok);
    Save(box, folder_, QStringLiteral("message_%1.png").arg(++count_));
  }
  bool ask(std::string_view text) override {
    show(text);
    return true;
  }

 private:
  QDir folder_;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  folder.mkpath(QStringLiteral("data"));
  const QString data = folder.filePath(QStringLiteral("data"));
  const QString tervo = data + QStringLiteral("/TRV1203.trv");
  const QString corvella = data + QStringLiteral("/CRV0042.crv");
  gui_fixtures::WriteBytes(tervo, gui_fixtures::TervoFile(3, 1024));
  gui_fixtures::WriteBytes(corvella, gui_fixtures::CorvellaFile(2, 512));

  ShotMessenger messenger(folder);
  MainDialog main(OpenSettingsStore(folder.filePath(QStringLiteral("screenshots.ini"))),
                  MakeBatchFileProcessor());
  main.SetMessenger(&messenger);
  main.AddFiles({tervo, corvella});
  main.findChild<QCheckBox*>(QStringLiteral("checkEnergySpectra"))->setChecked(true);
  main.show();
  main.findChild<QPushButton*>(QStringLiteral("buttonStart"))->click();
  Save(main, folder, QStringLiteral("main_dialog.png"));

  ProcessingParametersDialog parameters(DefaultProcPar());
  Save(parameters, folder, QStringLiteral("parameters_dialog.png"));
  return 0;
}
