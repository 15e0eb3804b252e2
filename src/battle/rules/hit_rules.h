#pragma once

#include "battle/rules/fighter.h"
#include "battle/rules/held_artifacts.h"

namespace tormalune {

class Random;

/// Only weapon hits can be parried, and only magic hits are stopped by a crystal shield. `Magic` is a support skill.
enum class AttackKind { None, WeaponAttack, MagicAttack, Magic };

/// The slots of the other side that a hit strikes. A random one strikes nobody one time in four.
enum class AttackType { Front, Middle, Back, All, Random };

/// The attack on one slot.
constexpr AttackType AttackOn(FormationPosition slot) { return static_cast<AttackType>(slot); }

/// What a hit carries besides damage: seconds of each ailment, the HP that it drains and the slots that it pushes.
struct StatusAmounts {
  float Freezing = 0;
  float Fire = 0;
  float Blood = 0;
  float Poison = 0;
  float Bleeding = 0;
  float Stun = 0;
  float Elec = 0;
  int Push = 0;

  bool operator==(const StatusAmounts&) const = default;
};

/// The three parts of a blow. Defence lessens only the first; the last counts only against a leader.
struct HitDamage {
  float Damage = 0;
  float Critical_Amount = 0;
  float Boss_Amount = 0;
};

/// A whole number from 1 to 100.
int RollPercent(Random& random);

/// What `attacker` makes of a skill's damage, `battle_seconds` into the battle.
HitDamage OutgoingDamage(const Fighter& attacker, float damage, bool critical, float battle_seconds,
                         HeldArtifacts held);

/// What is left of a hit's plain damage after the defender's defence and weaknesses.
float IncomingDamage(const Fighter& defender, float damage, HeldArtifacts held);

/// Whether an idle defender parries on that roll.
bool Parries(const Fighter& defender, AttackKind kind, int roll);

/// The blow that a parry gives back for a hit of that damage; 0 without the skill.
float CounterDamage(const Fighter& defender, float damage, HeldArtifacts held);

/// The damage raised by the passive `bonus` when the target, which may be null, has the ailment that it preys on.
float DamageCalculate(const Fighter& attacker, SkillCode bonus, float damage, const Fighter* target);

/// The HP that one second of poison or bleeding takes.
float DamageOverTime(const Fighter& sufferer, UnitStatus status, HeldArtifacts held);

}  // namespace tormalune
