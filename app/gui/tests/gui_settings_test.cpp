// The section "Settings": defaults of a missing store, the suffixed defaults,
// hostile stored values, and every value surviving save and load.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "number_text.h"
#include "packed_value.h"
#include "settings_keys.h"
#include "settings_store.h"

using namespace surfscope;
using namespace surfscope::gui;

namespace {

// Writes an INI file by hand, as another program or an older version might.
void WriteIni(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// A linear scan of the key table by name. It returns the first match, or nullptr when no key has
// that name, which storedValueIsRead turns into a failure.
const SettingsKey* FindKey(const QString& name) {
  for (const SettingsKey& key : SettingsKeys()) {
    if (name == QLatin1String(key.name)) return &key;
  }
  return nullptr;
}

}  // namespace

// Each slot works on INI files of its own under dir_, so no test reads what another one saved.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void missingStoreGivesTheDefaults();
  void storedValueIsRead_data();
  void storedValueIsRead();
  void everyFieldRoundTrips();
  void everyAcceptedStepSurvives();
  void writtenTextKeepsItsFormat();
  void fieldsWithoutKeyAreKept();
  void beamsAndSpectrumFollowTheStoredMethod_data();
  void beamsAndSpectrumFollowTheStoredMethod();

 private:
  QTemporaryDir dir_;
  // Both data-driven tests share this counter, so their per-row file names never repeat within the
  // process and the store's cache cannot answer instead of the file.
  int rowFile_ = 0;
  QString IniPath(const char* name) const { return dir_.filePath(QLatin1String(name)); }
};

// Each field first gets a value other than its default, so the checks show that LoadSettings wrote
// the defaults of a store with no file rather than leaving the record as it was. For example, 16
// smoothing bins become 64.
void SettingsTest::missingStoreGivesTheDefaults() {
  auto store = OpenSettingsStore(IniPath("missing.ini"));
  UserSettings s;
  s.WarningBoxOn = false;
  s.Checksum = false;
  s.Par.AutoSmoothBins = 16;
  LoadSettings(*store, s);
  QVERIFY(s.WarningBoxOn);
  QVERIFY(s.Checksum);
  QCOMPARE(ByValue(s.Par.Method), SW_METHOD_SUV);
  QCOMPARE(ByValue(s.Par.StartFreq), 0.02f);
  QCOMPARE(ByValue(s.Par.EndFreq), 1.0f);  // the store's default, not the record's 0.99
  QCOMPARE(ByValue(s.Par.FreqStep), 0.01f);
  QCOMPARE(ByValue(s.Par.MountingHeight), 0.5f);
  QCOMPARE(ByValue(s.Par.DirectionalOffset), 0.0f);
  QCOMPARE(ByValue(s.Par.PressureOffset), 0.0f);
  QCOMPARE(ByValue(s.Par.AutoSmoothBins), 64);
  QCOMPARE(ByValue(s.Par.CrossSmoothBins), 32);
}

