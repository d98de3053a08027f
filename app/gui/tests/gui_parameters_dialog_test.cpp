// The processing parameters dialog: what it shows on opening, its reactions to
// the method buttons, its refusals, and what OK and Cancel leave behind.
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <cstring>

#include "modal_watcher.h"
#include "packed_value.h"
#include "proc_par_defaults.h"
#include "processing_parameters_dialog.h"

using namespace surfscope;
using namespace surfscope::gui;

namespace {

// The order gives the method index used by the "chosen" column: PUV 0, MLM 1, SUV 2, MLMST 3.
const char* const kMethodButtons[] = {"radioPuv", "radioMlm", "radioSuv", "radioMlmst"};
// The order matches the SW_SOURCE_* values, since CheckedSpectrum's index is compared with them
// directly.
const char* const kSpectrumButtons[] = {"radioPressure", "radioVelocity", "radioOptimized",
                                        "radioAstOnly"};

template <typename T>
T* Child(QWidget& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}

QRadioButton* Radio(QWidget& d, const char* name) { return Child<QRadioButton>(d, name); }
// Clicks the round indicator, where a user clicks (the text may end well
// before the middle of a wide button).
void ClickRadio(QWidget& d, const char* name) {
  QRadioButton* radio = Radio(d, name);
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

QLineEdit* EditOf(QWidget& d, const char* name) { return Child<QLineEdit>(d, name); }

// Clicks OK; the dialog checks the edits first and may refuse and stay open.
void PressOk(QWidget& d) {
  Child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Returns the index of the first checked spectrum button, or -1 when none is checked.
int CheckedSpectrum(QWidget& d) {
  for (int i = 0; i < 4; ++i) {
    if (Radio(d, kSpectrumButtons[i])->isChecked()) return i;
  }
  return -1;
}

// One character per spectrum button in the order above, '1' for enabled, e.g. "1000" when only
// pressure can be chosen.
QString EnabledSpectra(QWidget& d) {
  QString flags;
  for (const char* name : kSpectrumButtons) flags += Radio(d, name)->isEnabled() ? '1' : '0';
  return flags;
}

// Compares the whole record byte for byte, so a change to any field, even one no test names, is
// caught.
bool SameBytes(const ProcPar& a, const ProcPar& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Defaults with only the method, spectrum source and auto-smoothing bins overridden.
ProcPar Parameters(int32_t method, int32_t source, int32_t autoBins) {
  ProcPar p = DefaultProcPar();
  p.Method = method;
  p.SpectrumSource = source;
  p.AutoSmoothBins = autoBins;
  return p;
}

}  // namespace

// Lets ProcPar be the type of a data-table column.
Q_DECLARE_METATYPE(ProcPar)

class ParametersDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensShowingTheCurrentParameters_data();
  void opensShowingTheCurrentParameters();
  void methodReactions_data();
  void methodReactions();
  void spectrumButtonSetsTheSource();
  void movedSliderSetsBothWidths();
  void confirmedEditsAreCopied();
  void endFrequencyOf2p5IsRefused();
  void unreadableNumberIsRefused();
  void validatorRefusesLetters();
  void cancelChangesNothing();
};

// The rows trace the slider: 16 bins sit at position 0, 32 at 1, 64 at 2 and 128 at 3.
void ParametersDialogTest::opensShowingTheCurrentParameters_data() {
  QTest::addColumn<ProcPar>("par");
  QTest::addColumn<QString>("methodButton");
  QTest::addColumn<int>("spectrum");
  QTest::addColumn<int>("sliderPosition");
  QTest::newRow("defaults: SUV, optimized, 32 bins")
      << DefaultProcPar() << "radioSuv" << SW_SOURCE_OPTIMIZED << 1;
  QTest::newRow("MLM loaded from the settings, 64 bins")
      << Parameters(SW_METHOD_MLM, SW_SOURCE_OPTIMIZED, 64) << "radioMlm" << SW_SOURCE_OPTIMIZED
      << 2;
  QTest::newRow("PUV with pressure, 16 bins")
      << Parameters(SW_METHOD_PUV, SW_SOURCE_PRESSURE, 16) << "radioPuv" << SW_SOURCE_PRESSURE << 0;
  QTest::newRow("MLMST with AST only, 128 bins")
      << Parameters(SW_METHOD_MLMST, SW_SOURCE_AST, 128) << "radioMlmst" << SW_SOURCE_AST << 3;
  // A record whose cross bins differ from its auto bins, with an uneven step, height and mask; OK
  // must still hand back every one of these values unchanged.
  ProcPar odd = Parameters(SW_METHOD_SUV, SW_SOURCE_VELOCITY, 64);
  odd.CrossSmoothBins = 32;
  odd.FreqStep = 0.0075f;
  odd.MountingHeight = 1.337f;
  odd.SeriesMask = 5;
  QTest::newRow("velocity source, odd step and mask")
      << odd << "radioSuv" << SW_SOURCE_VELOCITY << 2;
}

// OK without touching anything gives back the very same record.
void ParametersDialogTest::opensShowingTheCurrentParameters() {
  QFETCH(ProcPar, par);
  QFETCH(QString, methodButton);
  QFETCH(int, spectrum);
  QFETCH(int, sliderPosition);
  ProcessingParametersDialog dialog(par);
  dialog.show();
  QVERIFY(Radio(dialog, qPrintable(methodButton))->isChecked());
  QCOMPARE(CheckedSpectrum(dialog), spectrum);
  QCOMPARE(Child<QSlider>(dialog, "sliderSmoothing")->value(), sliderPosition);
  // The direction-from box is disabled in every row.
  QVERIFY(!Child<QCheckBox>(dialog, "checkDirectionFrom")->isEnabled());

  PressOk(dialog);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  // CopyInto writes into a copy of the input, which is then compared with the untouched original.
  ProcPar after = par;
  dialog.CopyInto(after);
  QVERIFY2(SameBytes(after, par), "OK without a change altered the parameters");
}

void ParametersDialogTest::methodReactions_data() {
  QTest::addColumn<int>("startMethod");
  QTest::addColumn<int>("chosen");  // index of the method button clicked
  QTest::addColumn<int>("spectrum");
  QTest::addColumn<QString>("enabledSpectra");  // pressure, velocity, optimized, AST
  QTest::addColumn<int>("seriesMask");
  QTest::addColumn<int>("method");
  // SeriesMask 5 in the record shows which choices leave it alone.
  QTest::newRow("PUV: pressure only") << SW_METHOD_SUV << 0 << 0 << "1000" << 5 << SW_METHOD_PUV;
  QTest::newRow("MLM: optimized, beams 1-3, no AST")
      << SW_METHOD_SUV << 1 << 2 << "1110" << 7 << SW_METHOD_MLM;
  QTest::newRow("SUV after PUV: all enabled, beams 1-4")
      << SW_METHOD_PUV << 2 << 0 << "1111" << 15 << SW_METHOD_SUV;
  QTest::newRow("MLMST after MLM: all enabled, beams 1-4")
      << SW_METHOD_MLM << 3 << 2 << "1111" << 15 << SW_METHOD_MLMST;
}

void ParametersDialogTest::methodReactions() {
  QFETCH(int, startMethod);
  QFETCH(int, chosen);
  QFETCH(int, spectrum);
  QFETCH(QString, enabledSpectra);
  QFETCH(int, seriesMask);
  QFETCH(int, method);
  // The starting source is pressure (0) for PUV and optimized (2) otherwise, so it is a button
  // that method leaves enabled.
  ProcPar par = Parameters(startMethod, startMethod == SW_METHOD_PUV ? 0 : 2, 64);
  par.SeriesMask = 5;
  ProcessingParametersDialog dialog(par);
  dialog.show();
  // A real click, so the dialog reacts as it does to a user.
  ClickRadio(dialog, kMethodButtons[chosen]);
  QCOMPARE(CheckedSpectrum(dialog), spectrum);
  QCOMPARE(EnabledSpectra(dialog), enabledSpectra);
  PressOk(dialog);
  dialog.CopyInto(par);
  QCOMPARE(ByValue(par.Method), method);
  QCOMPARE(ByValue(par.SpectrumSource), spectrum);
  QCOMPARE(ByValue(par.SeriesMask), seriesMask);
}

void ParametersDialogTest::spectrumButtonSetsTheSource() {
  ProcPar par = DefaultProcPar();
  ProcessingParametersDialog dialog(par);
  dialog.show();
  ClickRadio(dialog, "radioAstOnly");
  PressOk(dialog);
  dialog.CopyInto(par);
  QCOMPARE(ByValue(par.SpectrumSource), SW_SOURCE_AST);
}

// Position 3 sets both auto and cross smoothing to 128 bins.
void ParametersDialogTest::movedSliderSetsBothWidths() {
  ProcPar par = Parameters(SW_METHOD_SUV, SW_SOURCE_OPTIMIZED, 64);
  ProcessingParametersDialog dialog(par);
  dialog.show();
  Child<QSlider>(dialog, "sliderSmoothing")->setValue(3);
  PressOk(dialog);
  dialog.CopyInto(par);
  QCOMPARE(ByValue(par.AutoSmoothBins), 128);
  QCOMPARE(ByValue(par.CrossSmoothBins), 128);
}

// One dialog edit sets two fields: the start frequency reaches both StartFreq and StartFreqAst,
// while the end frequency reaches only EndFreq.
void ParametersDialogTest::confirmedEditsAreCopied() {
  ProcPar par = DefaultProcPar();
  ProcessingParametersDialog dialog(par);
  dialog.show();
  EditOf(dialog, "editMountingHeight")->setText(QStringLiteral("12.5"));
  EditOf(dialog, "editCompassOffset")->setText(QStringLiteral("-3.25"));
  EditOf(dialog, "editPressureOffset")->setText(QStringLiteral("0.1"));
  EditOf(dialog, "editStartFreq")->setText(QStringLiteral("0.05"));
  EditOf(dialog, "editStepFreq")->setText(QStringLiteral("0.005"));
  EditOf(dialog, "editEndFreq")->setText(QStringLiteral("2.0"));
  PressOk(dialog);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  dialog.CopyInto(par);
  QCOMPARE(ByValue(par.MountingHeight), 12.5f);
  QCOMPARE(ByValue(par.DirectionalOffset), -3.25f);
  QCOMPARE(ByValue(par.PressureOffset), 0.1f);
  QCOMPARE(ByValue(par.StartFreq), 0.05f);
  QCOMPARE(ByValue(par.StartFreqAst), 0.05f);
  QCOMPARE(ByValue(par.FreqStep), 0.005f);
  QCOMPARE(ByValue(par.EndFreq), 2.0f);
  QCOMPARE(ByValue(par.EndFreqAst), 1.0f);  // not the dialog's
  QCOMPARE(ByValue(par.DirCount), 90);
}

// The watcher is armed before the dialog opens so that it catches the refusal box.
void ParametersDialogTest::endFrequencyOf2p5IsRefused() {
  ModalWatcher watcher;
  watcher.AcceptMessage();
  ProcessingParametersDialog dialog(DefaultProcPar());
  dialog.show();
  QLineEdit* end = EditOf(dialog, "editEndFreq");
  end->selectAll();
  // Typing passes through the validator, which accepts "2.5"; only OK refuses it.
  QTest::keyClicks(end, QStringLiteral("2.5"));
  QCOMPARE(end->text(), QStringLiteral("2.5"));
  PressOk(dialog);
  // Polls with event processing until the watcher has answered the box.
  QTRY_VERIFY(watcher.idle());
  QCOMPARE(watcher.texts().size(), std::size_t{1});
  QCOMPARE(watcher.texts().front(), QStringLiteral("Please enter a number between 0.02 and 2."));
  // After the refusal the dialog stays open and its result is Rejected; the bound 2 itself is then
  // accepted.
  QVERIFY(dialog.isVisible());
  QCOMPARE(dialog.result(), int{QDialog::Rejected});

  end->setText(QStringLiteral("2"));
  PressOk(dialog);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
}

void ParametersDialogTest::unreadableNumberIsRefused() {
  ModalWatcher watcher;
  watcher.AcceptMessage();
  ProcessingParametersDialog dialog(DefaultProcPar());
  dialog.show();
  // An empty field cannot be read as a number and gets its own message, different from the range
  // message.
  EditOf(dialog, "editMountingHeight")->clear();
  PressOk(dialog);
  QTRY_VERIFY(watcher.idle());
  QCOMPARE(watcher.texts().front(), QStringLiteral("Please enter a number."));
  QVERIFY(dialog.isVisible());
}

void ParametersDialogTest::validatorRefusesLetters() {
  ProcessingParametersDialog dialog(DefaultProcPar());
  dialog.show();
  QLineEdit* step = EditOf(dialog, "editStepFreq");
  step->selectAll();
  // Letters are dropped as they are typed, so the default "0.01" stays.
  QTest::keyClicks(step, QStringLiteral("abc"));
  QCOMPARE(step->text(), QStringLiteral("0.01"));
  step->clear();
  // Input is limited to four decimals, so "0.0123456" ends up as "0.0123".
  QTest::keyClicks(step, QStringLiteral("0.0123456"));
  QCOMPARE(step->text(), QStringLiteral("0.0123"));
}

// The modal dialog is changed everywhere and cancelled.
void ParametersDialogTest::cancelChangesNothing() {
  ProcPar par = Parameters(SW_METHOD_MLM, SW_SOURCE_OPTIMIZED, 64);
  par.SeriesMask = 7;
  const ProcPar before = par;
  ModalWatcher watcher;
  // Inside the modal dialog the method, slider and two edits are all changed before Cancel is
  // clicked.
  watcher.Then([](QWidget* modal) {
    QWidget& d = *modal;
    ClickRadio(d, "radioPuv");
    Child<QSlider>(d, "sliderSmoothing")->setValue(0);
    EditOf(d, "editStartFreq")->setText(QStringLiteral("0.1"));
    EditOf(d, "editMountingHeight")->setText(QStringLiteral("3"));
    Child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
  });
  // The call runs the dialog modally with no parent and returns false on Cancel, leaving the
  // record unchanged byte for byte.
  QVERIFY(!EditProcessingParameters(par, nullptr));
  QVERIFY(watcher.idle());
  QVERIFY2(SameBytes(par, before), "Cancel altered the parameters");
}

QTEST_MAIN(ParametersDialogTest)
#include "gui_parameters_dialog_test.moc"
