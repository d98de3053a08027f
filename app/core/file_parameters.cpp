/*
 * Builds a file's processing parameters from a copy of the user's, with the method set according
 * to the instrument kind.
 */
#include "batch_driver.h"

namespace surfscope {

ProcPar FileParameters(const ProcPar& user, datafiles::InstrumentKind kind) {
  using datafiles::InstrumentKind;
  ProcPar p = user;
  switch (kind) {
    case InstrumentKind::Corvella:
    case InstrumentKind::Stilet:
    case InstrumentKind::CorvellaProfiler:
      p.Method = SW_METHOD_PUV;
      p.SeriesMask = 7;
      break;
    case InstrumentKind::Lumex:
    case InstrumentKind::Ferrun:
      p.Method = SW_METHOD_PUV;
      break;
    case InstrumentKind::Tervo:
      if (p.Method == SW_METHOD_PUV) p.Method = SW_METHOD_MLMST;
      break;
  }
  // This runs after the switch, so a Tervo's MLMST keeps the user's spectrum source.
  if (p.Method == SW_METHOD_PUV) p.SpectrumSource = SW_SOURCE_PRESSURE;
  return p;
}

}  // namespace surfscope
