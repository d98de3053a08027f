// The program's one window: the list of data files, the result files wanted,
// the processing parameters, the batch and the viewing of its results.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "file_processor.h"
#include "messenger.h"
#include "output_mask.h"
#include "user_settings.h"

class QCheckBox;
class QSettings;

namespace Ui {
class MainDialog;
}

namespace surfscope::gui {

class MainDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the file-open dialog and returns the paths chosen (empty on cancel).
  using FileChooser = std::function<QStringList(QWidget* parent)>;
  // Starts a program with arguments without waiting for it; false when it
  // could not be started.
  using ProcessStarter = std::function<bool(const QString& program, const QStringList& args)>;

  // Loads the settings from `store`; they are saved back there when the
  // dialog is destroyed. `processor` runs the files of every batch.
  MainDialog(std::unique_ptr<QSettings> store, std::unique_ptr<FileProcessor> processor,
             QWidget* parent = nullptr);
  ~MainDialog() override;

  void SetFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }
  void SetProcessStarter(ProcessStarter starter) { startProcess_ = std::move(starter); }
  // Messages go to `messenger` (not owned) instead of message boxes.
  void SetMessenger(datafiles::Messenger* messenger);

  // Appends data files to the list as "&Add files..." does: at most 64 files
  // over the dialog's life, then the list is sorted and every item selected.
  void AddFiles(const QStringList& paths);

  // The options and processing parameters as the controls last showed them.
  const UserSettings& settings() const { return settings_; }

  // Refuses to close the window while a batch runs.
  void reject() override;

 private:
  struct OutputBox {
    QCheckBox* check;
    OutputMask bit;
  };

  std::array<OutputBox, 7> OutputBoxes() const;
  void ConnectControls();
  void ShowMembers();
  void ReadControls();
  void OnAddFiles();
  void OnRemove();
  void OnParameters();
  void OnHelp();
  void ShowAbout();
  void OnStart();
  void RunBatch();
  bool RunFile(const QString& path);
  void ShowResultTexts();
  void ShowProgress(int percent);
  static void ProgressCallback(void* dialog, int percent);
  QStringList SelectedPaths() const;
  void FillViewSelectorInitially();
  void RefillViewSelector();
  void OnViewChosen(int position);

  std::unique_ptr<Ui::MainDialog> ui_;
  std::unique_ptr<QSettings> store_;
  std::unique_ptr<FileProcessor> processor_;
  std::unique_ptr<datafiles::Messenger> boxes_;
  datafiles::Messenger* messenger_;
  UserSettings settings_;
  FileChooser chooseFiles_;
  ProcessStarter startProcess_;
  OutputMask outputChoice_ = kOutputWap;  // the output boxes ticked
  int filesAdded_ = 0;
  bool batchRunning_ = false;
  int64_t waveBurstsShown_ = 0;
  int64_t checksumErrorsShown_ = 0;
  QStringList processed_;     // data files processed in the current batch, in order
  std::vector<int> viewMap_;  // entry index shown at each selector position
};

}  // namespace surfscope::gui
