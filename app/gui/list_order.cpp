#include "list_order.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "messenger.h"
#include "record_clock.h"

namespace surfscope::gui {
namespace {

// The three configuration records take the first 784 bytes of a profiler's
// file; the record after them starts with a sync byte and its id, and carries
// its clock 4 bytes in.
constexpr qint64 kProfileOffset = 784;
constexpr qint64 kClockOffset = 788;
constexpr qint64 kBytesNeeded = 804;
constexpr std::uint8_t kSync = 0xA5;
constexpr std::uint8_t kProfileIds[] = {0x20, 0x21};

}  // namespace

std::optional<double> FirstProfileTime(const QString& path, datafiles::Messenger& messenger) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    messenger.show((path + QStringLiteral("\rUnable to open file.")).toStdString());
    return std::nullopt;
  }
  const QByteArray head = file.read(kBytesNeeded);
  if (head.size() < kBytesNeeded) {
    messenger.show((QStringLiteral("Data missing in:\r") + path).toStdString());
    return std::nullopt;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(head.constData());
  const std::uint8_t id = bytes[kProfileOffset + 1];
  if (bytes[kProfileOffset] != kSync ||
      std::find(std::begin(kProfileIds), std::end(kProfileIds), id) == std::end(kProfileIds)) {
    return std::nullopt;
  }
  // Record clocks name the years 1990 to 2089, so a valid time is always a
  // positive date value and grows with time.
  const double date = datafiles::record_clock_date_value(bytes + kClockOffset);
  if (date == 0.0) return std::nullopt;  // not a valid calendar time
  return date;
}

QStringList SortedByFirstProfileTime(const QStringList& paths, datafiles::Messenger& messenger) {
  struct Keyed {
    std::optional<double> time;
    QString path;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<std::size_t>(paths.size()));
  for (const QString& path : paths) keyed.push_back({FirstProfileTime(path, messenger), path});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.time && b.time) return *a.time < *b.time;
    return a.time.has_value() && !b.time.has_value();
  });
  QStringList sorted;
  for (const Keyed& k : keyed) sorted << k.path;
  return sorted;
}

}  // namespace surfscope::gui
