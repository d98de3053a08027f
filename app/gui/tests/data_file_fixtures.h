// Small instrument data files for the desktop program's end-to-end tests,
// made with the data-file layer's record builder.
#pragma once

#include <QFile>
#include <QString>

#include "record_builder.h"

namespace gui_fixtures {

inline datafiles::CalendarTime BurstStart(int burst) {
  return fixtures::at(2024, 3, 7, burst % 24, 0, 0);
}

// A Corvella file with `bursts` single-point bursts of `perBurst` samples; with
// wave mode off it holds no wave bursts at all.
inline fixtures::Bytes CorvellaFile(int bursts, int perBurst, bool waveMode = true) {
  auto user = fixtures::user_config(3, 1);
  user.u16(58, waveMode ? 0x2 : 0x0).u16(62, static_cast<uint16_t>(perBurst));
  fixtures::Bytes file = fixtures::configuration(fixtures::hardware_config("CRV 0001"),
                                                 fixtures::head_config("CHX001", 2000), user);
  for (int b = 0; b < bursts; ++b) {
    for (int s = 0; s < perBurst; ++s) {
      fixtures::append(file, fixtures::single_point_sample(BurstStart(b)).build());
    }
  }
  return file;
}

// A Tervo file with `bursts` wave bursts of `samples` samples at 2 Hz.
inline fixtures::Bytes TervoFile(int bursts, int samples) {
  auto user = fixtures::user_config(3, 20);
  user.u16(58, 0x2).u16(436, 0x1).u16(446, static_cast<uint16_t>(samples)).u16(16, 60).u16(38, 600);
  fixtures::Bytes file = fixtures::configuration(fixtures::hardware_config("TRV 1234"),
                                                 fixtures::head_config("T1000", 1000, 4), user);
  for (int b = 0; b < bursts; ++b) {
    fixtures::append(file,
                     fixtures::wave_header(BurstStart(b), static_cast<uint16_t>(samples)).build());
    for (int s = 0; s < samples; ++s) {
      fixtures::append(file, fixtures::wave_sample(static_cast<uint16_t>(10000 + s % 7)).build());
    }
  }
  return file;
}

inline bool WriteBytes(const QString& path, const fixtures::Bytes& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return file.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

}  // namespace gui_fixtures
