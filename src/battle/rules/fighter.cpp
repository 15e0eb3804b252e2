/*
 * Turns text into buff codes and answers questions about a fighter's held buffs and stress, by
 * linear search and without changing the fighter.
 */
#include "battle/rules/fighter.h"

#include <algorithm>

#include "core/data_manager.h"

namespace tormalune {

BuffCode BuffCode::Parse(std::string_view text) {
  // The order decides ties: a name found in two enums becomes the earlier kind, with boons first
  // and artifacts last.
  for (const BuffCode code : {BuffCode(ParseEnum<Boon>(text)), BuffCode(ParseEnum<UnitStatus>(text)),
                              BuffCode(ParseEnum<SkillCode>(text)), BuffCode(ParseEnum<ArtifactCode>(text))}) {
    if (!code.empty()) return code;
  }
  return {};
}

const Buff* Fighter::FindBuff(BuffCode code) const {
  const auto found = std::ranges::find(held_buffs, code, &Buff::code);
  return found == held_buffs.end() ? nullptr : &*found;
}

bool Fighter::HasHarmfulBuff() const {
  return std::ranges::find(held_buffs, BuffColor::Red, &Buff::color) != held_buffs.end();
}

bool Fighter::IsAtMaxStress() const { return Stress >= Data_Manager_Cntr::Max_Stress; }

}  // namespace tormalune
