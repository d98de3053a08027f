// Seeded random numbers with results that do not depend on the standard
// library's distributions, so the same seed writes the same file everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace sim {

// Mixes a value into a well-spread 64-bit seed (splitmix64 finaliser).
inline std::uint64_t mix_seed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Independent stream number `stream` of a deployment seed.
inline std::uint64_t stream_seed(std::uint64_t seed, std::uint64_t stream) {
  return mix_seed(mix_seed(seed) ^ mix_seed(stream + 0x5EEDull));
}

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : engine_(seed) {}

  // Uniform in [0, 1) with 53 random bits.
  double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  // Uniform integer in [0, n) for n > 0.
  std::uint64_t below(std::uint64_t n) { return engine_() % n; }

  // Standard normal deviate (Box-Muller; one of the pair is dropped).
  double normal() {
    double u1 = uniform();
    if (u1 < 1e-300) u1 = 1e-300;
    const double u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
  }

  bool chance(double probability) { return probability > 0 && uniform() < probability; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace sim
