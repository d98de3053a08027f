// The batch of the main dialog over a stand-in file processor: the failure
// rules, the overwrite question, the result texts, the warning summary and
// the view selector.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fake_file_processor.h"
#include "main_dialog.h"
#include "packed_value.h"
#include "settings_store.h"

using namespace surfscope;
using namespace surfscope::gui;

namespace {

// Ends the run with qFatal when no child has that object name, so a renamed widget shows up at
// once instead of as a null dereference.
template <typename T>
T* Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

// A main dialog over a fake processor and a recording messenger, with data
// files in a temporary folder.
struct Bench {
  // The settings INI lives in the temporary folder, away from the user's store. The lambdas
  // capture this, so a Bench must stay where it was built.
  Bench() {
    dialog = std::make_unique<MainDialog>(
        OpenSettingsStore(dir.filePath(QStringLiteral("settings.ini"))),
        std::make_unique<FakeFileProcessor>(log, [this] { return Progress()->value(); }));
    dialog->SetMessenger(&messenger);
    // Records each viewer launch as the program and its arguments joined by spaces, and starts
    // nothing.
    dialog->SetProcessStarter([this](const QString& program, const QStringList& args) {
      started.push_back(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
      return false;  // as if no viewer were installed
    });
  }

  // A data file of 1000 zero bytes (no profile record, so no sort key).
  QString DataFile(const char* name, const FakeFile& behaviour = {}) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(1000, '\0'));
    // The behaviour is keyed by the same path string that the dialog later passes to Open.
    log.files[path.toStdString()] = behaviour;
    return path;
  }

  void Start() { Child<QPushButton>(*dialog, "buttonStart")->click(); }
  QListWidget* List() { return Child<QListWidget>(*dialog, "fileList"); }
  QProgressBar* Progress() { return Child<QProgressBar>(*dialog, "progressBar"); }
  QComboBox* Selector() { return Child<QComboBox>(*dialog, "viewSelector"); }
  QString WaveBursts() { return Child<QLabel>(*dialog, "labelWaveBursts")->text(); }
  QString ChecksumErrors() { return Child<QLabel>(*dialog, "labelChecksumErrors")->text(); }
  QStringList Offered() {
    QStringList labels;
    for (int i = 0; i < Selector()->count(); ++i) labels << Selector()->itemText(i);
    return labels;
  }

  QTemporaryDir dir;
  FakeFileProcessor::Log log;
  RecordingMessenger messenger;
  std::vector<QString> started;
  // Declared last so that it is destroyed first, before the log, messenger and folder it refers
  // to.
  std::unique_ptr<MainDialog> dialog;
};

std::vector<std::string> Std(std::initializer_list<QString> paths) {
  std::vector<std::string> out;
  for (const QString& p : paths) out.push_back(p.toStdString());
  return out;
}

}  // namespace

// Each test builds its own Bench, so no files, log or settings carry over between tests.
class BatchTest : public QObject {
  Q_OBJECT

 private slots:
  void secondOfThreeFails_data();
  void secondOfThreeFails();
  void noSelection();
  void overwriteAnsweredNo();
  void noQuestionWithoutWarningBox();
  void warningSummary();
  void noOutputTickedStopsSilently();
  void requestCarriesTheChoices();
  void progressMovesWhileAFileRuns();
  void viewSelectorOffersOnlyExistingFiles();
  void viewerPerSelectedFile();
  void viewPairsByDataFileNotPosition();
};

// In both rows the second file fails: in the first row at Open, in the second in Process.
void BatchTest::secondOfThreeFails_data() {
  QTest::addColumn<bool>("opens");
  QTest::newRow("second file cannot be opened") << false;
  QTest::newRow("second file fails in the driver") << true;
}

void BatchTest::secondOfThreeFails() {
  QFETCH(bool, opens);
  Bench b;
  FakeFile first;
  first.waveBursts = 12;
  first.checksumErrors = 3;
  FakeFile second;
  second.opens = opens;
  second.processes = false;
  second.waveBursts = 40;
  const QString a = b.DataFile("a.trv", first);
  const QString bad = b.DataFile("b.trv", second);
  const QString c = b.DataFile("c.trv");
  b.dialog->AddFiles({a, bad, c});
  b.Start();
  // The failure stops the batch, so only the first file's counts are shown and the third file is
  // never opened.
  QCOMPARE(b.log.processed, Std({a}));
  QCOMPARE(b.log.opened, Std({a, bad}));  // the third is never touched
  QCOMPARE(b.messenger.shown.size(), std::size_t{1});
  QCOMPARE(b.WaveBursts(), QStringLiteral("Wave bursts:  12"));
  QCOMPARE(b.ChecksumErrors(), QStringLiteral("Checksum errors:  3"));
  // Even after a failure the processor is closed and the progress bar is back at 0.
  QVERIFY(!b.log.open);
  QCOMPARE(b.Progress()->value(), 0);
}

