// The header and result files of a data file that the "&View Files" selector
// offers, and the names they carry next to the data file.
#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace surfscope::gui {

struct ViewEntry {
  const char* label;      // padded to a common width before the parenthesis
  const char* extension;  // with the dot
};

// The seven entries in their fixed order: header, parameters, spectra,
// directional spectra, full directional spectra, Fourier coefficients, track.
std::span<const ViewEntry> ViewEntries();

// The file of `extension` that belongs to a data file: its path with the file
// name's own extension replaced, or the extension appended when the name has
// none. A "." in a folder name is never taken for the extension.
QString ResultFilePath(const QString& dataPath, const char* extension);

// Indexes into ViewEntries() of the files of a data file for which `exists`
// holds, in entry order.
std::vector<int> ExistingEntries(const QString& dataPath,
                                 const std::function<bool(const QString&)>& exists);

}  // namespace surfscope::gui
