#include "core/store_key.h"

#include <algorithm>
#include <limits>

namespace tormalune {

int SaturatingStockSum(int stock, long long amount) {
  constexpr long long kMax = std::numeric_limits<int>::max();
  // Limiting the amount first keeps the 64-bit sum itself from overflowing.
  const long long sum = stock + std::clamp(amount, -2 * kMax, 2 * kMax);
  return static_cast<int>(std::clamp(sum, 0LL, kMax));
}

std::string NumberedKey(std::string_view head, int number, std::string_view tail) {
  std::string key(head);
  key += std::to_string(number);
  key += tail;
  return key;
}

}  // namespace tormalune
