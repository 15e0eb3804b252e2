/*
 * Draws come from the script while it has answers left, and after that from the seeded state,
 * which scripted draws leave untouched.
 */
#include "platform/random.h"

#include <algorithm>

namespace tormalune {

int Random::Range(int min, int max) {
  // An empty range uses up neither an answer nor a step of the state.
  if (max <= min) return min;
  if (!scripted_.empty()) return static_cast<int>(std::clamp<double>(TakeScripted(), min, max - 1));
  // Counted in 64 bits, as the span of two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  if (!scripted_.empty()) return std::clamp(static_cast<float>(TakeScripted()), std::min(min, max), std::max(min, max));
  constexpr int kMantissaBits = 24;
  // 24 bits fit a float exactly, and dividing by the largest such number lets the share reach 1.
  const float share = static_cast<float>(Next() >> (64 - kMantissaBits)) / ((1 << kMantissaBits) - 1);
  return min + (max - min) * share;
}

void Random::Script(std::initializer_list<double> answers) {
  scripted_.assign(std::rbegin(answers), std::rend(answers));
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

double Random::TakeScripted() {
  const double answer = scripted_.back();
  scripted_.pop_back();
  return answer;
}

}  // namespace tormalune
