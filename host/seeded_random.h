#pragma once
#include <cstdint>

namespace orvo::host {

// A small generator of our own (splitmix64), so that a seed gives the same invented data with
// every standard library.
class CSeededRandom {
 public:
  explicit CSeededRandom(std::uint32_t seed) : state(0x9E3779B97F4A7C15ull ^ seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }
  // A whole number from `low` to `high`, both included.
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }

 private:
  std::uint64_t state;
};

}  // namespace orvo::host