void BatchTest::noSelection() {
  Bench b;
  b.dialog->AddFiles({b.DataFile("a.trv")});
  // With nothing selected, the batch ends with one message before opening any file, and both
  // counters show 0.
  b.List()->clearSelection();
  b.Start();
  QCOMPARE(b.messenger.shown, std::vector<std::string>{" No files were selected for processing"});
  QVERIFY(b.log.opened.empty());
  QCOMPARE(b.WaveBursts(), QStringLiteral("Wave bursts:  0"));
  QCOMPARE(b.ChecksumErrors(), QStringLiteral("Checksum errors:  0"));
}

void BatchTest::overwriteAnsweredNo() {
  Bench b;
  FakeFile counted;
  counted.waveBursts = 5;
  const QString a = b.DataFile("a.trv", counted);
  const QString header = b.dir.filePath(QStringLiteral("a.whr"));
  // An existing header for a.trv brings the overwrite question after a.trv was opened. Answering
  // no ends the whole batch, b.trv included, without a message.
  QFile(header).open(QIODevice::WriteOnly);
  b.dialog->AddFiles({a, b.DataFile("b.trv")});
  b.messenger.answers = {false};
  b.Start();
  QCOMPARE(b.messenger.asked,
           std::vector<std::string>{header.toStdString() +
                                    " already exists.\rDo you want to continue processing?"});
  QVERIFY(b.log.processed.empty());
  QCOMPARE(b.log.opened, Std({a}));
  QCOMPARE(b.WaveBursts(), QStringLiteral("Wave bursts:  0"));
  QVERIFY(b.messenger.shown.empty());
}

void BatchTest::noQuestionWithoutWarningBox() {
  Bench b;
  FakeFile warned;
  warned.burstsWithWarnings = 4;
  const QString a = b.DataFile("a.trv", warned);
  QFile(b.dir.filePath(QStringLiteral("a.whr"))).open(QIODevice::WriteOnly);
  b.dialog->AddFiles({a});
  // With the warning box off, the existing header raises no question, processing goes ahead, and
  // the warned bursts bring no summary.
  Child<QCheckBox>(*b.dialog, "checkWarningBox")->setChecked(false);
  b.Start();
  QVERIFY(b.messenger.asked.empty());
  QVERIFY(b.messenger.shown.empty());  // no summary either
  QCOMPARE(b.log.processed, Std({a}));
}

void BatchTest::warningSummary() {
  Bench b;
  FakeFile warned;
  warned.waveBursts = 24;
  warned.burstsWithWarnings = 3;
  const QString a = b.DataFile("a.trv", warned);
  b.dialog->AddFiles({a});
  b.Start();
  // The summary is the data path, a "\r\r" break and the fake's counts: 3 warned bursts of 24.
  QCOMPARE(b.messenger.shown,
           std::vector<std::string>{a.toStdString() +
                                    "\r\rProcessing Results Summary\n\nBursts with warnings:\t3\n"
                                    "Total Bursts\t\t24\n\nWarning codes provided in wave "
                                    "parameter file"});
}

void BatchTest::noOutputTickedStopsSilently() {
  Bench b;
  const QString a = b.DataFile("a.trv");
  b.dialog->AddFiles({a, b.DataFile("b.trv")});
  // Unticking the parameter output stops the batch after the first Open, with no Process call and
  // no message; the processor is still closed.
  Child<QCheckBox>(*b.dialog, "checkWaveParameter")->setChecked(false);
  b.Start();
  QCOMPARE(b.log.opened, Std({a}));
  QVERIFY(b.log.processed.empty());
  QVERIFY(b.messenger.shown.empty());
  QVERIFY(!b.log.open);
}