// Each row stores one key with raw text and gives the value expected after loading, as a double.
// Flags read as 0 or 1 and integer fields as whole numbers.
void SettingsTest::storedValueIsRead_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<double>("expected");

  struct Row {
    const char* name;
    const char* key;
    const char* stored;
    double expected;
  };
  // The rows spell out the reading rules. Leading blanks, a plus sign and a trailing suffix or
  // letters are tolerated. An unreadable, overflowing, nan or infinite number falls back to the
  // key's default. FreqStep also falls back when zero or negative. ProcMethod truncates and
  // accepts 1 to 4 but not 0 or 7. FreqSmoothing accepts 16, 32, 64 and 128 but not 50. For
  // example, 1e39 is a valid double but exceeds the float range, so MountingHeight stays 0.5.
  const Row rows[] = {
      {"mounting height with float suffix", "MountingHeight", "0.5f", 0.5},
      {"mounting height 2.5f", "MountingHeight", "2.5f", 2.5},
      {"mounting height negative zero", "MountingHeight", "-0", 0.0},
      {"mounting height empty", "MountingHeight", "", 0.5},
      {"mounting height letters", "MountingHeight", "abc", 0.5},
      {"mounting height overflows double", "MountingHeight", "1e999", 0.5},
      {"mounting height overflows float", "MountingHeight", "1e39", 0.5},
      {"mounting height nan", "MountingHeight", "nan", 0.5},
      {"compass offset with blanks", "CompassOffset", "  -12.25xyz", -12.25},
      {"pressure offset with plus", "PressureOffset", "+0.75", 0.75},
      {"start frequency suffixed", "StartFreq", "0.03f", 0.03},
      {"end frequency suffixed", "EndFreq", "1.5f", 1.5},
      {"end frequency infinite", "EndFreq", "inf", 1.0},
      {"step 0.005 kept", "FreqStep", "0.005", 0.005},
      {"step 2.5f", "FreqStep", "2.5f", 2.5},
      {"step zero falls back", "FreqStep", "0.00", 0.01},
      {"step negative zero falls back", "FreqStep", "-0", 0.01},
      {"step negative falls back", "FreqStep", "-0.02", 0.01},
      {"step empty falls back", "FreqStep", "", 0.01},
      {"step letters fall back", "FreqStep", "abc", 0.01},
      {"step overflow falls back", "FreqStep", "1e999", 0.01},
      {"method with int suffix", "ProcMethod", "3d", 3},
      {"method truncated", "ProcMethod", "4.9", 4},
      {"method PUV", "ProcMethod", "1", 1},
      {"method 2.5f truncates to SUV", "ProcMethod", "2.5f", 2},
      {"method unknown code", "ProcMethod", "7", 2},
      {"method zero", "ProcMethod", "-0", 2},
      {"method empty", "ProcMethod", "", 2},
      {"method overflow", "ProcMethod", "1e999", 2},
      {"smoothing with int suffix", "FreqSmoothing", "64d", 64},
      {"smoothing 128", "FreqSmoothing", "128", 128},
      {"smoothing padded 16", "FreqSmoothing", "16", 16},
      {"smoothing truncated", "FreqSmoothing", "32.9", 32},
      {"smoothing not offered", "FreqSmoothing", "50", 64},
      {"smoothing letters", "FreqSmoothing", "abc", 64},
      {"smoothing overflow", "FreqSmoothing", "1e999", 64},
      {"warning box off", "WarningBoxOn", "0", 0},
      {"warning box negative zero", "WarningBoxOn", "-0", 0},
      {"warning box letters", "WarningBoxOn", "abc", 1},
      {"warning box empty", "WarningBoxOn", "", 1},
      {"warning box 1e999 reads 1", "WarningBoxOn", "1e999", 1},
      {"warning box huge integer", "WarningBoxOn", "99999999999999999999", 1},
      {"checksum off", "Checksum", "0", 0},
      {"checksum 2.5f reads 2", "Checksum", "2.5f", 1},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.name) << QString::fromLatin1(row.key) << QByteArray(row.stored)
                            << row.expected;
  }
}

void SettingsTest::storedValueIsRead() {
  QFETCH(QString, key);
  QFETCH(QByteArray, stored);
  QFETCH(double, expected);
  // A file per row: the store caches files it has read within the process.
  const QString path = dir_.filePath(QStringLiteral("hostile-%1.ini").arg(++rowFile_));
  // The line is written raw rather than through QSettings, so the stored text reaches the reader
  // byte for byte, including empty values and suffixes.
  WriteIni(path, "[Settings]\n" + key.toLatin1() + "=" + stored + "\n");
  auto store = OpenSettingsStore(path);
  UserSettings s;
  LoadSettings(*store, s);
  // The key table's getter reads the loaded field as a double whatever its type, so one comparison
  // serves floats, codes and flags.
  const SettingsKey* k = FindKey(key);
  QVERIFY(k != nullptr);
  const double got = k->get(s);
  // This uses a tolerance, not equality, because float fields widen to double: 0.03f reads as
  // about 0.0299999993, off by under 1e-9.
  if (std::fabs(got - expected) > 1e-6) {
    QFAIL(qPrintable(QStringLiteral("%1=\"%2\": read %3, expected %4, difference %5")
                         .arg(key, QString::fromLatin1(stored))
                         .arg(got, 0, 'g', 9)
                         .arg(expected, 0, 'g', 9)
                         .arg(got - expected, 0, 'g', 3)));
  }
}

