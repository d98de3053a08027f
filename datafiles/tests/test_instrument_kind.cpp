/*
 * Tests that kind_from_file_name picks an instrument kind only from the extension after the last
 * dot of the file's own name, in any letter case. It gives no kind for an extension on a folder, a
 * trailing suffix, a longer extension, an empty extension or name, or a name without a dot. It
 * also checks that file_name_part keeps the text after the last slash.
 */
#include <gtest/gtest.h>

#include "instrument_kind.h"

namespace {

using datafiles::InstrumentKind;
using datafiles::kind_from_file_name;

TEST(InstrumentKind, ByTheFileNamesOwnExtension) {
  struct Row {
    const char* path;
    std::optional<InstrumentKind> kind;
  } rows[] = {
      {"/data/a.crv", InstrumentKind::Corvella},
      {"/data/a.CRP", InstrumentKind::CorvellaProfiler},
      {"/data/a.Stl", InstrumentKind::Stilet},
      {"/data/a.lmx", InstrumentKind::Lumex},
      {"/data/a.frn", InstrumentKind::Ferrun},
      {"/data/a.trv", InstrumentKind::Tervo},
      {"a.trv", InstrumentKind::Tervo},
      // A folder name never decides the kind.
      {"/survey.crv/deploy.trv", InstrumentKind::Tervo},
      {"/survey.crv/deploy", std::nullopt},
      {"/data/a.crv.bak", std::nullopt},
      {"/data/a.crvx", std::nullopt},
      {"/data/a.", std::nullopt},
      {"", std::nullopt},
      {"/data/crv", std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(kind_from_file_name(r.path), r.kind) << r.path;
}

TEST(InstrumentKind, FileNamePart) {
  EXPECT_EQ(datafiles::file_name_part("/a/b/c.trv"), "c.trv");
  EXPECT_EQ(datafiles::file_name_part("c.trv"), "c.trv");
}

}  // namespace
