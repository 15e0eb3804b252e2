#pragma once

#include <array>
#include <span>

#include "battle/skills/skill_script.h"

// Steps and scripts that several classes share.

namespace tormalune {

/// The arc of a one-handed swing.
constexpr SkillEffect SlashArc(float rotation = 25) {
  return {.name = "Ani_Sprite_Slash_1", .offset = {2, 0.5f}, .scale = {3, 5}, .rotation = rotation};
}

/// The arc of a two-handed blow from overhead.
inline constexpr SkillEffect kHeavyChop{.name = "Ani_Sprite_Slash_7", .offset = {4, -4.5f}, .scale = {4, 4}};

/// The reticle that closes in on a marked target.
inline constexpr std::string_view kWeaknessMark = "Ani_Weakness_Analysis";

/// The hits of one swing of a chain, or of one pass of a barrage.
using Strike = void (*)(const SkillScript&);

/// How one swing of a chain looks and sounds.
struct Swing {
  /// The seconds before the animation starts,
  float pause = 0;
  std::string_view animation;
  float start_time = 0;
  /// and from then until the blow lands.
  float wind_up = 0;
  SkillEffect arc;
  std::string_view sound;
  bool shakes = false;
};

/// One round of a sword combo: down, across and down again.
constexpr std::array<Swing, 3> ComboSwings(const std::array<SkillEffect, 3>& arcs, std::string_view sound) {
  const auto swing = [sound](std::string_view animation, const SkillEffect& arc) {
    return Swing{.pause = 0.1f, .animation = animation, .start_time = 0.25f, .arc = arc, .sound = sound};
  };
  return {swing("atk_towhand_axe1", arcs[0]), swing("atk_sword", arcs[1]), swing("atk_towhand_axe1", arcs[2])};
}

/// Shows the moment at which a swing lands.
void LandSwing(const SkillScript& s, const Swing& swing);

/// Plays `count` swings, going round `swings`. A user who has left the front shows one more, which hits nobody.
Routine FrontChain(SkillScript s, std::span<const Swing> swings, int count, Strike strike);

/// Strikes `passes` times, with a pause after each.
Routine Barrage(SkillScript s, int passes, float pause, Strike strike);

/// Steps to the front and strikes the front foe once.
Routine PlainSlash(SkillScript s);

/// The gesture with which most buffs begin.
Routine RaiseWeapon(SkillScript s);

/// Raises the weapon and lays the skill's buff on the user.
Routine PowerUp(SkillScript s, SkillEffect effect);

/// The gesture with which most spells begin, for the seconds until the spell leaves the hand.
Routine Incant(SkillScript s, float seconds);

/// Marks the chosen target with the skill's debuff.
Routine MarkTarget(SkillScript s);

/// Splits the ground under the other side.
void ShowEarthQuake(const SkillScript& s);

/// A contract is drawn on the ground for this long before it holds.
inline constexpr float kContractSeconds = 1.5f;

/// Opens a contract's circle under the user.
void ShowContractCircle(const SkillScript& s, Color tint);

/// Lays the contract on a living unit, which wears the wings for as long as it holds.
void SealContract(const SkillScript& s, Unit_Cntr& unit, std::string_view wings, Color tint);

}  // namespace tormalune
