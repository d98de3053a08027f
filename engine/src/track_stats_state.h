// Work lists of the zero-crossing analysis of the surface track.
#pragma once

#include "engine_limits.h"

namespace sw {

constexpr int kMaxCrossings = 2048;

struct TrackStatsState {
  int UpCrossings[kMaxCrossings + 1];
  int DownCrossings[kMaxCrossings + 1];
  float Crests[kMaxCrossings + 1];
  float Troughs[kMaxCrossings + 1];
  float Heights[kMaxCrossings + 1];
  float Periods[kMaxCrossings + 1];
};

}  // namespace sw
