#pragma once

#include <array>
#include <vector>

#include "battle/rules/buff_code.h"
#include "core/unit.h"

namespace tormalune {

/// Where a unit stands. Reserves wait at `Ready`, which is no slot.
enum class FormationPosition { Front, Middle, Back, Ready };

inline constexpr std::array kFormationSlots = {FormationPosition::Front, FormationPosition::Middle,
                                               FormationPosition::Back};

constexpr Side Opposite(Side side) { return side == Side::Player ? Side::Enemy : Side::Player; }

/// The seconds between two ticks of a battle, and of a buff's icon.
inline constexpr float kBattleTickSeconds = 0.2f;
/// The gauge that makes one action point.
inline constexpr float kFullGauge = 1000;

/// A buff as its carrier holds it. Its time is kept by its icon.
struct Buff {
  BuffCode code;
  int LV = 0;
  /// Stacks, or uses left.
  int Count = 0;
  BuffColor color = BuffColor::Blue;
  float Amount = 0;
};

/// What the rules know of a unit in battle. The stats are the working ones, buffs included.
struct Fighter : UnitStats {
  /// The roster number of a player unit; for an enemy, the slot in which it began (4 for a reserve).
  int UnitNo = 0;
  Side TeamNo = Side::Player;
  bool Leader_YN = false;
  UnitTribe Tribe = UnitTribe::None;
  UnitClass Class = UnitClass::None;
  UnitSkinType SkinType;
  FormationPosition Position = FormationPosition::Ready;

  int LV = 0;
  float EXP = 0;
  float HP = 0;
  float Stress = 0;
  /// Action points.
  int Behavior = 0;
  /// The gauge towards the next action point, up to `kFullGauge`.
  float ST = 0;
  /// A fallen unit keeps its slot for a second, so being present is not being alive.
  bool Die_Status = false;

  /// In the order in which they were last laid. Only UnitBuffs changes them.
  std::vector<Buff> held_buffs;

  bool IsPlayer() const { return TeamNo == Side::Player; }
  /// Null when it is not held. The pointer lasts until the buffs next change.
  const Buff* FindBuff(BuffCode code) const;
  bool HasBuff(BuffCode code) const { return FindBuff(code) != nullptr; }
  bool HasHarmfulBuff() const;
  /// Stunned or frozen.
  bool IsHelpless() const { return HasBuff(UnitStatus::Stun) || HasBuff(UnitStatus::Freezing); }
  bool IsAtMaxStress() const;
};

}  // namespace tormalune