// Every field set here differs from its default, so a key that is not written or not read shows up
// as a mismatch.
void SettingsTest::everyFieldRoundTrips() {
  UserSettings saved;
  saved.WarningBoxOn = false;
  saved.Checksum = false;
  saved.Par.DirectionalOffset = -7.25f;
  saved.Par.PressureOffset = 0.125f;
  saved.Par.MountingHeight = 1.333f;
  saved.Par.Method = SW_METHOD_MLM;
  saved.Par.StartFreq = 0.045f;
  saved.Par.EndFreq = 1.75f;
  saved.Par.FreqStep = 0.0075f;
  saved.Par.AutoSmoothBins = 128;
  const QString path = IniPath("roundtrip.ini");
  // Saving and loading use separate stores on one path, so the loaded record gets its values only
  // by way of what was saved there.
  SaveSettings(*OpenSettingsStore(path), saved);

  UserSettings loaded;
  LoadSettings(*OpenSettingsStore(path), loaded);
  QCOMPARE(loaded.WarningBoxOn, false);
  QCOMPARE(loaded.Checksum, false);
  QCOMPARE(ByValue(loaded.Par.DirectionalOffset), -7.25f);
  QCOMPARE(ByValue(loaded.Par.PressureOffset), 0.125f);
  QCOMPARE(ByValue(loaded.Par.MountingHeight), 1.333f);
  QCOMPARE(ByValue(loaded.Par.Method), SW_METHOD_MLM);
  QCOMPARE(ByValue(loaded.Par.StartFreq), 0.045f);
  QCOMPARE(ByValue(loaded.Par.EndFreq), 1.75f);
  QCOMPARE(ByValue(loaded.Par.FreqStep), 0.0075f);
  QCOMPARE(ByValue(loaded.Par.AutoSmoothBins), 128);
}

// The dialog accepts steps of 0.005 to 0.1 Hz with up to four decimals: each
// one's stored text reads back as the same float, and a few go through files.
void SettingsTest::everyAcceptedStepSurvives() {
  // This covers 951 steps, from 0.005 to 0.1 Hz. The division is done in double and then narrowed,
  // giving the float nearest each decimal step. FloatText's text, parsed by LeadingNumber, must
  // narrow back to exactly that float.
  for (int tenThousandths = 50; tenThousandths <= 1000; ++tenThousandths) {
    const auto step = static_cast<float>(tenThousandths / 10000.0);
    const std::string text = FloatText(step);
    const auto back = LeadingNumber(text);
    if (!back || static_cast<float>(*back) != step) {
      QFAIL(qPrintable(QStringLiteral("step %1 stored as \"%2\" reads back as %3")
                           .arg(double{step}, 0, 'g', 9)
                           .arg(QString::fromStdString(text))
                           .arg(back ? *back : -1.0, 0, 'g', 9)));
    }
  }
  // A handful of steps then go through a real save and load, including the four-decimal 0.0123 and
  // both ends of the range.
  for (const float step : {0.005f, 0.0075f, 0.0123f, 0.01f, 0.1f}) {
    // A file per step, so that loading reads the file and not the store's cache.
    const QString path = dir_.filePath(QStringLiteral("step-%1.ini").arg(double{step}));
    UserSettings saved;
    saved.Par.FreqStep = step;
    SaveSettings(*OpenSettingsStore(path), saved);
    UserSettings loaded;
    LoadSettings(*OpenSettingsStore(path), loaded);
    QCOMPARE(ByValue(loaded.Par.FreqStep), step);
  }
}

