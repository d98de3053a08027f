// The main dialog's controls, its file list, its About item and the settings
// it keeps between runs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "fake_file_processor.h"
#include "main_dialog.h"
#include "message_box_messenger.h"
#include "modal_watcher.h"
#include "packed_value.h"
#include "settings_store.h"

using namespace surfscope;
using namespace surfscope::gui;

namespace {

// Looks up a named descendant widget and stops the run with qFatal when it is absent, so a wrong
// object name cannot lead to a null dereference.
template <typename T>
T* Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

// Builds numbered paths from the prefix, e.g. Paths(10, "/b/") gives "/b/0.crv" to "/b/9.crv";
// none of them exist on disk.
QStringList Paths(int count, const QString& prefix) {
  QStringList paths;
  for (int i = 0; i < count; ++i) paths << QStringLiteral("%1%2.crv").arg(prefix).arg(i);
  return paths;
}

// Returns the file's whole content, or an empty array when it cannot be opened, which makes the
// contains checks fail visibly.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class MainDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captions_data();
  void captions();
  void initialState();
  void aboutItemInTheContextMenu();
  void helpShowsAText();
  void addFilesStopsAt64EvenAfterRemoval();
  void addFilesButtonUsesTheFileDialog();
  void removeDeletesTheSelectedItems();
  void loadedSettingsAreShown();
  void settingsAreSavedWhenTheWindowIsDestroyed();
  void messageLineBreaks();

 private:
  // Each test opens its own settings file by name in the temporary directory, so no test sees
  // another's saved values.
  std::unique_ptr<QSettings> Store(const char* name) {
    return OpenSettingsStore(dir_.filePath(QLatin1String(name)));
  }
  QTemporaryDir dir_;
};

void MainDialogTest::captions_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  // Each row pairs an object name with its exact text, shortcut ampersands and trailing spaces
  // included.
  const char* const rows[][2] = {
      {"buttonAddFiles", "&Add files..."},
      {"buttonRemove", "&Remove"},
      {"checkChecksum", "Chec&ksum control"},
      {"checkWarningBox", "Display Warning Message "},
      {"checkWaveParameter", "&Wave Parameter"},
      {"checkEnergySpectra", "&Energy spectra "},
      {"checkDirectionalSpectra", "&Directional spectra"},
      {"checkFullDirectional", "&Full Directional Spectra"},
      {"checkFourier", "Fourier &Coefficients"},
      {"checkAstSeries", "AST &time series"},
      {"checkIhmt", "&IHMT"},
      {"buttonParameters", "&Processing Parameters ..."},
      {"buttonStart", "&Start Processing"},
      {"buttonClose", "&Close"},
      {"buttonHelp", "&Help"},
      {"labelWaveBursts", "Wave bursts:"},
      {"labelChecksumErrors", "Checksum errors:"},
      {"labelViewFiles", "&View Files"},
  };
  for (const auto& row : rows) {
    // The row is named by the object name, so a failure names the widget.
    QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
  }
}

void MainDialogTest::captions() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  MainDialog dialog(Store("captions.ini"), nullptr);
  // Buttons, check boxes and labels are all reached as plain widgets and read through their "text"
  // property, so one test covers every kind.
  QWidget* widget = dialog.findChild<QWidget*>(name);
  QVERIFY(widget != nullptr);
  const QVariant text = widget->property("text");
  QCOMPARE(text.toString(), caption);
}

