#include "core/skill.h"

#include <algorithm>

#include "core/artifact_checks.h"
#include "core/unit.h"

namespace tormalune {
namespace {

constexpr int kPowerOfMaxLevel = 10;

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
  *this = at_level(side == Side::Player ? UnitKeys(unit.UnitNo).Skill_LV(UnitSkillNo).Get(store)
                                        : EnemySkillLevel(EnemyPower, at_level(1).Max_LV));
}

int EnemySkillLevel(int power, int max_level) {
  return (std::min(power, kPowerOfMaxLevel) * max_level + kPowerOfMaxLevel - 1) / kPowerOfMaxLevel;
}

Skill Common::GetSkillInfo(const Store& store, UnitTribe tribe, UnitClass unit_class, int UnitSkillNo, int UnitSkillLV,
                           UnitSkinType skin_type) {
  Skill skill{SkillValuesAt(SkillCodeOf(tribe, unit_class, UnitSkillNo, skin_type.princess), UnitSkillLV)};
  if (!skill.empty()) skill.Max_LV += ExtraLevels(store, unit_class);
  return skill;
}

}  // namespace tormalune
