// Reading and writing the section "Settings" of the program's settings store.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "user_settings.h"

namespace surfscope::gui {

// The user's own store: an INI file of the organisation and application
// "Surfscope" in the user's configuration folder.
std::unique_ptr<QSettings> OpenUserSettingsStore();

// A store at an explicit INI path (tests, or a second profile).
std::unique_ptr<QSettings> OpenSettingsStore(const QString& iniPath);

// Reads every key into the settings; a missing key, or one whose value cannot
// be used, takes the key's default. Values loaded override what `settings`
// held. The series mask and spectrum source follow the method loaded as the
// parameters dialog sets them; other fields without a key keep their values.
void LoadSettings(QSettings& store, UserSettings& settings);

// Writes every key and flushes the store.
void SaveSettings(QSettings& store, const UserSettings& settings);

}  // namespace surfscope::gui
