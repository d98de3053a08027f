#include "settings_store.h"

#include <QSettings>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <string>

#include "number_text.h"
#include "proc_par_defaults.h"
#include "settings_keys.h"

namespace surfscope::gui {
namespace {

constexpr char kOrganisation[] = "Surfscope";
constexpr char kApplication[] = "Surfscope";

// The stored text of a key. An INI value with commas reads back as a list;
// joined again it is the text as written.
std::string StoredText(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(QLatin1Char(',')).toStdString();
  }
  return value.toString().toStdString();
}

std::optional<double> ReadValue(const SettingsKey& key, const std::string& text) {
  if (key.storedAs == StoredAs::Integer) {
    const auto i = LeadingInteger(text);
    if (!i) return std::nullopt;
    return static_cast<double>(*i);
  }
  return LeadingNumber(text);
}

void LoadKey(QSettings& store, const SettingsKey& key, UserSettings& settings) {
  const QVariant stored = store.value(QString::fromLatin1(key.name));
  if (stored.isValid()) {
    const auto value = ReadValue(key, StoredText(stored));
    if (value && key.set(settings, *value)) return;
  }
  const auto fallback = ReadValue(key, key.missingText);
  if (fallback) key.set(settings, *fallback);
}

QVariant WrittenValue(const SettingsKey& key, double value) {
  char buffer[32];
  switch (key.storedAs) {
    case StoredAs::Integer:
      return QVariant(static_cast<int>(value));
    case StoredAs::Decimal:
      return QString::fromStdString(FloatText(static_cast<float>(value)));
    case StoredAs::Method:
      std::snprintf(buffer, sizeof buffer, "%1d", static_cast<int>(value));
      return QString::fromLatin1(buffer);
    case StoredAs::Smoothing:
      std::snprintf(buffer, sizeof buffer, "%2d", static_cast<int>(value));
      return QString::fromLatin1(buffer);
  }
  return {};
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettingsStore() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QString::fromLatin1(kOrganisation),
                                     QString::fromLatin1(kApplication));
}

std::unique_ptr<QSettings> OpenSettingsStore(const QString& iniPath) {
  return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

void LoadSettings(QSettings& store, UserSettings& settings) {
  store.beginGroup(QString::fromLatin1(kSettingsSection));
  for (const SettingsKey& key : SettingsKeys()) LoadKey(store, key, settings);
  store.endGroup();
  // The beams and spectrum are not stored: they follow the stored method as
  // choosing it in the parameters dialog sets them, so that a restart analyses
  // the same beams with the same spectrum as the session that saved it.
  ChooseMethod(settings.Par, settings.Par.Method);
}

void SaveSettings(QSettings& store, const UserSettings& settings) {
  store.beginGroup(QString::fromLatin1(kSettingsSection));
  for (const SettingsKey& key : SettingsKeys()) {
    store.setValue(QString::fromLatin1(key.name), WrittenValue(key, key.get(settings)));
  }
  store.endGroup();
  store.sync();
}

}  // namespace surfscope::gui
