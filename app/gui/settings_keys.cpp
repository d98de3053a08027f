#include "settings_keys.h"

#include <array>
#include <cmath>

#include "number_text.h"

namespace surfscope::gui {
namespace {

bool SetFloat(float& member, double value) {
  const auto f = AsFloat(value);
  if (!f) return false;
  member = *f;
  return true;
}

// The grid step divides the frequency range: zero or a negative step would
// give the engine no grid at all.
bool SetStep(float& member, double value) {
  const auto f = AsFloat(value);
  if (!f || *f <= 0.0f) return false;
  member = *f;
  return true;
}

// Stored method codes are truncated to an integer; only the four methods exist.
bool SetMethod(int32_t& member, double value) {
  const double code = std::trunc(value);
  if (!(code >= SW_METHOD_PUV && code <= SW_METHOD_MLMST)) return false;
  member = static_cast<int32_t>(code);
  return true;
}

// The parameters dialog offers 16, 32, 64 or 128 FFT bins; nothing else was
// ever written by the program.
bool SetSmoothing(int32_t& member, double value) {
  const double bins = std::trunc(value);
  if (bins != 16 && bins != 32 && bins != 64 && bins != 128) return false;
  member = static_cast<int32_t>(bins);
  return true;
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
                [](UserSettings& s, double v) { return SetFloat(s.Par.DirectionalOffset, v); }},
    SettingsKey{"PressureOffset", StoredAs::Decimal, "0.0f",
                [](const UserSettings& s) { return double{s.Par.PressureOffset}; },
                [](UserSettings& s, double v) { return SetFloat(s.Par.PressureOffset, v); }},
    SettingsKey{"MountingHeight", StoredAs::Decimal, "0.5f",
                [](const UserSettings& s) { return double{s.Par.MountingHeight}; },
                [](UserSettings& s, double v) { return SetFloat(s.Par.MountingHeight, v); }},
    SettingsKey{"ProcMethod", StoredAs::Method, "2d",
                [](const UserSettings& s) { return static_cast<double>(s.Par.Method); },
                [](UserSettings& s, double v) { return SetMethod(s.Par.Method, v); }},
    SettingsKey{"StartFreq", StoredAs::Decimal, "0.02f",
                [](const UserSettings& s) { return double{s.Par.StartFreq}; },
                [](UserSettings& s, double v) { return SetFloat(s.Par.StartFreq, v); }},
    SettingsKey{"EndFreq", StoredAs::Decimal, "1.0f",
                [](const UserSettings& s) { return double{s.Par.EndFreq}; },
                [](UserSettings& s, double v) { return SetFloat(s.Par.EndFreq, v); }},
    SettingsKey{"FreqStep", StoredAs::Decimal, "0.01f",
                [](const UserSettings& s) { return double{s.Par.FreqStep}; },
                [](UserSettings& s, double v) { return SetStep(s.Par.FreqStep, v); }},
    SettingsKey{"FreqSmoothing", StoredAs::Smoothing, "64d",
                [](const UserSettings& s) { return static_cast<double>(s.Par.AutoSmoothBins); },
                [](UserSettings& s, double v) { return SetSmoothing(s.Par.AutoSmoothBins, v); }},
};

}  // namespace

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

}  // namespace surfscope::gui
