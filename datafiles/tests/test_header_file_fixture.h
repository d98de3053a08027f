// Configuration records of one deployment per family for the header tests.
#pragma once

#include <string>
#include <vector>

#include "config_set.h"
#include "header_file.h"
#include "instrument_model.h"
#include "record_builder.h"

namespace header_fixtures {

struct Deployment {
  fixtures::Record hardware = fixtures::hardware_config("TRV 1234");
  fixtures::Record head = fixtures::head_config("T1000", 1000);
  fixtures::Record user = fixtures::user_config(3, 20);
  datafiles::ConfigSet config;
  datafiles::InstrumentModel model;
  datafiles::HeaderFileInfo info = c_locale_info();

  // Dates in the C locale, whatever the environment says.
  static datafiles::HeaderFileInfo c_locale_info() {
    datafiles::HeaderFileInfo i;
    i.time_locale.push_back('C');
    return i;
  }

  // Loads the three records as a data file's configuration.
  void load() {
    config.clear();
    const auto hw = hardware.build(), hd = head.build(), us = user.build();
    config.accept(datafiles::ConfigRecord::Hardware, hw);
    config.accept(datafiles::ConfigRecord::Head, hd);
    config.accept(datafiles::ConfigRecord::User, us);
    config.decide_kind();
    model.load(config);
  }

  // The header's lines without their CR LF; a last line without one is
  // marked "<no CR LF>".
  std::vector<std::string> lines() {
    load();
    text = datafiles::header_file_text(info, config, model);
    std::vector<std::string> out;
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find("\r\n");
      if (end == std::string_view::npos) {
        out.emplace_back("<no CR LF>");
        break;
      }
      out.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end + 2);
    }
    return out;
  }

  std::string text;
};

// A Tervo deployment with every field the header shows set to a value that
// can be told apart.
inline Deployment tervo() {
  Deployment d;
  d.hardware.text(4, "TRV 1234")
      .u16(22, 3)     // internal code version
      .u16(24, 7)     // revision
      .u16(26, 2048)  // recorder size: 2048 x 65 536 bytes = 128 MByte
      .u16(28, 1)     // velocity range HIGH
      .text(42, "3.37");
  d.head = fixtures::head_config("T1000X", 1000, 4);
  d.head
      .u16(4, 0x5)  // pressure sensor and tilt sensor, no compass
      .s16(22, -1)
      .s16(24, 2)
      .s16(26, 3)
      .s16(28, 4);
  const std::int16_t matrix[9] = {2896, 2896, 0, -2896, 2896, 0, 0, 0, 4096};
  for (int i = 0; i < 9; ++i) d.head.s16(30 + 2 * static_cast<std::size_t>(i), matrix[i]);
  for (int i = 0; i < 8; ++i)
    d.head.s16(48 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(70 + i));
  for (int i = 0; i < 9; ++i)
    d.head.s16(66 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(80 + i));
  for (int i = 0; i < 9; ++i)
    d.head.s16(84 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(90 + i));
  for (int i = 0; i < 4; ++i)
    d.head.s16(102 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(100 + i));
  for (int i = 0; i < 4; ++i)
    d.head.s16(110 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(110 + i));
  for (int i = 0; i < 4; ++i)
    d.head.u16(118 + 2 * static_cast<std::size_t>(i), static_cast<std::uint16_t>(60000 + i));
  for (int i = 0; i < 4; ++i)
    d.head.s16(126 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(130 + i));
  for (int i = 0; i < 8; ++i)
    d.head.s16(134 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(140 + i));
  for (int i = 0; i < 16; ++i)
    d.head.s16(150 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(150 + i));
  for (int i = 0; i < 4; ++i)
    d.head.s16(182 + 2 * static_cast<std::size_t>(i), static_cast<std::int16_t>(-160 - i));
  d.head.s16(190, -17).u16(192, 18).u16(194, 19).u16(196, 20);
  d.user = fixtures::user_config(3, 20);
  d.user
      .u16(4, 100)    // T1: 120 cm pulse at 1 MHz
      .u16(6, 200)    // T2: blanking
      .u16(8, 300)    // T3
      .u16(10, 1000)  // T4: 2288 cm between pings
      .u16(12, 5)     // T5
      .u16(14, 6)     // pings: load 75 %
      .u16(16, 60)    // average interval
      .u16(20, 0x40)  // power level LOW+
      .u16(22, 0x60)  // wave power level LOW (a Tervo shows HIGH)
      .s16(24, -11)
      .s16(26, -12)
      .s16(28, 13)
      .u16(30, 1)     // compass update rate
      .u16(32, 2)     // BEAM
      .u16(36, 5120)  // cell size code: 0.96 m slant
      .u16(38, 600)   // profile interval
      .text(40, "WAVES1")
      .u16(46, 1)  // wrap mode ON
      .clock(48, fixtures::at(2024, 3, 7, 9, 5, 0))
      .u32(54, 3600)   // wave interval
      .u16(58, 0x3)    // user sound speed, wave measurements
      .u16(60, 16384)  // 1500 m/s
      .u16(62, 28)
      .u16(64, 29)
      .u16(66, 30)
      .u16(70, 0x0102)  // input 1 WAVE, input 2 STANDARD
      .u16(72, 10123)   // 1.01 Beta23
      .u16(74, 350)     // 35.0 ppt
      .u16(76, 1)
      .u16(78, 2)
      .u16(80, 3)
      .u16(82, 4)
      .text(256, "First line\r\nSecond line\r\n")
      .u16(436, 0x17)  // 2 Hz, minimum pressure cell position, ENU
      .s16(438, 3277)  // 10 %
      .u16(440, 100)
      .u16(442, 200)
      .u16(444, 5120)  // wave cell size code
      .u16(446, 1024)  // wave samples
      .u16(448, 38)
      .u16(450, 39)
      .u16(452, 40)
      .u16(454, 41)
      .u16(456, 42)
      .u16(458, 43)
      .u16(460, 44)
      .u16(462, 45)
      .u16(464, 46)
      .u16(466, 0x3);  // CRC download ON
  d.info.data_file_path = "/data/site.a/deploy.trv";
  d.info.base_path = "/data/site.a/deploy";
  d.info.kind = datafiles::InstrumentKind::Tervo;
  d.info.found = {true, true, true, false};
  d.info.measurements = 123456;
  d.info.checksum_errors = 7;
  d.info.first_time = *datafiles::to_date_value(fixtures::at(2024, 3, 7, 10, 0, 0));
  d.info.last_time = *datafiles::to_date_value(fixtures::at(2024, 3, 8, 9, 59, 30));
  d.info.engine_version.append("1.11");
  d.info.par.Method = SW_METHOD_MLMST;
  d.info.par.StartFreq = 0.02f;
  d.info.par.EndFreq = 0.99f;
  d.info.par.StartFreqAst = 0.02f;
  d.info.par.EndFreqAst = 1.0f;
  d.info.par.FreqStep = 0.01f;
  d.info.par.MountingHeight = 0.5f;
  d.info.par.DirectionalOffset = -12.345f;
  d.info.par.AutoSmoothBins = 32;
  d.info.par.SpectrumSource = SW_SOURCE_OPTIMIZED;
  d.info.par.SeriesMask = 15;
  d.info.par.PressureOffset = 0.25f;
  d.info.par.DirectionFrom = 1;
  d.info.wave_coordinate_system = 0;
  d.info.output_mask = 0x01;
  return d;
}

