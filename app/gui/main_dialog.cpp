/*
 * Builds the main window and handles its controls other than the batch and the view selector:
 * adding, sorting and removing data files, editing parameters, help and the About box. Options
 * live in settings_ and the output choice in outputChoice_. ShowMembers copies both into the
 * checkboxes and ReadControls copies the checkboxes back, which happens before each batch and
 * before the final save. Messages go through messenger_, which points at the owned message-box
 * messenger unless another is set.
 */
#include "main_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QShortcut>

#include "list_order.h"
#include "message_box_messenger.h"
#include "processing_parameters_dialog.h"
#include "settings_store.h"
#include "ui_main_dialog.h"
#include "view_files.h"

// The icon is compiled into this static library; its registration must be
// pulled in explicitly, outside any namespace.
static void InitSurfscopeResources() { Q_INIT_RESOURCE(surfscope); }

namespace surfscope::gui {
namespace {

constexpr int kMaxFilesAdded = 64;  // over the dialog's whole life, removals included
constexpr int kPathRole = Qt::UserRole;

// Returns an empty list on cancel; AddFiles then adds nothing but still re-sorts and selects the
// list.
QStringList ChooseDataFiles(QWidget* parent) {
  return QFileDialog::getOpenFileNames(
      parent, QStringLiteral("Select files to convert"), QString(),
      QStringLiteral("Data Files (*.crv *.crp *.stl *.trv);;All Files (*)"));
}

bool StartDetached(const QString& program, const QStringList& args) {
  return QProcess::startDetached(program, args);
}

const char kHelpText[] =
    "Surfscope turns the data files of acoustic Doppler current instruments into "
    "ocean-wave results.\n\n"
    "1. Add data files (.crv, .crp, .stl, .trv) with \"Add files...\".\n"
    "2. Tick the result files wanted under \"Output files\".\n"
    "3. Choose the method, the frequency range and the smoothing with \"Processing "
    "Parameters ...\".\n"
    "4. Select the files to process in the list and press \"Start Processing\".\n\n"
    "The header and result files are written next to each data file. After a batch, "
    "\"View Files\" opens a written file of every selected data file in the desktop's "
    "text viewer. \"Display Warning Message\" asks before existing results are replaced "
    "and summarises the bursts with warnings. The window's context menu holds \"About "
    "Surfscope...\".";

}  // namespace

MainDialog::MainDialog(std::unique_ptr<QSettings> store, std::unique_ptr<FileProcessor> processor,
                       QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::MainDialog>()),
      store_(std::move(store)),
      processor_(std::move(processor)),
      boxes_(std::make_unique<MessageBoxMessenger>(this)),
      messenger_(boxes_.get()),
      chooseFiles_(ChooseDataFiles),
      startProcess_(StartDetached) {
  // Registers the compiled-in resources before the icon is loaded from its resource path below;
  // without this the path would not resolve.
  InitSurfscopeResources();
  ui_->setupUi(this);
  setWindowIcon(QIcon(QStringLiteral(":/surfscope/surfscope.png")));
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);

  // The platform's place for the About item of a dialog window: its context menu.
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  auto* about = new QAction(QStringLiteral("&About Surfscope..."), this);
  connect(about, &QAction::triggered, this, &MainDialog::ShowAbout);
  // With ActionsContextMenu set, a right-click on the window shows these actions as its menu.
  addActions({separator, about});
  setContextMenuPolicy(Qt::ActionsContextMenu);

  FillViewSelectorInitially();
  // Settings are loaded before ShowMembers, so the option boxes show the stored values. The output
  // boxes start from outputChoice_, which the store does not fill.
  if (store_) LoadSettings(*store_, settings_);
  ShowMembers();
  ConnectControls();
}

MainDialog::~MainDialog() {
  // The checkboxes are read into settings_ first, so their last state is what gets saved.
  ReadControls();
  if (store_) SaveSettings(*store_, settings_);
}

void MainDialog::ConnectControls() {
  connect(ui_->buttonAddFiles, &QPushButton::clicked, this, &MainDialog::OnAddFiles);
  connect(ui_->buttonRemove, &QPushButton::clicked, this, &MainDialog::OnRemove);
  connect(ui_->buttonParameters, &QPushButton::clicked, this, &MainDialog::OnParameters);
  connect(ui_->buttonStart, &QPushButton::clicked, this, &MainDialog::OnStart);
  connect(ui_->buttonClose, &QPushButton::clicked, this, &MainDialog::accept);
  connect(ui_->buttonHelp, &QPushButton::clicked, this, &MainDialog::OnHelp);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &MainDialog::OnHelp);
  connect(ui_->viewSelector, &QComboBox::activated, this, &MainDialog::OnViewChosen);
}

