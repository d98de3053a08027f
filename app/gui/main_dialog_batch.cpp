// The batch of the main dialog: every selected data file in list order through
// the file processor, until the first file that fails.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include "main_dialog.h"
#include "ui_main_dialog.h"
#include "view_files.h"

namespace surfscope::gui {
namespace {

constexpr int kMaxFilesPerBatch = 64;

const char kNoSelection[] = " No files were selected for processing";
const char kOverwriteQuestion[] = " already exists.\rDo you want to continue processing?";
const char kSummaryFormat[] =
    "\r\rProcessing Results Summary\n\nBursts with warnings:\t%1\nTotal Bursts\t\t%2\n\n"
    "Warning codes provided in wave parameter file";

// Shows the wait cursor and marks the batch running for as long as it lives.
class BatchScope {
 public:
  // The flag is set first and cleared last, so OnStart and reject see a running batch for the
  // scope's whole life.
  explicit BatchScope(bool& running) : running_(running) {
    running_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~BatchScope() {
    QApplication::restoreOverrideCursor();
    running_ = false;
  }
  BatchScope(const BatchScope&) = delete;
  BatchScope& operator=(const BatchScope&) = delete;

 private:
  bool& running_;
};

std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

void MainDialog::OnStart() {
  if (batchRunning_) return;
  RunBatch();
}

void MainDialog::RunBatch() {
  // The boxes are read first, so the batch uses what the user has ticked now.
  ReadControls();
  BatchScope scope(batchRunning_);
  waveBurstsShown_ = 0;
  checksumErrorsShown_ = 0;
  processed_.clear();

  const QStringList selected = SelectedPaths();
  // An empty selection only shows this message; the labels and progress bar are still reset below.
  if (selected.isEmpty()) messenger_->show(kNoSelection);
  for (const QString& path : selected) {
    // processed_ grows by one for each successful file, and a failure breaks the loop, so the
    // batch stops after 64 files.
    if (static_cast<int>(processed_.size()) >= kMaxFilesPerBatch) break;
    if (!RunFile(path)) break;
  }

  // Closes a file that RunFile opened but left open when it returned early.
  if (processor_) processor_->Close();
  ShowResultTexts();
  ui_->progressBar->setValue(0);
  RefillViewSelector();
  ShowMembers();
}

// One data file; false ends the batch.
bool MainDialog::RunFile(const QString& path) {
  if (!processor_ || !processor_->Open(Text(path), settings_.Checksum, *messenger_)) return false;
  // The file has already been opened; with no output box ticked, the batch ends without writing
  // anything.
  if (outputChoice_ == 0) return false;  // nothing to write: ends without a message

  const QString header = ResultFilePath(path, ".whr");
  // Only asks when warnings are on and the .whr header already exists; answering No ends the
  // batch.
  if (settings_.WarningBoxOn && QFileInfo::exists(header) &&
      !messenger_->ask(Text(header + QLatin1String(kOverwriteQuestion)))) {
    return false;
  }

  FileRequest request;
  request.verifyChecksums = settings_.Checksum;
  request.outputs = outputChoice_;
  request.progress = &MainDialog::ProgressCallback;
  request.progressContext = this;
  const FileRun run = processor_->Process(settings_.Par, request, *messenger_);
  if (!run.processed) return false;

  processed_ << path;
  ui_->progressBar->setValue(100);
  // The labels show the counts of the last processed file, not a batch total.
  waveBurstsShown_ = run.waveBursts;
  checksumErrorsShown_ = run.checksumErrors;
  processor_->Close();
  RefillViewSelector();

  if (settings_.WarningBoxOn && run.burstsWithWarnings > 0) {
    // Example: 3 bursts with warnings out of 120 puts 3 in %1 and 120 in %2.
    const QString summary =
        QString::fromLatin1(kSummaryFormat).arg(run.burstsWithWarnings).arg(run.waveBursts);
    messenger_->show(Text(path + summary));
  }
  return true;
}

void MainDialog::ShowResultTexts() {
  ui_->labelWaveBursts->setText(QStringLiteral("Wave bursts:  %1").arg(waveBurstsShown_));
  ui_->labelChecksumErrors->setText(
      QStringLiteral("Checksum errors:  %1").arg(checksumErrorsShown_));
}

void MainDialog::ProgressCallback(void* dialog, int percent) {
  // RunFile set progressContext to this, so the cast yields the running dialog.
  static_cast<MainDialog*>(dialog)->ShowProgress(percent);
}

// The window repaints while the batch runs; input waits until it has ended.
void MainDialog::ShowProgress(int percent) {
  // Example: 130 becomes 100, and -5 becomes 0.
  const int clamped = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  // An unchanged value skips the repaint and event processing, which would otherwise run on every
  // callback.
  if (ui_->progressBar->value() == clamped) return;
  ui_->progressBar->setValue(clamped);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace surfscope::gui
