#pragma once

#include <string_view>
#include <vector>

#include "battle/rules/fighter.h"
#include "platform/color.h"
#include "platform/geometry.h"

// Effects are played once off screen before a battle, so that their pools are filled when it needs them.

namespace tormalune {

class Battle_Manager_Cntr;
class Unit_Cntr;

/// One effect to play at the anchor.
struct WarmUpEffect {
  enum class Kind {
    Timed,
    /// In the colour of the unit's weapon.
    WeaponTinted,
    /// Not as a child of the anchor.
    Loose,
    /// Given back at once, since it would not end by itself.
    Lasting,
  };

  std::string_view name;
  Vec2 scale{0.5f, 0.5f};
  float rotation = 0;
  Kind kind = Kind::Timed;
  Color color = kWhite;
};

/// The effects of the skills in a player unit's slots, or of all that an enemy of its class may use.
std::vector<WarmUpEffect> SkillWarmUpList(const Unit& record, Side side);
/// The effects of every class's skills.
std::vector<WarmUpEffect> FlatWarmUpList();

void PreLoadSkillEffect(const Unit_Cntr& unit);
/// Warms up the flat list, whatever the unit's class.
void PreLoadTest(const Unit_Cntr& unit);
/// Warms up the effects of hits and ailments.
void PreLoadStatusEffects(const Battle_Manager_Cntr& battle);

}  // namespace tormalune