void BatchTest::requestCarriesTheChoices() {
  Bench b;
  b.dialog->AddFiles({b.DataFile("a.trv")});
  Child<QCheckBox>(*b.dialog, "checkChecksum")->setChecked(false);
  Child<QCheckBox>(*b.dialog, "checkFullDirectional")->setChecked(true);
  Child<QCheckBox>(*b.dialog, "checkAstSeries")->setChecked(true);
  b.Start();
  // Each ticked output box adds its bit to outputs, and the checksum box sets verifyChecksums.
  QCOMPARE(b.log.lastRequest.outputs, kOutputWap | kOutputWds | kOutputWst);
  QCOMPARE(b.log.lastRequest.verifyChecksums, false);
  QCOMPARE(ByValue(b.log.lastParameters.Method), ByValue(b.dialog->settings().Par.Method));

  // Unticking a box between two batches leaves that file out of the next.
  Child<QCheckBox>(*b.dialog, "checkFullDirectional")->setChecked(false);
  // A second Start on the same dialog sends a request that reflects the box unticked in between.
  b.Start();
  QCOMPARE(b.log.lastRequest.outputs, kOutputWap | kOutputWst);
}

void BatchTest::progressMovesWhileAFileRuns() {
  Bench b;
  b.dialog->AddFiles({b.DataFile("a.trv")});
  b.Start();
  // The fake sampled 50 right after its callback, so the dialog updates the bar while a file runs;
  // after the batch the bar is back at 0.
  QCOMPARE(b.log.progressSeen, std::vector<int>{50});
  QCOMPARE(b.Progress()->value(), 0);
}

void BatchTest::viewSelectorOffersOnlyExistingFiles() {
  Bench b;
  FakeFile writes;
  writes.writes = {".whr", ".wap", ".wst"};
  b.dialog->AddFiles({b.DataFile("a.trv", writes)});
  // Disabled until a batch has produced result files.
  QVERIFY(!b.Selector()->isEnabled());
  b.Start();
  QVERIFY(b.Selector()->isEnabled());
  // Only the extensions the fake created are offered: header, parameter and AST, with the first
  // one current.
  QCOMPARE(b.Offered(),
           (QStringList{QStringLiteral("Header     (.whr)"), QStringLiteral("Parameter  (.wap)"),
                        QStringLiteral("AST        (.wst)")}));
  QCOMPARE(b.Selector()->currentIndex(), 0);
  QVERIFY(b.started.empty());  // refilling opens nothing
}

// One viewer per selected data file, a name without extension included.
void BatchTest::viewerPerSelectedFile() {
  Bench b;
  const QString a = b.DataFile("a.trv");
  const QString plain = b.DataFile("deployment");
  b.dialog->AddFiles({a, plain});
  b.Start();
  QCOMPARE(b.Offered(),
           (QStringList{QStringLiteral("Header     (.whr)"), QStringLiteral("Parameter  (.wap)")}));
  // Emits activated as a user choice would; index 1 is the parameter file.
  emit b.Selector()->activated(1);
  // Each viewer gets the data path with its extension replaced, or with one appended when the name
  // has none, as "deployment" shows.
  QCOMPARE(b.started,
           (std::vector<QString>{
               QStringLiteral("xdg-open ") + b.dir.filePath(QStringLiteral("a.wap")),
               QStringLiteral("xdg-open ") + b.dir.filePath(QStringLiteral("deployment.wap"))}));
}

// Only the last two of twelve listed files are processed; the selector still
// finds the first of them, at list position 10.
void BatchTest::viewPairsByDataFileNotPosition() {
  Bench b;
  QStringList paths;
  for (int i = 0; i < 12; ++i) {
    // The names run from f00.trv to f11.trv, zero-padded to two digits.
    paths << b.DataFile(qPrintable(QStringLiteral("f%1.trv").arg(i, 2, 10, QLatin1Char('0'))));
  }
  b.dialog->AddFiles(paths);
  b.List()->clearSelection();
  b.List()->item(10)->setSelected(true);
  b.List()->item(11)->setSelected(true);
  b.Start();
  QCOMPARE(b.log.processed, Std({paths[10], paths[11]}));
  // Two entries, header and parameter, and an enabled selector show that the results of the files
  // at positions 10 and 11 were found.
  QCOMPARE(b.Offered().size(), 2);
  QVERIFY(b.Selector()->isEnabled());
}

QTEST_MAIN(BatchTest)
#include "gui_batch_test.moc"
