/*
 * Edits a ProcPar in a modal dialog. The constructor wires the method and spectrum button groups,
 * gives each of the six number edits a C-locale validator, and shows the given values. Choosing a
 * method runs ChooseMethod on the working copy choice_, which moves the spectrum choice and the
 * series mask. accept reads each edit into its float member and stops at the first bad one with a
 * message. CopyInto then writes those members, the checked buttons and the smoothing into the
 * caller's ProcPar, and EditProcessingParameters calls it only after OK.
 */
#include "processing_parameters_dialog.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <cfloat>

#include "number_text.h"
#include "proc_par_defaults.h"
#include "ui_processing_parameters_dialog.h"

namespace surfscope::gui {
namespace {

// Method buttons in dialog order and the codes they stand for.
enum MethodIndex { kPuv = 0, kMlm = 1, kSuv = 2, kMlmst = 3 };
// Indexed by MethodIndex, which is also each method button's id, so a checked id maps straight to
// its code.
constexpr std::array<int32_t, 4> kMethodCodes{SW_METHOD_PUV, SW_METHOD_MLM, SW_METHOD_SUV,
                                              SW_METHOD_MLMST};

// Smoothing widths of the four slider positions, FFT bins.
constexpr std::array<int32_t, 4> kSmoothingBins{16, 32, 64, 128};
constexpr int kDefaultSmoothingPosition = 2;  // 64 bins

// An unknown code selects SUV, so a method button is always checked.
int MethodIndexOf(int32_t code) {
  for (int i = 0; i < static_cast<int>(kMethodCodes.size()); ++i) {
    if (kMethodCodes[static_cast<std::size_t>(i)] == code) return i;
  }
  return kSuv;
}

// Only AutoSmoothBins is matched: 32 gives position 1, while an unlisted width such as 48 shows
// the 64-bin position.
int SmoothingPositionOf(int32_t bins) {
  for (int i = 0; i < static_cast<int>(kSmoothingBins.size()); ++i) {
    if (kSmoothingBins[static_cast<std::size_t>(i)] == bins) return i;
  }
  return kDefaultSmoothingPosition;
}

// Uses the C locale and six significant digits, so 1.99 shows as "1.99" in every locale, matching
// what the validators accept.
QString BoundText(double bound) { return QLocale::c().toString(bound, 'g', 6); }

}  // namespace

// One validated number edit: its range (the whole float range for "a number")
// and the member that receives its value on OK.
struct ProcessingParametersDialog::Edit {
  QLineEdit* edit;
  double low;
  double high;
  // When false, low and high are not checked by ReadEdit, and the validator gets only a decimal
  // count.
  bool ranged;
  float* value;
};

ProcessingParametersDialog::ProcessingParametersDialog(const ProcPar& par, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::ProcessingParametersDialog>()),
      methodGroup_(new QButtonGroup(this)),
      spectrumGroup_(new QButtonGroup(this)),
      choice_(par) {
  // Must run first, because every ui_ widget used below is created here.
  ui_->setupUi(this);
  methodGroup_->addButton(ui_->radioPuv, kPuv);
  methodGroup_->addButton(ui_->radioMlm, kMlm);
  methodGroup_->addButton(ui_->radioSuv, kSuv);
  methodGroup_->addButton(ui_->radioMlmst, kMlmst);
  // The spectrum button ids are the source codes themselves, so checkedId and button(code) need no
  // lookup table.
  spectrumGroup_->addButton(ui_->radioPressure, SW_SOURCE_PRESSURE);
  spectrumGroup_->addButton(ui_->radioVelocity, SW_SOURCE_VELOCITY);
  spectrumGroup_->addButton(ui_->radioOptimized, SW_SOURCE_OPTIMIZED);
  spectrumGroup_->addButton(ui_->radioAstOnly, SW_SOURCE_AST);

  for (const Edit& e : Edits()) {
    // Parented to its edit, so Qt deletes the validator together with the edit.
    auto* validator = new QDoubleValidator(e.edit);
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    if (e.ranged) {
      // The validator only guides typing; intermediate text such as an empty field can remain, so
      // accept checks the range again.
      validator->setRange(e.low, e.high, 4);
    } else {
      validator->setDecimals(4);
    }
    e.edit->setValidator(validator);
    e.edit->setMaxLength(48);
  }

  connect(methodGroup_, &QButtonGroup::idClicked, this,
          &ProcessingParametersDialog::OnMethodChosen);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &ProcessingParametersDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &ProcessingParametersDialog::reject);
  // Runs after both groups have their buttons, because ShowParameters looks buttons up by id.
  ShowParameters(par);
}

ProcessingParametersDialog::~ProcessingParametersDialog() = default;

// Rebuilt on every call because it holds pointers into ui_ and to this object's members; this
// order is the order accept checks and reports the edits.
std::array<ProcessingParametersDialog::Edit, 6> ProcessingParametersDialog::Edits() {
  return {{
      {ui_->editMountingHeight, -FLT_MAX, FLT_MAX, false, &mountingHeight_},
      {ui_->editCompassOffset, -FLT_MAX, FLT_MAX, false, &compassOffset_},
      {ui_->editPressureOffset, -FLT_MAX, FLT_MAX, false, &pressureOffset_},
      {ui_->editStartFreq, 0.01, 1.99, true, &startFreq_},
      {ui_->editStepFreq, 0.005, 0.1, true, &stepFreq_},
      {ui_->editEndFreq, 0.02, 2.0, true, &endFreq_},
  }};
}

