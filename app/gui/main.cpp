// surfscope: the desktop program. One dialog is the whole user interface.
#include <QApplication>

#include "file_processor.h"
#include "main_dialog.h"
#include "settings_store.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The names are set before the dialog and its settings store are created.
  QApplication::setOrganizationName(QStringLiteral("Surfscope"));
  QApplication::setApplicationName(QStringLiteral("Surfscope"));
  QApplication::setApplicationVersion(QStringLiteral("2.0"));
  QApplication::setDesktopFileName(QStringLiteral("surfscope"));
  surfscope::gui::MainDialog dialog(surfscope::gui::OpenUserSettingsStore(),
                                    surfscope::gui::MakeBatchFileProcessor());
  dialog.show();
  // When the event loop ends, the dialog is destroyed at the end of main, and its destructor saves
  // the settings.
  return app.exec();
}
