// Quality control of the acoustic surface track: distances from the instrument
// to the sea surface, m, two per burst sample. Samples without an echo ("No
// Detects") and implausible ones ("Bad Detects") are counted and repaired; a
// track with too many of them, or whose level does not match the pressure, is
// not usable for the analysis.
#include <cmath>

#include "preprocess.h"

namespace sw {

namespace {

constexpr int kLeadingScanLimit = 50;    // leading samples that may lack an echo
constexpr float kNoDetectFloor = 0.01f;  // m: a shorter distance is no echo
constexpr float kSpikeStep = 1.0f;       // m: first spike pass
constexpr int kJumpIterations = 4;
constexpr int kJumpSearchEnd = 50;  // the jump removal starts within 1 .. 49
constexpr float kJumpSize = 2.5f;   // m between neighbouring samples
constexpr double kOutlierMultipliers[] = {7.0, 6.0, 6.0, 5.0, 5.0, 4.0, 4.0};
constexpr double kFinalSpikeMultiplier = 4.0;
constexpr float kMaxLevelMismatch = 3.0f;  // m between track level and pressure

// A leading sample is good when it holds an echo below the upper limit.
bool leading_good(float v, float upper) { return v != 0.0f && v < upper; }

// A later sample is a No Detect outside 0.01 m .. upper (NaN included).
bool detected(float v, float upper) { return v >= kNoDetectFloor && v <= upper; }

// Flags the samples without a usable echo: up to 50 leading samples until the
// first good one, then every later sample outside the plausible range.
int flag_no_detects(const float* t, int m, float upper, int* flags) {
  int count = 0;
  int k = 0;
  while (k < m && count < kLeadingScanLimit) {
    if (leading_good(t[k], upper)) {
      ++k;
      break;
    }
    flags[count++] = k++;
  }
  for (; k < m && count < kMaxFlags; ++k) {
    if (!detected(t[k], upper)) flags[count++] = k;
  }
  return count;
}

// Replaces every sample that stands out from both neighbours by more than step
// (and from their mean) by that mean, in index order, so that later tests see
// the repaired value. Returns the number replaced, at most kMaxFlags.
int remove_track_spikes(float* t, int m, double step) {
  int count = 0;
  for (int p = 1; p <= m - 3 && count < kMaxFlags; ++p) {
    const float a = t[p - 1];
    const float v = t[p];
    const float b = t[p + 1];
    const bool peak = v - a > step && v - b > step;
    const bool dip = a - v > step && b - v > step;
    const float mid = (a + b) / 2.0f;
    if ((peak || dip) && std::fabs(mid - v) > step) {
      t[p] = mid;
      ++count;
    }
  }
  return count;
}

// Holds the track at its previous value across jumps of more than 2.5 m after
// the first of samples 1 .. 49 that lies near the water depth. That sample is
// the reference: the samples before it are not near the depth by construction,
// so holding it against its predecessor would pin the whole track to a glitch.
void remove_jumps(float* t, int m, float depth) {
  for (int iteration = 0; iteration < kJumpIterations; ++iteration) {
    int start = -1;
    for (int b = 1; b < kJumpSearchEnd && b < m; ++b) {
      if (std::fabs(t[b] - depth) < 0.2f * depth) {
        start = b;
        break;
      }
    }
    if (start < 0) return;
    bool changed = false;
    for (int b = start + 1; b < m; ++b) {
      if (std::fabs(t[b] - t[b - 1]) > kJumpSize) {
        t[b] = t[b - 1];
        changed = true;
      }
    }
    if (!changed) return;
  }
}

// Flags every sample outside the given band around the mean pressure.
int flag_outside_levels(const float* t, int m, const PreprocState& pre, int* flags) {
  const float high = pre.MeanPressure + pre.GivenLevelHigh;
  const float low = pre.MeanPressure - pre.GivenLevelLow;
  int count = 0;
  for (int i = 0; i < m && count < kMaxFlags; ++i) {
    if (t[i] > high || t[i] < low) flags[count++] = i;
  }
  return count;
}

// The track is not usable; the samples flagged after the No Detects are Bad Detects.
void reject(PreprocState& pre) {
  pre.AstValid = false;
  pre.BadDetects = pre.TrackFlagTotal - pre.NoDetects;
}

// The level check that ends the checks: detrends the track for a last spike pass
// with a threshold of four standard deviations, restores its mean level and
// compares that level with the mean pressure.
void final_pass(PreprocState& pre, float* t, int m, int max_bad) {
  pre.AstMeanDistance = detrend(t, m);
  const int spikes = remove_track_spikes(t, m, kFinalSpikeMultiplier * sample_std(t, m));
  for (int i = 0; i < m; ++i) t[i] += pre.AstMeanDistance;
  pre.BadDetects += spikes;
  pre.TrackFlagTotal += spikes;
  if (pre.TrackFlagTotal < max_bad) {
    // A level that cannot be compared (NaN) is no match either.
    if (!(std::fabs(pre.AstMeanDistance - pre.MeanPressure) <= kMaxLevelMismatch)) {
      pre.AstValid = false;
    }
    pre.BadDetects = pre.TrackFlagTotal - pre.NoDetects;
  } else {
    pre.AstValid = false;
  }
}

// Seven passes of outlier removal, the first against the given levels when the
// caller has set them, then the final level check.
void outlier_passes(PreprocState& pre, float* t, int m, int max_bad) {
  int pass = 0;
  for (const double multiplier : kOutlierMultipliers) {
    int* flags = pre.FlagList;
    const int count = pass == 0 && pre.GivenLevelsSet ? flag_outside_levels(t, m, pre, flags)
                                                      : flag_outliers(t, m, multiplier, flags);
    pre.TrackFlagTotal += count;
    if (pre.TrackFlagTotal >= max_bad) return reject(pre);
    replace_runs(flags, count, t, m);
    ++pass;
  }
  final_pass(pre, t, m, max_bad);
}

}  // namespace

float track_upper_limit(float depth_m) {
  float upper = depth_m > 5.0f ? 1.6f * depth_m : 2.0f * depth_m - 1.0f;
  if (!(upper >= 1.0f)) upper = 1.0f;  // also for a depth that is not a number
  return upper;
}

void track_quality_control(PreprocState& pre, float* t, int m) {
  const float depth = pre.MeanDepth;
  const float upper = track_upper_limit(depth);
  const int max_bad = static_cast<int>(static_cast<long long>(m) * 10 / 100);
  pre.AstValid = true;
  pre.NoDetects = pre.BadDetects = pre.TrackFlagTotal = 0;
  pre.AstMeanDistance = kInvalid;  // until the track is found usable enough

  int* flags = pre.FlagList;
  const int count = flag_no_detects(t, m, upper, flags);
  pre.NoDetects = pre.TrackFlagTotal = count;
  if (count > max_bad) {
    pre.AstValid = false;
    pre.BadDetects = 0;
    return;
  }
  // Without an echo in either of the first two samples there is nothing to
  // start the track from.
  if (count >= 2 && flags[0] == 0 && flags[1] == 1) {
    pre.AstValid = false;
  } else {
    replace_runs(flags, count, t, m);
  }

  const int spikes = remove_track_spikes(t, m, kSpikeStep);
  pre.BadDetects += spikes;
  pre.TrackFlagTotal += spikes;
  if (pre.TrackFlagTotal >= max_bad) return reject(pre);
  remove_jumps(t, m, depth);
  outlier_passes(pre, t, m, max_bad);
}

}  // namespace sw
