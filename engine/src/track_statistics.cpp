// Zero-crossing statistics and peak period of the surface track.
#include "track_statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sw {
namespace {

// Crossings of one series about its mean, with the crest after every
// up-crossing and the trough after every down-crossing.
struct Crossings {
  // Entries filled in UpCrossings and Crests; the start entry at index 0 counts when the series
  // begins above the mean.
  int ups = 0;
  // Entries filled in DownCrossings and Troughs; the start entry counts when the series begins at
  // or below the mean.
  int downs = 0;
  // Decides which crossing list delimits the waves in zero_crossing.
  bool starts_above = false;
  // Set when a list would need more than kMaxCrossings + 1 entries. The scan stops there and the
  // counts keep their last values.
  bool overflow = false;
};

Crossings find_crossings(TrackStatsState& st, const float* x, int count, double mean) {
  Crossings c;
  // A first value exactly at the mean counts as below, so the series then starts in DownCrossings.
  bool above = x[0] > mean;
  c.starts_above = above;
  if (above) {
    st.UpCrossings[0] = 0;
    st.Crests[0] = x[0];
    c.ups = 1;
  } else {
    st.DownCrossings[0] = 0;
    st.Troughs[0] = x[0];
    c.downs = 1;
  }
  for (int i = 1; i < count; ++i) {
    if (x[i] > mean) {
      if (!above) {
        // Writing index c.ups is allowed up to kMaxCrossings, the last element of the
        // kMaxCrossings + 1 arrays.
        if (c.ups > kMaxCrossings) {
          c.overflow = true;
          return c;
        }
        st.UpCrossings[c.ups] = i;
        st.Crests[c.ups] = x[i];
        ++c.ups;
        above = true;
      }
      // The crest of the current run is the running maximum since its up-crossing. Values equal to
      // the mean neither switch state nor touch a crest or trough.
      st.Crests[c.ups - 1] = std::max(st.Crests[c.ups - 1], x[i]);
    } else if (x[i] < mean) {
      if (above) {
        if (c.downs > kMaxCrossings) {
          c.overflow = true;
          return c;
        }
        st.DownCrossings[c.downs] = i;
        st.Troughs[c.downs] = x[i];
        ++c.downs;
        above = false;
      }
      st.Troughs[c.downs - 1] = std::min(st.Troughs[c.downs - 1], x[i]);
    }
  }
  return c;
}

double mean_of_first(const float* values, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += values[i];
  // Callers check that n > 0 before calling.
  return sum / n;
}

}  // namespace

void sort_descending(float* values, int n) {
  for (int i = 0; i < n - 1; ++i) {
    int best = i;
    for (int j = i + 1; j < n; ++j) {
      if (values[j] > values[best]) best = j;
    }
    if (best != i) std::swap(values[i], values[best]);
  }
}

void zero_crossing(Engine& e, const float* x, int count) {
  ResultState& r = e.res;
  TrackStatsState& st = e.stats;
  count = std::clamp(count, 0, kMaxTrack);
  double mean = 0.0;
  if (count > 0) mean = mean_of_first(x, count);
  Crossings c;
  if (count > 0) c = find_crossings(st, x, count, mean);
  if (c.overflow) {
    r.H10 = r.Hmax = kInvalid;
    return;
  }
  // Waves between crossings of the kind the series starts with.
  const int* q = c.starts_above ? st.UpCrossings : st.DownCrossings;
  // s counts the crossings of the start kind after the start entry. Example: a series starting
  // above with ups entries at samples 0, 10, 20, 30 and 40 gives s = 4 and waves = 3, with periods
  // 10, 10, 10. The interval from 30 to 40 is not used, and Tz = 30 / 3 / rate.
  const int s = std::max(0, (c.starts_above ? c.ups : c.downs) - 1);
  const int waves = std::max(0, s - 1);
  double period_sum = 0.0;
  for (int w = 0; w < waves; ++w) {
    st.Periods[w] = static_cast<float>(q[w + 1] - q[w]);
    // Crest w and trough w belong to the same wave in either start order, because the start entry
    // fills index 0 of the list of the starting kind.
    st.Heights[w] = st.Crests[w] - st.Troughs[w];
    period_sum += st.Periods[w];
  }
  const double rate = e.pre.AstSampleRate;
  r.Tz = (s > 1 && rate > 0.0) ? static_cast<float>(period_sum / (s - 1) / rate) : kInvalid;
  // Heights and periods are sorted separately, so T3, T10 and Tmax average the longest periods,
  // not the periods of the highest waves.
  sort_descending(st.Heights, waves);
  sort_descending(st.Periods, waves);
  // The fractions use s rather than waves. Example: s = 30 gives n3 = 10 and n10 = 3. Since s/3 <=
  // s-1, they never exceed the stored waves.
  const int n3 = s / 3;
  const int n10 = s / 10;
  r.H3 = n3 > 0 ? static_cast<float>(mean_of_first(st.Heights, n3)) : kInvalid;
  r.T3 = n3 > 0 ? static_cast<float>(mean_of_first(st.Periods, n3)) : kInvalid;
  if (n10 > 0) {
    r.H10 = static_cast<float>(mean_of_first(st.Heights, n10));
    r.T10 = static_cast<float>(mean_of_first(st.Periods, n10));
    r.Hmax = st.Heights[0];
    r.Tmax = st.Periods[0];
  } else {
    r.H10 = r.T10 = r.Hmax = r.Tmax = kInvalid;
  }
}

void ast_peak_period(Engine& e) {
  const float* S = e.res.AstSpectrum;
  const float* f = e.grids.AstFreqGrid;
  // Stopping two short of the end guarantees that S[b+1] exists for the parabola fit.
  const int last = std::clamp(e.grids.AstFreqCount, 0, kMaxAstFreqs) - 2;
  e.res.Tp = 0.0f;
  if (last < 0) return;
  int b = 0;
  for (int i = 1; i <= last; ++i) {
    if (S[i] > S[b]) b = i;
  }
  // An all-zero or NaN spectrum leaves Tp at 0.
  if (!(S[b] > 0.0f)) return;
  double fp = f[b];
  if (b > 1) {
    const float s1 = static_cast<float>((static_cast<double>(S[b]) - S[b - 1]) /
                                        (static_cast<double>(f[b]) - f[b - 1]));
    const double s2 =
        (static_cast<double>(S[b + 1]) - S[b]) / (static_cast<double>(f[b + 1]) - f[b]);
    const double k = (s1 - s2) / (static_cast<double>(f[b - 1]) - f[b + 1]);
    // s1 and s2 are divided differences, k is the second difference, and vertex = -(s1 -
    // k(f[b-1]+f[b]))/(2k). Example: f = 0.1, 0.2, 0.3 and S = 1, 3, 1 give s1 = 20, s2 = -20, k =
    // -200 and vertex = 80/400 = 0.2.
    const double vertex = (s1 - k * (static_cast<double>(f[b - 1]) + f[b])) * (-1.0 / (2.0 * k));
    // A flat or broken parabola (equal grid points, overflow) keeps the grid peak.
    if (vertex > 0.0 && std::isfinite(vertex)) fp = vertex;
  }
  e.res.Tp = fp > 0.0 ? static_cast<float>(1.0 / fp) : 0.0f;
}

}  // namespace sw
