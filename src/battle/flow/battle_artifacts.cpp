/*
 * Works the artifacts that act when a battle starts, when it is won, and when units change places.
 * Each entry point asks the store which artifacts are held at that moment, so nothing is kept here
 * between calls. Effects land on the units in the party's slots as action points, buffs or
 * refilled skills, and the bar is flashed through the battle's run port, which must be connected
 * first.
 */
#include "battle/flow/battle_artifacts.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

constexpr float kManaShieldSeconds = 5;
constexpr float kHornSeconds = 10;

/// With the hits that each blocks.
constexpr std::pair<ArtifactCode, float> kManaShields[] = {{ManaShieldStone, 2}, {ManaShieldPendant, 3}};
/// With the chance of each, in percent.
constexpr std::pair<ArtifactCode, int> kRefillGems[] = {{SkillReFillGem1, 5}, {SkillReFillGem2, 10}};

constexpr std::pair<ArtifactCode, FormationPosition> kFormationRings[] = {
    {FrontDefenceRing, FormationPosition::Front},  {FrontAttackRing, FormationPosition::Front},
    {FrontSpeedRing, FormationPosition::Front},    {MiddleDefenceRing, FormationPosition::Middle},
    {MiddleAttackRing, FormationPosition::Middle}, {MiddleSpeedRing, FormationPosition::Middle},
    {BackDefenceRing, FormationPosition::Back},    {BackAttackRing, FormationPosition::Back},
    {BackSpeedRing, FormationPosition::Back}};

/// Flashes an artifact on the bar if it is held, and says whether it is.
bool Activate(Battle_Manager_Cntr& battle, ArtifactCode code) {
  if (!HeldArtifacts(battle.store())(code)) return false;
  battle.run().ArtifactTwinkle(code);
  return true;
}

// Does nothing without the ring. The same function serves both ends of a battle, with a different
// ring for each.
void GiveActionPoint(Battle_Manager_Cntr& battle, ArtifactCode ring) {
  if (!Activate(battle, ring)) return;
  for (Unit_Cntr* unit : battle.party().Units()) {
    unit->bars.ArtifactDamageValue(ring);
    unit->vitals.RegenBehavior(1);
  }
}

void RaiseManaShields(Battle_Manager_Cntr& battle, float hits) {
  battle.PlaySound("ProtectShield");
  for (Unit_Cntr* unit : battle.party().Units()) {
    // The shield costs one action point, so a unit that has none goes without. When both stones
    // are held this runs twice, and each shield is paid for separately.
    if (unit->Behavior < 1) continue;
    unit->buffs.AddBuff(
        {.code = SkillCode::ShieldSworder_ProtectShield, .duration = kManaShieldSeconds, .amount = hits});
    unit->vitals.RegenBehavior(-1);
    unit->look.ShowProtectShield();
  }
}

}  // namespace

// The ring comes before the shields, so that the point it gives can pay for one.
void ApplyBattleStartArtifacts(Battle_Manager_Cntr& battle) {
  GiveActionPoint(battle, BattleStartBehaviorRing);
  for (const auto& [artifact, hits] : kManaShields) {
    if (Activate(battle, artifact)) RaiseManaShields(battle, hits);
  }
  // Leaves the function when no horn is held, so an artifact added below this line would depend on
  // the horn.
  if (!Activate(battle, HornTrumpet)) return;
  for (Unit_Cntr* unit : battle.party().Units()) {
    unit->bars.ArtifactDamageValue(HornTrumpet);
    unit->buffs.AddBuff({.code = HornTrumpet, .duration = kHornSeconds});
  }
}

void ApplyVictoryArtifacts(Battle_Manager_Cntr& battle) {
  GiveActionPoint(battle, BattleEndBehaviorRing);
  Unit_Cntr* leader = battle.party().Leader.get();
  for (const auto& [gem, chance] : kRefillGems) {
    // The held check comes first, so a gem that is not held uses up no random number. Each held
    // gem rolls for itself: a roll of 5 passes for both, a roll of 8 only for the second.
    if (!HeldArtifacts(battle.store())(gem) || RollPercent(battle.random()) > chance || !leader) continue;
    battle.ShowArtifactAtWork(gem, *leader);
    leader->skills.SkillReFill();
  }
}

// Has to run again after a change of places: the unit now in the ring's slot gets the buff, and
// the one that left it loses it. Rings that are not held are passed over.
void ApplyFormationRings(Battle_Manager_Cntr& battle) {
  for (const auto& [ring, slot] : kFormationRings) {
    if (!HeldArtifacts(battle.store())(ring)) continue;
    for (Unit_Cntr* unit : battle.party().Units()) {
      if (unit->Position == slot) {
        unit->buffs.AddBuff({.code = ring});
      } else {
        unit->buffs.RemoveBuff(ring);
      }
    }
  }
}

}  // namespace tormalune
