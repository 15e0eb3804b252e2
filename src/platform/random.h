#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace tormalune {

/// A seedable source of chance that gives the same numbers with every compiler.
/// Never draw twice in one expression: compilers differ in the order.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// A whole number from `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// A decimal from `min` to `max`.
  float Range(float min, float max);

  /// One element of a container that is not empty.
  template <typename Container>
  const auto& Pick(const Container& items) {
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

  /// Makes the next draws answer these values, each held within the range that is asked for.
  void Script(std::initializer_list<double> answers);

 private:
  std::uint64_t Next();
  double TakeScripted();

  std::uint64_t state_;
  std::vector<double> scripted_;  // The next answer is last.
};

}  // namespace tormalune
