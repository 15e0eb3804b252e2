#include "core/rules.h"

#include <algorithm>

#include "core/artifact_checks.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "platform/random.h"

namespace tormalune {
namespace {

using Limits = Data_Manager_Cntr;

constexpr int kGradeThresholds[] = {Limits::Normal_Percent, Limits::Magic_Percent, Limits::Rare_Percent,
                                    Limits::Epic_Percent, Limits::Legend_Percent};
/// Only a damaged save holds a level whose experience does not fit an integer.
constexpr int kHighestCountableLevel = 10'000;
constexpr int kRetryPercentOfFloor = 15;

/// The multiples of `SoulStonePerStar` that the grades 1 to 10 cost.
constexpr int kStarCosts[kMaxUnitGrade] = {0, 1, 2, 3, 4, 10, 30, 70, 160, 360};
constexpr int kUnreachableStarCost = 10'000'000;

float MaxCosmeticBonus(CosmeticKind kind) {
  if (kind == CosmeticKind::Hat) return Limits::MaxHatBonus;
  return kind == CosmeticKind::Hair ? Limits::MaxHairBonus : Limits::MaxSkinBonus;
}

}  // namespace

int RollGrade(Random& random) {
  const int roll = random.Range(1, Limits::Legend_Percent + 1);
  return 1 + static_cast<int>(std::ranges::count_if(kGradeThresholds, [roll](int most) { return roll > most; }));
}

int LevelCap(const Store& store) {
  return Limits::Max_LV + (Common::CheckArtifactHave(store, ArtifactCode::OverLV) ? kOverLVLevels : 0);
}

float OwnedCosmeticBonusPercent(const Store& store, CosmeticKind kind, UnitSkinType skin_type) {
  // Summing in double precision keeps the total free of stray digits when it is shown.
  double total = 0;
  const int last = CosmeticMaxNo(kind, skin_type);
  for (int no = 1; no <= last; ++no) {
    if (keys::CosmeticOwned(kind, skin_type, no).Get(store)) total += CosmeticBonusPercent(kind, skin_type, no);
  }
  return std::min(static_cast<float>(total), MaxCosmeticBonus(kind));
}

void Common::GoldChange(Store& store, long long GoldCount) { keys::Gold().Add(store, GoldCount); }

void Common::DiamondChange(Store& store, long long DiamondCount) { keys::Diamond().Add(store, DiamondCount); }

void Common::SoulStoneChange(Store& store, long long SoulStoneCount) { keys::SoulStone().Add(store, SoulStoneCount); }

int Common::GetMaxEXPValue(int LV) {
  const int level = std::clamp(LV, 0, kHighestCountableLevel);
  return level == 1 ? 0 : level * (level + 5) * 20;
}

int Common::GetReTryDiamondCount(const Store& store) {
  // In whole numbers: floor 100 costs 15, where the float product would round up to 16.
  // A damaged floor or count must not make a retry free.
  const long long floor = std::clamp(keys::Dungeon_Floor().Get(store), 1, Limits::Max_Dungeon_Floor);
  const long long first_retry = (floor * kRetryPercentOfFloor + 99) / 100;
  return SaturatingStockSum(0, first_retry * (std::max(keys::ReTryCount().Get(store), 0) + 1LL));
}

int Common::GetNeedSoulStone(int TargetGrade) {
  if (TargetGrade > kMaxUnitGrade) return kUnreachableStarCost;
  return Limits::SoulStonePerStar * kStarCosts[std::max(TargetGrade, 1) - 1];
}

int Common::CheckTeamSkinTypeCount(const Store& store, std::string_view SkinType) {
  int count = 0;
  for (int position = 1; position <= kPartySize; ++position) {
    const UnitKeys unit(keys::PositionUnitNo(position).Get(store));
    if (ToString(unit.SkinType().Get(store)).find(SkinType) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace tormalune
