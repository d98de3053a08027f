// The dialog that edits the user's processing parameters: mounting, offsets,
// spectrum source, method, frequency grid and spectral smoothing.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "swellworks.h"

class QButtonGroup;
class QLineEdit;

namespace Ui {
class ProcessingParametersDialog;
}

namespace surfscope::gui {

class ProcessingParametersDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the current parameters, the method, spectrum source and smoothing
  // included, so that OK without a change leaves them as they are.
  explicit ProcessingParametersDialog(const ProcPar& par, QWidget* parent = nullptr);
  ~ProcessingParametersDialog() override;

  // Copies the confirmed values into `par` (call after the dialog was
  // accepted). EndFreqAst and DirCount are not the dialog's.
  void CopyInto(ProcPar& par) const;

  // Refuses the values, with a message and the dialog kept open, while an
  // edit is not a number or lies outside its range.
  void accept() override;

 private:
  struct Edit;

  void ShowParameters(const ProcPar& par);
  void OnMethodChosen(int methodIndex);
  void EnableSpectrumButtons(int methodIndex);
  bool ReadEdit(const Edit& edit, float& value);
  std::array<Edit, 6> Edits();

  std::unique_ptr<Ui::ProcessingParametersDialog> ui_;
  QButtonGroup* methodGroup_;
  QButtonGroup* spectrumGroup_;
  ProcPar choice_;  // method, source and series mask as the method buttons set them
  int initialSmoothingPosition_ = 0;
  float mountingHeight_ = 0.0f;
  float compassOffset_ = 0.0f;
  float pressureOffset_ = 0.0f;
  float startFreq_ = 0.0f;
  float stepFreq_ = 0.0f;
  float endFreq_ = 0.0f;
};

// Opens the dialog modally over `parent`: on OK the values are copied into
// `par` and the result is true; on Cancel nothing changes.
bool EditProcessingParameters(ProcPar& par, QWidget* parent);

}  // namespace surfscope::gui