void MainDialogTest::initialState() {
  MainDialog dialog(Store("initial.ini"), nullptr);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Surfscope v2.0"));
  QVERIFY(Child<QPushButton>(dialog, "buttonStart")->isDefault());
  QVERIFY(!Child<QCheckBox>(dialog, "checkIhmt")->isEnabled());
  QVERIFY(Child<QCheckBox>(dialog, "checkWaveParameter")->isChecked());
  for (const char* other : {"checkEnergySpectra", "checkDirectionalSpectra", "checkFullDirectional",
                            "checkFourier", "checkAstSeries", "checkIhmt"}) {
    QVERIFY2(!Child<QCheckBox>(dialog, other)->isChecked(), other);
  }
  auto* selector = Child<QComboBox>(dialog, "viewSelector");
  QVERIFY(!selector->isEnabled());
  // Seven view kinds, from the header (.whr) at index 0 to AST (.wst) at index 6; the selector
  // stays disabled until something has been processed.
  QCOMPARE(selector->count(), 7);
  QCOMPARE(selector->itemText(0), QStringLiteral("Header     (.whr)"));
  QCOMPARE(selector->itemText(6), QStringLiteral("AST        (.wst)"));
  QCOMPARE(selector->currentIndex(), 0);
  auto* progress = Child<QProgressBar>(dialog, "progressBar");
  QCOMPARE(progress->minimum(), 0);
  QCOMPARE(progress->maximum(), 100);
  QCOMPARE(progress->value(), 0);
  auto* list = Child<QListWidget>(dialog, "fileList");
  QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
}

void MainDialogTest::aboutItemInTheContextMenu() {
  MainDialog dialog(Store("about.ini"), nullptr);
  QAction* about = nullptr;
  // The About item is a window action shown through the actions context menu and is found by its
  // text.
  for (QAction* action : dialog.actions()) {
    if (action->text() == QStringLiteral("&About Surfscope...")) about = action;
  }
  QVERIFY(about != nullptr);
  QCOMPARE(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
  // The watcher is armed before the trigger because the message box is modal and the trigger only
  // returns once it has been answered.
  ModalWatcher watcher;
  watcher.AcceptMessage();
  about->trigger();
  QVERIFY(watcher.idle());
  QVERIFY(watcher.texts().front().contains(QStringLiteral("Surfscope")));
  QVERIFY(watcher.texts().front().contains(QStringLiteral("Version 2.0")));
}

void MainDialogTest::helpShowsAText() {
  MainDialog dialog(Store("help.ini"), nullptr);
  dialog.show();
  ModalWatcher watcher;
  watcher.AcceptMessage();
  Child<QPushButton>(dialog, "buttonHelp")->click();
  QVERIFY(watcher.idle());
  QVERIFY(watcher.texts().front().contains(QStringLiteral("Start Processing")));
}

// Trace: 60 files and then 10 more would make 70, but the list stops at 64, so only "/b/0.crv" to
// "/b/3.crv" of the second batch get in; after removing ten, 54 remain, and a further add still
// adds nothing.
void MainDialogTest::addFilesStopsAt64EvenAfterRemoval() {
  MainDialog dialog(Store("limit.ini"), nullptr);
  RecordingMessenger messenger;  // the listed files do not exist
  dialog.SetMessenger(&messenger);
  auto* list = Child<QListWidget>(dialog, "fileList");
  dialog.AddFiles(Paths(60, QStringLiteral("/a/")));
  dialog.AddFiles(Paths(10, QStringLiteral("/b/")));
  QCOMPARE(list->count(), 64);
  QCOMPARE(list->item(63)->text(), QStringLiteral("/b/3.crv"));
  // Every added item is selected after adding.
  QCOMPARE(list->selectedItems().size(), 64);

  list->clearSelection();
  for (int i = 0; i < 10; ++i) list->item(i)->setSelected(true);
  Child<QPushButton>(dialog, "buttonRemove")->click();
  QCOMPARE(list->count(), 54);
  dialog.AddFiles(Paths(1, QStringLiteral("/c/")));
  QCOMPARE(list->count(), 54);
}

void MainDialogTest::addFilesButtonUsesTheFileDialog() {
  MainDialog dialog(Store("chooser.ini"), nullptr);
  RecordingMessenger messenger;
  dialog.SetMessenger(&messenger);
  int asked = 0;
  // The chooser is replaced so that no real file dialog opens; it has to be called exactly once
  // per click, and its paths are listed in the order returned.
  dialog.SetFileChooser([&asked](QWidget*) {
    ++asked;
    return QStringList{QStringLiteral("/x/one.trv"), QStringLiteral("/x/two.trv")};
  });
  Child<QPushButton>(dialog, "buttonAddFiles")->click();
  QCOMPARE(asked, 1);
  auto* list = Child<QListWidget>(dialog, "fileList");
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->item(0)->text(), QStringLiteral("/x/one.trv"));
}

