// The keys of the section "Settings", spelled as the store holds them, in the
// order they are read and written. Load and save both walk this one table.
#pragma once

#include <span>

#include "user_settings.h"

namespace surfscope::gui {

inline constexpr char kSettingsSection[] = "Settings";

enum class StoredAs {
  Integer,    // an integer value
  Decimal,    // text, two decimals (more only when two would lose the value)
  Method,     // text, "%1d"
  Smoothing,  // text, "%2d"
};

struct SettingsKey {
  const char* name;
  StoredAs storedAs;
  const char* missingText;  // used when the key is missing or its value unusable
  double (*get)(const UserSettings&);
  // Takes a value read from the store; false when it is not usable, so that
  // the key's missing text applies instead.
  bool (*set)(UserSettings&, double);
};

std::span<const SettingsKey> SettingsKeys();

}  // namespace surfscope::gui
