#include "settings_keys.h"

#include <array>
#include <cmath>
#include <optional>

#include "number_text.h"

namespace surfscope::gui {
namespace {

// ProcPar is packed: its fields are assigned by name, never bound to a
// reference, so each rule returns the value to store.

std::optional<float> FloatValue(double value) { return AsFloat(value); }

// The grid step divides the frequency range: zero or a negative step would
// give the engine no grid at all.
std::optional<float> StepValue(double value) {
  const auto f = AsFloat(value);
  if (!f || *f <= 0.0f) return std::nullopt;
  return f;
}

// Stored method codes are truncated to an integer; only the four methods exist.
std::optional<int32_t> MethodValue(double value) {
  const double code = std::trunc(value);
  if (!(code >= SW_METHOD_PUV && code <= SW_METHOD_MLMST)) return std::nullopt;
  return static_cast<int32_t>(code);
}

// The parameters dialog offers 16, 32, 64 or 128 FFT bins; nothing else was
// ever written by the program.
std::optional<int32_t> SmoothingValue(double value) {
  const double bins = std::trunc(value);
  if (bins != 16 && bins != 32 && bins != 64 && bins != 128) return std::nullopt;
  return static_cast<int32_t>(bins);
}

#define SURFSCOPE_STORE(field, rule) \
  [](UserSettings& s, double v) {    \
    const auto value = rule(v);      \
    if (value) s.field = *value;     \
    return value.has_value();        \
  }

constexpr std::array kKeys{
    SettingsKey{"WarningBoxOn", StoredAs::Integer, "1",
                [](const UserSettings& s) { return s.WarningBoxOn ? 1.0 : 0.0; },
                [](UserSettings& s, double v) {
                  s.WarningBoxOn = v != 0.0;
                  return true;
                }},
    SettingsKey{"Checksum", StoredAs::Integer, "1",
                [](const UserSettings& s) { return s.Checksum ? 1.0 : 0.0; },
                [](UserSettings& s, double v) {
                  s.Checksum = v != 0.0;
                  return true;
                }},
    SettingsKey{"CompassOffset", StoredAs::Decimal, "0.0f",
                [](const UserSettings& s) { return double{s.Par.DirectionalOffset}; },
                SURFSCOPE_STORE(Par.DirectionalOffset, FloatValue)},
    SettingsKey{"PressureOffset", StoredAs::Decimal, "0.0f",
                [](const UserSettings& s) { return double{s.Par.PressureOffset}; },
                SURFSCOPE_STORE(Par.PressureOffset, FloatValue)},
    SettingsKey{"MountingHeight", StoredAs::Decimal, "0.5f",
                [](const UserSettings& s) { return double{s.Par.MountingHeight}; },
                SURFSCOPE_STORE(Par.MountingHeight, FloatValue)},
    SettingsKey{"ProcMethod", StoredAs::Method, "2d",
                [](const UserSettings& s) { return static_cast<double>(s.Par.Method); },
                SURFSCOPE_STORE(Par.Method, MethodValue)},
    SettingsKey{"StartFreq", StoredAs::Decimal, "0.02f",
                [](const UserSettings& s) { return double{s.Par.StartFreq}; },
                SURFSCOPE_STORE(Par.StartFreq, FloatValue)},
    SettingsKey{"EndFreq", StoredAs::Decimal, "1.0f",
                [](const UserSettings& s) { return double{s.Par.EndFreq}; },
                SURFSCOPE_STORE(Par.EndFreq, FloatValue)},
    SettingsKey{"FreqStep", StoredAs::Decimal, "0.01f",
                [](const UserSettings& s) { return double{s.Par.FreqStep}; },
                SURFSCOPE_STORE(Par.FreqStep, StepValue)},
    SettingsKey{"FreqSmoothing", StoredAs::Smoothing, "64d",
                [](const UserSettings& s) { return static_cast<double>(s.Par.AutoSmoothBins); },
                SURFSCOPE_STORE(Par.AutoSmoothBins, SmoothingValue)},
};

#undef SURFSCOPE_STORE

}  // namespace

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

}  // namespace surfscope::gui
