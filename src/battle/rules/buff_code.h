#pragma once

#include <string_view>

#include "content/artifact_code.h"
#include "content/skill_code.h"

namespace tormalune {

/// The ailments. Each is carried as a harmful buff of the same name.
TORMALUNE_NAMED_ENUM(UnitStatus, Stun, Freezing, Fire, Poison, Bleeding, Elec, Tired)

/// The buffs that are named after neither a skill, an ailment nor an artifact.
TORMALUNE_NAMED_ENUM(Boon, WeaponDefence, FloorBuffRed, FloorBuffBlue, FloorBuffGreen, AllSPDUp, CriticalMoreBuff,
                     STRegenMoreBuff, EXPMoreBuff, DefenceMoreBuff, DamageMoreBuff, WhiteMage_AntiStun)

/// The name of a buff. Most buffs go by the code of whatever lays them.
class BuffCode {
 public:
  // NOLINTBEGIN(google-explicit-constructor): each of these codes is a buff code as it stands.
  constexpr BuffCode() = default;
  constexpr BuffCode(SkillCode code) : text_(EnumText(code)) {}
  constexpr BuffCode(UnitStatus code) : text_(EnumText(code)) {}
  constexpr BuffCode(ArtifactCode code) : text_(EnumText(code)) {}
  constexpr BuffCode(Boon code) : text_(EnumText(code)) {}
  // NOLINTEND(google-explicit-constructor)

  /// Empty for a text that names no buff.
  static BuffCode Parse(std::string_view text);

  constexpr std::string_view text() const { return text_; }
  constexpr bool empty() const { return text_.empty(); }
  constexpr bool operator==(const BuffCode&) const = default;

 private:
  std::string_view text_;
};

/// Red buffs are harmful, and can be cleansed.
enum class BuffColor { Blue, Red, White };

}  // namespace tormalune
