#pragma once

#include <string_view>

#include "content/cosmetics.h"
#include "content/vocabulary.h"

namespace tormalune {

class Random;
class Store;

/// The levels that "OverLV" adds to the cap.
inline constexpr int kOverLVLevels = 5;

/// An item or unit grade 1..5, with the chances of the constants `Normal_Percent` to `Legend_Percent`.
int RollGrade(Random& random);

/// The level cap of the run: `Max_LV`, and five more while "OverLV" is held.
int LevelCap(const Store& store);

/// The total bonus, in percent and capped, of the cosmetics of one kind that a skin type owns.
float OwnedCosmeticBonusPercent(const Store& store, CosmeticKind kind, UnitSkinType skin_type);

namespace Common {

// The wallet: each adds a signed amount, stopping at 0 and at the largest integer.
void GoldChange(Store& store, long long GoldCount);
void DiamondChange(Store& store, long long DiamondCount);
void SoulStoneChange(Store& store, long long SoulStoneCount);

/// The total experience at which a level begins.
int GetMaxEXPValue(int LV);
/// The diamonds that a retry costs now.
int GetReTryDiamondCount(const Store& store);
/// The soul stones that raise a unit to a grade.
int GetNeedSoulStone(int TargetGrade);

/// How many units of the formation have a skin type that contains the word: a tribe, a class or "Princess".
int CheckTeamSkinTypeCount(const Store& store, std::string_view SkinType);

}  // namespace Common
}  // namespace tormalune
