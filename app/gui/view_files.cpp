/*
 * Holds the fixed table of result files the view selector offers and turns a data file path into
 * each result file's path. ExistingEntries runs every table entry through that naming and keeps
 * the indexes the caller's check accepts.
 */
#include "view_files.h"

#include <array>

#include "output_names.h"

namespace surfscope::gui {
namespace {

constexpr std::array<ViewEntry, 7> kEntries{{
    {"Header     (.whr)", ".whr"},
    {"Parameter  (.wap)", ".wap"},
    {"Spectra    (.was)", ".was"},
    {"Dir Spec   (.wdr)", ".wdr"},
    {"Full Dir   (.wds)", ".wds"},
    {"Fourier    (.wcf)", ".wcf"},
    {"AST        (.wst)", ".wst"},
}};

}  // namespace

std::span<const ViewEntry> ViewEntries() { return kEntries; }

// The batch driver's own naming rule, so that the names always match the
// files it wrote.
QString ResultFilePath(const QString& dataPath, const char* extension) {
  return QString::fromStdString(OutputPath(OutputBaseName(dataPath.toStdString()), extension));
}

std::vector<int> ExistingEntries(const QString& dataPath,
                                 const std::function<bool(const QString&)>& exists) {
  std::vector<int> offered;
  // Indexes are collected in table order, so callers can index ViewEntries() with the result
  // directly.
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    if (exists(ResultFilePath(dataPath, kEntries[i].extension))) {
      offered.push_back(static_cast<int>(i));
    }
  }
  return offered;
}

}  // namespace surfscope::gui
