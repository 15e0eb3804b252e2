/*
 * Holds the arithmetic of a blow: what the attacker deals, whether it is parried, what the
 * defender takes, what is given back, and what poison or bleeding drains. The functions only
 * compute; they change no fighter, and chance comes in as a roll made beforehand. Buffs, stress
 * and held artifacts act as shares, which are mostly summed before they multiply the damage.
 */
#include "battle/rules/hit_rules.h"

#include <algorithm>

#include "platform/random.h"

namespace tormalune {
namespace {

constexpr float kMaxStressDamageCut = 0.5f;
constexpr float kMaxStressDefenceShare = 0.5f;
constexpr float kStopwatchBonusPerSecond = 0.025f;
constexpr float kStopwatchMaxBonus = 0.5f;
constexpr float kMaxDefenceCut = 0.75f;
constexpr float kParryChanceShare = 0.9f;
constexpr float kDamageOverTimeShare = 0.05f;
constexpr float kDamageOverTimeArtifactBonus = 0.3f;

// A buff's strength grows in a straight line: a mark of level 5 gives 0.2 + 0.02 * 5 = 0.3.
float PerLevel(const Buff& buff, float base, float step) { return base + step * static_cast<float>(buff.LV); }

/// The share by which the defender's marks and ailments raise a hit.
float Vulnerability(const Fighter& defender, HeldArtifacts held) {
  float share = 0;
  for (const SkillCode mark : {SkillCode::Archer_TargetArrow, SkillCode::Thief_TargetDagger}) {
    if (const Buff* buff = defender.FindBuff(mark)) share += PerLevel(*buff, 0.2f, 0.02f);
  }
  // The three electric artifacts count only while the defender has the ailment; with all of them
  // the share is 0.55.
  if (defender.HasBuff(UnitStatus::Elec)) {
    share += 0.2f;
    if (held(ArtifactCode::ElecGloves_2)) share += 0.2f;
    if (held(ArtifactCode::ElecGloves)) share += 0.1f;
    if (held(ArtifactCode::ElecLine)) share += 0.05f;
  }
  if (defender.HasBuff(UnitStatus::Fire) && held(ArtifactCode::FireCloak)) share += 0.2f;
  if (!defender.IsPlayer() && defender.Leader_YN && held(ArtifactCode::AceKillerMask)) share += 0.3f;
  return share;
}

// Meant for bleeding or poison alone, since any status but bleeding is counted as poison. Each
// held artifact adds 1.
int CountDamageOverTimeArtifacts(UnitStatus status, HeldArtifacts held) {
  if (status == UnitStatus::Bleeding) return held(ArtifactCode::BleedingGloves);
  return held(ArtifactCode::PoisonGloves) + held(ArtifactCode::PoisonGloves_2) + held.Unlisted("PoisonPendant");
}

}  // namespace

int RollPercent(Random& random) { return random.Range(1, 101); }

HitDamage OutgoingDamage(const Fighter& attacker, float damage, bool critical, float battle_seconds,
                         HeldArtifacts held) {
  float adjustment = attacker.IsAtMaxStress() ? -kMaxStressDamageCut : 0;
  if (held(ArtifactCode::BattleAdaptationStopwatch, attacker.TeamNo)) {
    // The bonus peaks after 20 seconds, where it exactly offsets the cut for full stress, as both
    // are summed first.
    adjustment += std::min(battle_seconds * kStopwatchBonusPerSecond, kStopwatchMaxBonus);
  }
  // The critical and boss parts build on the unadjusted damage, so neither stress nor the
  // stopwatch alters them.
  return {.Damage = damage + damage * adjustment,
          .Critical_Amount = critical ? attacker.Critical_Damage * 0.01f * damage : 0,
          .Boss_Amount = attacker.Boss_Add_Damage * 0.01f * damage};
}

float IncomingDamage(const Fighter& defender, float damage, HeldArtifacts held) {
  // Also keeps the division below from meeting a zero.
  if (damage <= 0) return 0;
  const float defence = defender.Defence * (defender.IsAtMaxStress() ? kMaxStressDefenceShare : 1);
  // Defence of 40 against 100 damage cuts 0.75 * 0.4 = 30%, leaving 70. Defence equal to the
  // damage or higher leaves a quarter, so defence alone never stops a hit.
  const float taken = damage * (1 - kMaxDefenceCut * std::min(defence / damage, 1.0f));
  return taken + taken * Vulnerability(defender, held);
}

bool Parries(const Fighter& defender, AttackKind kind, int roll) {
  if (kind != AttackKind::WeaponAttack || defender.IsHelpless()) return false;
  // A stat of 50 parries on rolls up to 45. The boon parries on every roll, but the check above
  // still comes first.
  return defender.DefenceWeapon_Percent * kParryChanceShare >= static_cast<float>(roll) ||
         defender.HasBuff(Boon::WeaponDefence);
}

float CounterDamage(const Fighter& defender, float damage, HeldArtifacts held) {
  const Buff* skill = defender.FindBuff(SkillCode::ShieldSworder_ReturnDamage);
  if (!skill) return 0;
  // At level 10 a hit of 100 gives back 30, or 50 with the artifact, which does nothing without
  // the skill.
  return damage * PerLevel(*skill, 0.15f, 0.015f) + (held(ArtifactCode::SpikeWristBrace) ? damage * 0.2f : 0);
}

float DamageCalculate(const Fighter& attacker, SkillCode bonus, float damage, const Fighter* target) {
  const Buff* skill = attacker.FindBuff(bonus);
  if (!skill || !target) return damage;
  // Each passive is tied to one ailment; any other pairing leaves the damage as it was.
  const bool applies = (bonus == SkillCode::GreatSworder_FindStun && target->HasBuff(UnitStatus::Stun)) ||
                       (bonus == SkillCode::Spearer_AttackWound && target->HasBuff(UnitStatus::Bleeding));
  return applies ? damage * PerLevel(*skill, 1.15f, 0.015f) : damage;
}

float DamageOverTime(const Fighter& sufferer, UnitStatus status, HeldArtifacts held) {
  // Taken from current HP, so the loss shrinks as the sufferer weakens.
  const float base = sufferer.HP * kDamageOverTimeShare;
  const int raising = sufferer.IsPlayer() ? 0 : CountDamageOverTimeArtifacts(status, held);
  // An enemy with 1000 HP and two raising artifacts against it loses 50 + 50 * 0.3 * 2 = 80, which
  // the matching stone halves to 40.
  const float loss = base + base * kDamageOverTimeArtifactBonus * static_cast<float>(raising);
  const ArtifactCode stone = status == UnitStatus::Poison ? ArtifactCode::PoisonStone : ArtifactCode::BleedingStone;
  return held(stone) ? loss / 2 : loss;
}

}  // namespace tormalune
