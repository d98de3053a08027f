// What the program keeps between runs: the two main dialog options and the
// user's processing parameters.
#pragma once

#include "proc_par_defaults.h"
#include "swellworks.h"

namespace surfscope::gui {

struct UserSettings {
  bool WarningBoxOn = true;  // ask before overwriting, show the warning summary
  bool Checksum = true;      // verify record checksums
  ProcPar Par = DefaultProcPar();
};

}  // namespace surfscope::gui
