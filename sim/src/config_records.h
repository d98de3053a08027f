// The three configuration records that open every data file: hardware
// (0x05, 48 bytes), head (0x04, 224 bytes) and user configuration (0x00, 512
// bytes), written in that order at offsets 0, 48 and 272.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar.h"
#include "family_settings.h"
#include "sim/instrument.h"

namespace sim {

struct ConfigurationPlan {
  InstrumentSetup setup;
  FamilySettings settings;
  CalendarTime deployment_start;
  int burst_interval_s = 3600;
  std::uint64_t expected_bytes = 0;  // decides the recorder size shown
};

void append_configuration(std::vector<std::uint8_t>& out, const ConfigurationPlan& plan);

inline constexpr std::size_t kConfigurationBytes = 48 + 224 + 512;

}  // namespace sim
