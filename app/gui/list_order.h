// The order of the file list: by the time of each data file's first profile
// record, so that the files of a deployment line up as they were recorded.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace datafiles {
class Messenger;
}

namespace surfscope::gui {

// The sort key of a data file: the date value of the profile record that
// directly follows the configuration (ids 0x20 and 0x21 at byte 784). Empty
// when the
// file has no such record or its clock is not a valid time; when the file
// cannot be opened or is shorter than the record, the messenger says so.
std::optional<double> FirstProfileTime(const QString& path, datafiles::Messenger& messenger);

// The paths ordered by FirstProfileTime: files with a time first, earliest
// first (files of equal time keep their order), then the files without one in
// their order. Each file is read once.
QStringList SortedByFirstProfileTime(const QStringList& paths, datafiles::Messenger& messenger);

}  // namespace surfscope::gui
