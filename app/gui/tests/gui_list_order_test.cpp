// The order of the file list: by the clock of the profile record after the
// configuration, files without one after the others.
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "fake_file_processor.h"
#include "list_order.h"
#include "main_dialog.h"
#include "record_clock.h"
#include "settings_store.h"

using namespace surfscope;
using namespace surfscope::gui;

namespace {

// The first 804 bytes of a profiler file: zeros for the configuration, then
// a record of `id` at byte 784 with its clock at byte 788.
QByteArray ProfilerHead(uint8_t id, const datafiles::CalendarTime& time) {
  // The array starts all zero, so every byte not set below, the whole configuration included,
  // stays zero.
  QByteArray bytes(804, '\0');
  // The 0xA5 sync byte must sit right before the record id; the "no sync byte" row clears only
  // this byte and loses the key.
  bytes[784] = static_cast<char>(0xA5);
  bytes[785] = static_cast<char>(id);
  const auto clock = datafiles::encode_record_clock(time);
  // The encoded clock is copied from byte 788 on, inside the fixed 804-byte length.
  for (std::size_t i = 0; i < clock.size(); ++i) {
    bytes[788 + static_cast<int>(i)] = static_cast<char>(clock[i]);
  }
  return bytes;
}

// Every time shares year, month, minute and second, so only the day and hour decide the order.
datafiles::CalendarTime At(int day, int hour) { return {2023, 5, day, hour, 30, 0}; }

}  // namespace

class ListOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void keyOfAFile_data();
  void keyOfAFile();
  void sortsByTimeThenUntimedInTheirOrder();
  void addFilesSortsTheList();

 private:
  // WriteOnly truncates, so the data rows that all reuse one file name each start fresh.
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
  }
  QTemporaryDir dir_;
};

// Only record ids 0x20 and 0x21 after the sync byte, with a valid clock, give a key; a file
// shorter than 804 bytes, even by a single byte, is reported as data missing, while a long enough
// file without a usable record gives no key and no message.
void ListOrderTest::keyOfAFile_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("hasKey");
  QTest::addColumn<QString>("message");  // "%1" stands for the path
  QTest::newRow("profile record 0x20") << ProfilerHead(0x20, At(3, 12)) << true << QString();
  QTest::newRow("profile record 0x21") << ProfilerHead(0x21, At(3, 12)) << true << QString();
  QTest::newRow("another record id") << ProfilerHead(0x22, At(3, 12)) << false << QString();
  QByteArray noSync = ProfilerHead(0x20, At(3, 12));
  noSync[784] = 0x00;
  QTest::newRow("no sync byte") << noSync << false << QString();
  // An impossible month makes the clock unusable, which counts as no key rather than as an error
  // to report.
  QTest::newRow("month 13") << ProfilerHead(0x20, {2023, 13, 1, 0, 0, 0}) << false << QString();
  QTest::newRow("single-point file (zeros)") << QByteArray(2000, '\0') << false << QString();
  QTest::newRow("803 bytes") << ProfilerHead(0x20, At(3, 12)).left(803) << false
                             << QStringLiteral("Data missing in:\r%1");
  QTest::newRow("empty file") << QByteArray() << false << QStringLiteral("Data missing in:\r%1");
}

void ListOrderTest::keyOfAFile() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, hasKey);
  QFETCH(QString, message);
  const QString path = Write("key.crp", bytes);
  RecordingMessenger messenger;
  // Only whether a key exists is checked here; the ordering of keys is tested with the sorting
  // below.
  QCOMPARE(FirstProfileTime(path, messenger).has_value(), hasKey);
  if (message.isEmpty()) {
    QVERIFY(messenger.shown.empty());
  } else {
    // "%1" in the row's text is replaced by the written path before the comparison.
    QCOMPARE(messenger.shown, std::vector<std::string>{message.arg(path).toStdString()});
  }
}

// Trace: early (day 2, 23h), middle (day 5, 0h) and late (day 9, 1h) come first in time order,
// whether their record id is 0x20 or 0x21; plain1, missing and plain2 have no key and keep their
// input order; the missing file still stays in the list and gives the one "Unable to open file."
// message.
void ListOrderTest::sortsByTimeThenUntimedInTheirOrder() {
  const QString late = Write("late.trv", ProfilerHead(0x20, At(9, 1)));
  const QString plain1 = Write("p1.crv", QByteArray(1000, '\0'));
  const QString early = Write("early.trv", ProfilerHead(0x21, At(2, 23)));
  const QString plain2 = Write("p2.crv", QByteArray(1000, '\0'));
  const QString middle = Write("middle.crp", ProfilerHead(0x20, At(5, 0)));
  const QString missing = dir_.filePath(QStringLiteral("gone.trv"));
  RecordingMessenger messenger;
  const QStringList sorted =
      SortedByFirstProfileTime({late, plain1, early, missing, plain2, middle}, messenger);
  QCOMPARE(sorted, (QStringList{early, middle, late, plain1, missing, plain2}));
  QCOMPARE(
      messenger.shown,
      std::vector<std::string>{(missing + QStringLiteral("\rUnable to open file.")).toStdString()});
}

// The second AddFiles call re-sorts the whole list rather than appending, so the earlier file ends
// up first; no processor is passed because nothing is processed.
void ListOrderTest::addFilesSortsTheList() {
  const QString second = Write("b.trv", ProfilerHead(0x20, At(7, 6)));
  const QString first = Write("a.trv", ProfilerHead(0x20, At(7, 5)));
  MainDialog dialog(OpenSettingsStore(dir_.filePath(QStringLiteral("s.ini"))), nullptr);
  dialog.AddFiles({second});
  dialog.AddFiles({first});
  auto* list = dialog.findChild<QListWidget*>(QStringLiteral("fileList"));
  QCOMPARE(list->item(0)->text(), first);
  QCOMPARE(list->item(1)->text(), second);
  // Every listed item is left selected after adding.
  QCOMPARE(list->selectedItems().size(), 2);
}

QTEST_MAIN(ListOrderTest)
#include "gui_list_order_test.moc"
