/*
 * Works out the level and maximum of a unit's skill from the store, the run's artifacts and, for
 * enemies, their power.
 */
#include "core/skill.h"

#include <algorithm>

#include "core/artifact_checks.h"
#include "core/unit.h"

namespace tormalune {
namespace {

constexpr int kPowerOfMaxLevel = 10;

// The tome's code is put together from the class's name, so the names of `ArtifactCode` and
// `UnitClass` must stay in step.
int ExtraLevels(const Store& store, UnitClass unit_class) {
  const auto class_tome = ParseEnum<ArtifactCode>("SkillLV" + ToString(unit_class));
  return (Common::CheckArtifactHave(store, class_tome) ? 1 : 0) +
         (Common::CheckArtifactHave(store, ArtifactCode::SkillLVAll) ? 1 : 0);
}

}  // namespace

void Skill::LoadSkillInfo(const Store& store, const Unit& unit, int UnitSkillNo, Side side, int EnemyPower) {
  const auto at_level = [&](int level) {
    return Common::GetSkillInfo(store, unit.Tribe, unit.Class, UnitSkillNo, level, unit.SkinType);
  };
  // The maximum is read first, as it bounds the level. If a stored level is 6 and losing a tome
  // lowers the maximum to 5, the skill loads at 5 while the store keeps 6.
  const int max_level = at_level(1).Max_LV;
  // A damaged store may hold any level; the scripts repeat their blows by it.
  *this =
      at_level(side == Side::Player ? std::clamp(UnitKeys(unit.UnitNo).Skill_LV(UnitSkillNo).Get(store), 0, max_level)
                                    : EnemySkillLevel(EnemyPower, max_level));
}

int EnemySkillLevel(int power, int max_level) {
  // Adding 9 before dividing by 10 rounds up: power 3 of a maximum of 5 gives 24 / 10 = 2, and
  // power 0 gives 0.
  return (std::clamp(power, 0, kPowerOfMaxLevel) * max_level + kPowerOfMaxLevel - 1) / kPowerOfMaxLevel;
}

Skill Common::GetSkillInfo(const Store& store, UnitTribe tribe, UnitClass unit_class, int UnitSkillNo, int UnitSkillLV,
                           UnitSkinType skin_type) {
  Skill skill{SkillValuesAt(SkillCodeOf(tribe, unit_class, UnitSkillNo, skin_type.princess), UnitSkillLV)};
  if (!skill.empty()) skill.Max_LV += ExtraLevels(store, unit_class);
  return skill;
}

}  // namespace tormalune