void MainDialogTest::removeDeletesTheSelectedItems() {
  MainDialog dialog(Store("remove.ini"), nullptr);
  RecordingMessenger messenger;
  dialog.SetMessenger(&messenger);
  auto* list = Child<QListWidget>(dialog, "fileList");
  dialog.AddFiles(Paths(3, QStringLiteral("/r/")));
  list->clearSelection();
  // Only the middle item is selected, so removal must take that one and keep the order of the
  // others.
  list->item(1)->setSelected(true);
  Child<QPushButton>(dialog, "buttonRemove")->click();
  QCOMPARE(list->count(), 2);
  QCOMPARE(list->item(0)->text(), QStringLiteral("/r/0.crv"));
  QCOMPARE(list->item(1)->text(), QStringLiteral("/r/2.crv"));
}

void MainDialogTest::loadedSettingsAreShown() {
  const QString path = dir_.filePath(QStringLiteral("loaded.ini"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // A hand-written INI file in the [Settings] group; ProcMethod=3 has to show up as MLM and the
  // two zeros as unchecked boxes.
  file.write("[Settings]\nChecksum=0\nWarningBoxOn=0\nProcMethod=3\n");
  file.close();
  MainDialog dialog(OpenSettingsStore(path), nullptr);
  QVERIFY(!Child<QCheckBox>(dialog, "checkChecksum")->isChecked());
  QVERIFY(!Child<QCheckBox>(dialog, "checkWarningBox")->isChecked());
  QCOMPARE(ByValue(dialog.settings().Par.Method), SW_METHOD_MLM);
}

// The user's choices in the window and in the parameters dialog reach the
// store when the window goes away.
void MainDialogTest::settingsAreSavedWhenTheWindowIsDestroyed() {
  const QString path = dir_.filePath(QStringLiteral("saved.ini"));
  {
    MainDialog dialog(OpenSettingsStore(path), nullptr);
    dialog.show();
    Child<QCheckBox>(dialog, "checkChecksum")->setChecked(false);
    ModalWatcher watcher;
    // The callback runs on the modal parameters dialog once it is open: it chooses MLMST by
    // clicking its indicator and confirms with OK.
    watcher.Then([](QWidget* modal) {
      QRadioButton* mlmst = Child<QRadioButton>(*modal, "radioMlmst");
      QTest::mouseClick(mlmst, Qt::LeftButton, {}, QPoint(6, mlmst->height() / 2));
      Child<QDialogButtonBox>(*modal, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    Child<QPushButton>(dialog, "buttonParameters")->click();
    QVERIFY(watcher.idle());
    QCOMPARE(ByValue(dialog.settings().Par.Method), SW_METHOD_MLMST);
  }
  // Read after the dialog's scope ends: Checksum=0 comes from the box unchecked above,
  // WarningBoxOn=1 from the untouched default, ProcMethod=4 from MLMST.
  const QByteArray text = ReadAll(path);
  QVERIFY2(text.contains("Checksum=0"), text.constData());
  QVERIFY2(text.contains("WarningBoxOn=1"), text.constData());
  QVERIFY2(text.contains("ProcMethod=4"), text.constData());
}

// The system's texts break lines with "\r"; message boxes with "\n".
void MainDialogTest::messageLineBreaks() {
  // Trace: "\r\r" becomes "\n\n", an existing "\n\n" stays as it is, and "\r\n" turns into a
  // single "\n" rather than two.
  QCOMPARE(DisplayText("a.whr\r\rSummary\n\nBursts\r\nend"),
           QStringLiteral("a.whr\n\nSummary\n\nBursts\nend"));
}

QTEST_MAIN(MainDialogTest)
#include "gui_main_dialog_test.moc"
