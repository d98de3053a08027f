// The desktop program over the real batch driver and engine, on small data
// files: what a batch writes, shows and leaves in the user's settings.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "data_file_fixtures.h"
#include "fake_file_processor.h"
#include "main_dialog.h"
#include "packed_value.h"
#include "settings_store.h"

using namespace surfscope;
using namespace surfscope::gui;

namespace {

// Looks up a named descendant widget and stops the whole run with qFatal when it is absent, so a
// renamed object name fails loudly instead of leading to a null dereference.
template <typename T>
T* Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

// Returns the file's whole content, or an empty array when it cannot be opened; the contains
// checks below then fail and print that empty text.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void userParametersSurviveAPerKindAdjustment();
  void secondOfThreeRealFilesFails();

 private:
  // Writes fixture bytes into the temporary directory under the given name and returns the full
  // path; a failed write ends the run at once.
  QString Data(const char* name, const fixtures::Bytes& bytes) {
    const QString path = dir_.filePath(QLatin1String(name));
    if (!gui_fixtures::WriteBytes(path, bytes)) qFatal("cannot write %s", name);
    return path;
  }
  // Inputs and the batch's outputs share this directory, which is why the output files are looked
  // up next to the inputs by their base name.
  QTemporaryDir dir_;
};

// A Corvella file is processed with PUV over beams 1 to 3, the Tervo file
// after it with the user's SUV; the settings saved are the user's.
void EndToEndTest::userParametersSurviveAPerKindAdjustment() {
  const QString corvella = Data("mooring.crv", gui_fixtures::CorvellaFile(2, 512));
  const QString tervo = Data("mooring.trv", gui_fixtures::TervoFile(1, 1024));
  const QString settings = dir_.filePath(QStringLiteral("user.ini"));
  RecordingMessenger messenger;
  {
    // The dialog lives only inside this block, so its destructor has run before the settings file
    // is read further down.
    MainDialog dialog(OpenSettingsStore(settings), MakeBatchFileProcessor());
    dialog.SetMessenger(&messenger);
    dialog.AddFiles({corvella, tervo});
    // Bursts of constant samples carry warnings; no summaries here.
    Child<QCheckBox>(dialog, "checkWarningBox")->setChecked(false);
    // A snapshot of the user's record, compared byte for byte after the batch to show that the
    // per-kind adjustment did not leak into it.
    const ProcPar before = dialog.settings().Par;
    Child<QPushButton>(dialog, "buttonStart")->click();

    // The failure text is the first shown message, and it is guarded so that an empty list is
    // never indexed.
    QVERIFY2(messenger.shown.empty(), messenger.shown.empty() ? "" : messenger.shown[0].c_str());
    QVERIFY(QFileInfo::exists(dir_.filePath(QStringLiteral("mooring.whr"))));
    QVERIFY(QFileInfo::exists(dir_.filePath(QStringLiteral("mooring.wap"))));
    QCOMPARE(ByValue(dialog.settings().Par.Method), SW_METHOD_SUV);
    QCOMPARE(std::memcmp(&before, &dialog.settings().Par, sizeof before), 0);
    // The label puts two spaces between its caption and the count.
    QCOMPARE(Child<QLabel>(dialog, "labelWaveBursts")->text(), QStringLiteral("Wave bursts:  1"));
    // After the batch the selector is enabled and lists only the two output kinds written, not all
    // seven.
    auto* selector = Child<QComboBox>(dialog, "viewSelector");
    QVERIFY(selector->isEnabled());
    QCOMPARE(selector->itemText(0), QStringLiteral("Header     (.whr)"));
    QCOMPARE(selector->itemText(1), QStringLiteral("Parameter  (.wap)"));
    QCOMPARE(selector->count(), 2);
  }
  // Read after the dialog is gone, so this is what its destructor saved.
  const QByteArray saved = ReadAll(settings);
  // The stored method is the user's SUV, written as 2, and frequencies are stored with two
  // decimals.
  QVERIFY2(saved.contains("ProcMethod=2"), saved.constData());
  QVERIFY2(saved.contains("EndFreq=1.00"), saved.constData());
}

// The middle file is built without waves; the batch stops at it, so its error is the only message,
// the first file's outputs exist and the third file is never processed.
void EndToEndTest::secondOfThreeRealFilesFails() {
  const QString good = Data("a.crv", gui_fixtures::CorvellaFile(3, 512));
  const QString noWaves = Data("b.crv", gui_fixtures::CorvellaFile(1, 512, false));
  const QString third = Data("c.crv", gui_fixtures::CorvellaFile(1, 512));
  RecordingMessenger messenger;
  MainDialog dialog(OpenSettingsStore(dir_.filePath(QStringLiteral("fail.ini"))),
                    MakeBatchFileProcessor());
  dialog.SetMessenger(&messenger);
  dialog.AddFiles({good, noWaves, third});
  Child<QCheckBox>(dialog, "checkWarningBox")->setChecked(false);
  Child<QPushButton>(dialog, "buttonStart")->click();

  const QString noWavesHeader = dir_.filePath(QStringLiteral("b.whr"));
  // The message names the second file's header output, then a "\r" line break, then the reason.
  QCOMPARE(
      messenger.shown,
      std::vector<std::string>{
          (noWavesHeader + QStringLiteral("\rdoes not contain wave burst data.")).toStdString()});
  QVERIFY(QFileInfo::exists(dir_.filePath(QStringLiteral("a.wap"))));
  QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("c.whr"))));
  // The counters keep what was reached before the failure: three bursts and no checksum errors.
  QCOMPARE(Child<QLabel>(dialog, "labelWaveBursts")->text(), QStringLiteral("Wave bursts:  3"));
  QCOMPARE(Child<QLabel>(dialog, "labelChecksumErrors")->text(),
           QStringLiteral("Checksum errors:  0"));
}

// QTEST_MAIN creates the application object and runs each private slot as a test; the .moc include
// supplies the meta-object code for the class declared in this .cpp.
QTEST_MAIN(EndToEndTest)
#include "gui_end_to_end_test.moc"