void ProcessingParametersDialog::ShowParameters(const ProcPar& par) {
  auto show = [](QLineEdit* edit, float value) {
    edit->setText(QString::fromStdString(FloatText(value)));
  };
  show(ui_->editMountingHeight, par.MountingHeight);
  show(ui_->editCompassOffset, par.DirectionalOffset);
  show(ui_->editPressureOffset, par.PressureOffset);
  show(ui_->editStartFreq, par.StartFreq);
  show(ui_->editStepFreq, par.FreqStep);
  show(ui_->editEndFreq, par.EndFreq);
  ui_->checkDirectionFrom->setChecked(par.DirectionFrom != 0);

  const int method = MethodIndexOf(par.Method);
  // MethodIndexOf returns only 0 to 3, so button() finds a button here.
  methodGroup_->button(method)->setChecked(true);
  // An unknown source code leaves the spectrum buttons as they are.
  if (QAbstractButton* source = spectrumGroup_->button(par.SpectrumSource)) {
    source->setChecked(true);
  }
  EnableSpectrumButtons(method);

  // Remembered so that CopyInto can tell whether the user moved the slider.
  initialSmoothingPosition_ = SmoothingPositionOf(par.AutoSmoothBins);
  ui_->sliderSmoothing->setValue(initialSmoothingPosition_);
}

void ProcessingParametersDialog::EnableSpectrumButtons(int methodIndex) {
  // PUV allows only the pressure spectrum, MLM excludes only AST, and SUV and MLMST enable all
  // four sources.
  const bool puv = methodIndex == kPuv;
  ui_->radioPressure->setEnabled(true);
  ui_->radioVelocity->setEnabled(!puv);
  ui_->radioOptimized->setEnabled(!puv);
  ui_->radioAstOnly->setEnabled(!puv && methodIndex != kMlm);
}

void ProcessingParametersDialog::OnMethodChosen(int methodIndex) {
  // The button id is 0 to 3, so the index is in range. ChooseMethod may change choice_'s source
  // and mask, and the spectrum button is then moved to match.
  ChooseMethod(choice_, kMethodCodes[static_cast<std::size_t>(methodIndex)]);
  if (QAbstractButton* source = spectrumGroup_->button(choice_.SpectrumSource)) {
    source->setChecked(true);
  }
  EnableSpectrumButtons(methodIndex);
}

bool ProcessingParametersDialog::ReadEdit(const Edit& e, float& value) {
  bool ok = false;
  // Parsed in the C locale like the validator, so "0,5" is refused even where a decimal comma is
  // usual.
  const double number = QLocale::c().toDouble(e.edit->text().trimmed(), &ok);
  const auto asFloat = ok ? AsFloat(number) : std::nullopt;
  QString refusal;
  // Non-numbers, NaN and values beyond the float range get the plain message; only a usable float
  // is checked against the range.
  if (!asFloat) {
    refusal = tr("Please enter a number.");
  } else if (e.ranged && (number < e.low || number > e.high)) {
    refusal =
        tr("Please enter a number between %1 and %2.").arg(BoundText(e.low), BoundText(e.high));
  } else {
    value = *asFloat;
    return true;
  }
  // Focus and selection move to the refused edit so the user can retype at once.
  QMessageBox::warning(this, windowTitle(), refusal);
  e.edit->setFocus();
  e.edit->selectAll();
  return false;
}

void ProcessingParametersDialog::accept() {
  for (const Edit& e : Edits()) {
    float value = 0.0f;
    // Stops at the first refusal and leaves the dialog open. Members written for earlier edits are
    // written again on the next OK.
    if (!ReadEdit(e, value)) return;
    *e.value = value;
  }
  QDialog::accept();
}

void ProcessingParametersDialog::CopyInto(ProcPar& par) const {
  // checkedId is -1 when no button is checked; the method in par is then kept.
  const int method = methodGroup_->checkedId();
  if (method >= 0) par.Method = kMethodCodes[static_cast<std::size_t>(method)];
  par.StartFreq = startFreq_;
  // The AST grid starts where the main grid does; EndFreqAst is left as it was.
  par.StartFreqAst = startFreq_;
  par.EndFreq = endFreq_;
  par.FreqStep = stepFreq_;
  par.MountingHeight = mountingHeight_;
  par.DirectionalOffset = compassOffset_;
  par.PressureOffset = pressureOffset_;
  const int source = spectrumGroup_->checkedId();
  if (source >= 0) par.SpectrumSource = source;
  // The mask comes from choice_, so it follows the last method clicked, or the original when none
  // was clicked.
  par.SeriesMask = choice_.SeriesMask;
  // An untouched slider keeps both widths, the cross-spectra's own 32 bins
  // included.
  const int position = ui_->sliderSmoothing->value();
  // When the slider moved, both widths take its value: a move from position 1 to 3 sets
  // CrossSmoothBins and AutoSmoothBins to 128.
  if (position != initialSmoothingPosition_) {
    const int32_t bins = kSmoothingBins[static_cast<std::size_t>(position)];
    par.CrossSmoothBins = bins;
    par.AutoSmoothBins = bins;
  }
  par.DirectionFrom = ui_->checkDirectionFrom->isChecked() ? 1 : 0;
}

bool EditProcessingParameters(ProcPar& par, QWidget* parent) {
  ProcessingParametersDialog dialog(par, parent);
  // Cancel returns before CopyInto, so par keeps its values.
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.CopyInto(par);
  return true;
}

}  // namespace surfscope::gui