// A deployment of another family: serial numbers, head frequency and the
// user configuration words its user setup section shows.
inline Deployment family(datafiles::InstrumentKind kind) {
  using K = datafiles::InstrumentKind;
  Deployment d = tervo();
  d.info.kind = kind;
  d.user = fixtures::user_config(3, 5);
  d.user.u16(16, 120).u16(30, 120).u16(38, 60).u32(54, 7200).u16(62, 1024).u16(64, 2).u16(66, 16);
  switch (kind) {
    case K::Corvella:
      d.hardware.text(4, "CRV 0001");
      d.head = fixtures::head_config("CHX001", 2000);
      d.user.u16(4, 50).u16(6, 30).u16(12, 128).u16(14, 2).u16(58, 0x2);
      break;
    case K::Stilet:
      d.hardware.text(4, "STL 0042");
      d.head = fixtures::head_config("S16001", 10000);
      d.user.u16(4, 7)
          .u16(8, 50)
          .u16(10, 100)
          .u16(16, 32)
          .u16(38, 1800)
          .u16(58, 0x118)
          .u16(70, 0x0201)
          .s16(448, 130)
          .u16(452, 4800);
      break;
    case K::CorvellaProfiler:
      d.hardware.text(4, "CRV 0100");
      d.head = fixtures::head_config("CRP 0001", 600);
      d.user.u16(4, 20)
          .u16(6, 100)
          .u16(14, 3)
          .u16(36, 2560)
          .u16(58, 0x2)
          .u16(70, 0x0010)
          .u16(436, 0x0)
          .u16(444, 2560)
          .u16(446, 2048);
      break;
    case K::Lumex:
      d.hardware.text(4, "CRV 0200");
      d.head = fixtures::head_config("C3L001", 2000);
      d.user.u16(4, 30)
          .u16(6, 60)
          .u16(14, 4)
          .u16(36, 512)
          .u16(58, 0x82)
          .u16(436, 0x20)
          .s16(438, -2600)
          .u16(440, 30)
          .u16(442, 50)
          .u16(444, 8);
      break;
    case K::Ferrun:
      d.hardware.text(4, "CRQ 0300");
      d.head = fixtures::head_config("F0300", 300);
      d.user.u16(4, 10).u16(6, 100).u16(14, 3).u16(36, 2560).u16(58, 0x2);
      break;
    case K::Tervo:
      return tervo();
  }
  return d;
}

}  // namespace header_fixtures