// Pairs each output checkbox with its OutputMask bit. ShowMembers and ReadControls both walk this
// list, so a new output box only needs adding here.
std::array<MainDialog::OutputBox, 7> MainDialog::OutputBoxes() const {
  return {{
      {ui_->checkWaveParameter, kOutputWap},
      {ui_->checkEnergySpectra, kOutputWas},
      {ui_->checkDirectionalSpectra, kOutputWdr},
      {ui_->checkFullDirectional, kOutputWds},
      {ui_->checkFourier, kOutputWcf},
      {ui_->checkAstSeries, kOutputWst},
      {ui_->checkIhmt, kOutputWapAlt},
  }};
}

void MainDialog::ShowMembers() {
  ui_->checkChecksum->setChecked(settings_.Checksum);
  ui_->checkWarningBox->setChecked(settings_.WarningBoxOn);
  for (const OutputBox& box : OutputBoxes()) box.check->setChecked((outputChoice_ & box.bit) != 0);
}

void MainDialog::ReadControls() {
  settings_.Checksum = ui_->checkChecksum->isChecked();
  settings_.WarningBoxOn = ui_->checkWarningBox->isChecked();
  // The choice is rebuilt from zero, so a cleared box drops its bit; with no box ticked the choice
  // becomes 0.
  outputChoice_ = 0;
  for (const OutputBox& box : OutputBoxes()) {
    if (box.check->isChecked()) outputChoice_ |= box.bit;
  }
}

void MainDialog::SetMessenger(datafiles::Messenger* messenger) {
  // Passing nullptr falls back to the owned message-box messenger, so messenger_ is never null.
  messenger_ = messenger != nullptr ? messenger : boxes_.get();
}

void MainDialog::OnAddFiles() { AddFiles(chooseFiles_(this)); }

void MainDialog::AddFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    // Example: after 60 files have been added, choosing 10 more adds only the first 4 and silently
    // drops the rest.
    if (filesAdded_ >= kMaxFilesAdded) break;
    auto* item = new QListWidgetItem(path, ui_->fileList);
    item->setData(kPathRole, path);
    ++filesAdded_;
  }
  QStringList listed;
  for (int row = 0; row < ui_->fileList->count(); ++row) {
    listed << ui_->fileList->item(row)->data(kPathRole).toString();
  }
  // The whole list is re-sorted, old and new files together. Every file is read again, and its
  // messages can show here.
  const QStringList sorted = SortedByFirstProfileTime(listed, *messenger_);
  // Items are reused in place: row i takes the i-th sorted path as both its text and its path
  // data, so the row count stays the same.
  for (int row = 0; row < ui_->fileList->count(); ++row) {
    QListWidgetItem* item = ui_->fileList->item(row);
    item->setText(sorted[row]);
    item->setData(kPathRole, sorted[row]);
  }
  ui_->fileList->selectAll();
  ui_->fileList->setFocus();
}

QStringList MainDialog::SelectedPaths() const {
  QStringList paths;
  for (int row = 0; row < ui_->fileList->count(); ++row) {
    const QListWidgetItem* item = ui_->fileList->item(row);
    if (item->isSelected()) paths << item->data(kPathRole).toString();
  }
  return paths;
}

void MainDialog::OnRemove() {
  const QList<QListWidgetItem*> selected = ui_->fileList->selectedItems();
  // Deleting a QListWidgetItem removes it from its list.
  for (QListWidgetItem* item : selected) delete item;
}

void MainDialog::OnParameters() { EditProcessingParameters(settings_.Par, this); }

void MainDialog::OnHelp() {
  QMessageBox::information(this, QStringLiteral("Surfscope Help"), QString::fromUtf8(kHelpText));
}

void MainDialog::ShowAbout() {
  QMessageBox::about(this, QStringLiteral("About Surfscope"),
                     QStringLiteral("<p><b>Surfscope</b> Version 2.0</p>"
                                    "<p>Turns the recordings of acoustic Doppler current "
                                    "instruments into ocean-wave results.</p>"));
}

void MainDialog::reject() {
  // Escape and the window's close request both arrive here, and they are ignored while
  // batchRunning_ is set.
  if (batchRunning_) return;
  QDialog::reject();
}

}  // namespace surfscope::gui