void SettingsTest::writtenTextKeepsItsFormat() {
  UserSettings saved;  // record defaults
  saved.Par.AutoSmoothBins = 16;
  saved.Par.FreqStep = 0.005f;
  const QString path = IniPath("format.ini");
  SaveSettings(*OpenSettingsStore(path), saved);

  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QByteArray text = file.readAll();
  // QIODevice::Text turns CRLF line ends into LF, so splitting on LF gives bare lines, matched
  // whole but in any order. Floats show two decimals, except the step, which keeps 0.005. EndFreq
  // is the record's 0.99, not the store's default.
  const QByteArray expected[] = {
      "[Settings]",          "WarningBoxOn=1",      "Checksum=1",       "CompassOffset=0.00",
      "PressureOffset=0.00", "MountingHeight=0.50", "ProcMethod=2",     "StartFreq=0.02",
      "EndFreq=0.99",        "FreqStep=0.005",      "FreqSmoothing=16",
  };
  for (const QByteArray& line : expected) {
    if (!text.split('\n').contains(line)) {
      QFAIL(qPrintable(QStringLiteral("line \"%1\" missing from:\n%2")
                           .arg(QString::fromLatin1(line), QString::fromLatin1(text))));
    }
  }
}

// Only ProcMethod is stored. The fields set beforehand have no key of their own, and they must
// come through the load untouched.
void SettingsTest::fieldsWithoutKeyAreKept() {
  const QString path = IniPath("partial.ini");
  WriteIni(path, "[Settings]\nProcMethod=4\n");
  UserSettings s;
  s.Par.CrossSmoothBins = 128;
  s.Par.SpectrumSource = SW_SOURCE_AST;  // MLMST keeps the source
  s.Par.EndFreqAst = 1.5f;
  s.Par.DirCount = 45;
  LoadSettings(*OpenSettingsStore(path), s);
  QCOMPARE(ByValue(s.Par.Method), SW_METHOD_MLMST);
  QCOMPARE(ByValue(s.Par.CrossSmoothBins), 128);
  QCOMPARE(ByValue(s.Par.SpectrumSource), SW_SOURCE_AST);
  QCOMPARE(ByValue(s.Par.EndFreqAst), 1.5f);
  QCOMPARE(ByValue(s.Par.DirCount), 45);
}

// The mask is a bit set of beams: 15 sets the low four bits (beams 1-4) and 7 the low three. Of
// these four methods, only PUV switches the spectrum to pressure.
void SettingsTest::beamsAndSpectrumFollowTheStoredMethod_data() {
  QTest::addColumn<QByteArray>("method");
  QTest::addColumn<int>("seriesMask");
  QTest::addColumn<int>("source");
  QTest::newRow("PUV: pressure spectrum") << QByteArray("1") << 15 << SW_SOURCE_PRESSURE;
  QTest::newRow("MLM: beams 1-3, optimized") << QByteArray("3") << 7 << SW_SOURCE_OPTIMIZED;
  QTest::newRow("SUV: beams 1-4") << QByteArray("2") << 15 << SW_SOURCE_OPTIMIZED;
  QTest::newRow("MLMST: beams 1-4") << QByteArray("4") << 15 << SW_SOURCE_OPTIMIZED;
}

void SettingsTest::beamsAndSpectrumFollowTheStoredMethod() {
  QFETCH(QByteArray, method);
  QFETCH(int, seriesMask);
  QFETCH(int, source);
  // No SeriesMask or source is stored, so both values come from the method alone.
  const QString path = dir_.filePath(QStringLiteral("method-%1.ini").arg(++rowFile_));
  WriteIni(path, "[Settings]\nProcMethod=" + method + "\n");
  UserSettings s;
  LoadSettings(*OpenSettingsStore(path), s);
  QCOMPARE(ByValue(s.Par.SeriesMask), seriesMask);
  QCOMPARE(ByValue(s.Par.SpectrumSource), source);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "gui_settings_test.moc"
