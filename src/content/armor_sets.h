#pragma once

#include <array>
#include <span>
#include <vector>

#include "content/weapon_types.h"

namespace tormalune {

/// The numbers of pieces at which a set gives a bonus.
inline constexpr std::array kSetPieceCounts = {2, 4, 6, 8};

/// What wearing `pieces` pieces of a set gives.
struct ArmorSetBonus {
  ArmorSetCode set;
  int pieces = 0;
  Stat option = Stat::None;
  /// Rounded to one decimal.
  float value = 0;
};

/// The bonus of a set for 2, 4, 6 or 8 pieces; `Stat::None` and 0 for any other count or an empty code. Pass the code
/// unfolded: the option follows the folded number, but the value grows with the whole one.
ArmorSetBonus getSetOption(ArmorSetCode SetCode, int SetCount);

/// Every bonus that these worn pieces earn. Sets stand in the order of their last piece; empty codes are skipped.
std::vector<ArmorSetBonus> EarnedSetBonuses(std::span<const ArmorSetCode> worn);

/// What a stat is worth against the others: the base of its set bonuses and weapon options.
float StatWorth(Stat stat);

/// The value as it is shown, with one decimal, so that a bonus gives exactly what its text says.
float RoundToTenth(float value);

}  // namespace tormalune
