/*
 * Takes a unit from its last blow to its removal. Die first tries Revival and returns if that
 * works; otherwise it marks the unit fallen, starts its slide off the field, rewards the party for
 * an enemy, clears buffs and skills, lets the others react and then decides the battle. Closing
 * the gaps and RemoveUnit wait on timers, so the unit still exists for a second after its fall.
 * The order inside Die matters, since the rewards read buffs that are cleared right after them.
 */
#include "battle/unit/unit_fate.h"

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/enemy_team_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/skill_menu.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "platform/tween.h"

namespace tormalune {
namespace {

constexpr float kRemovalSeconds = 1;
constexpr float kBarsLingerSeconds = 0.15f;
// The fade starts 1 - 0.4 = 0.6 seconds into the slide, so both end together.
constexpr float kFadeSeconds = 0.4f;
// A short wait instead of none, so that the slots do not shift while AttackByType2 is still going
// through them.
constexpr float kCloseGapsSeconds = 0.01f;
constexpr float kSlideToX = 20;

constexpr float kArtifactRedrawSeconds = 0.4f;
constexpr int kFakeCoinPrice = 10;
constexpr int kUndeadSkullChance = 50;
constexpr float kUndeadSkullHpShare = 0.3f;
constexpr float kEatDeathHealShare = 0.1f;
constexpr float kBloodJarHealShare = 0.03f;
constexpr int kMaxAilmentKills = 25;
constexpr int kMaxBloodBagKills = 100;

/// The artifacts that count the enemies who fall with an ailment.
struct KillCounter {
  UnitStatus status;
  ArtifactCode weapon_box;
  ArtifactCode gold_pocket;
  // Gives the key of the stored count, which both artifacts share.
  IntKey (*key)();
};
constexpr KillCounter kKillCounters[] = {
    {UnitStatus::Bleeding, ArtifactCode::BleedingWeaponBox, ArtifactCode::BleedingGoldPocket, keys::Bleeding_KillCount},
    {UnitStatus::Freezing, ArtifactCode::FreezingWeaponBox, ArtifactCode::FreezingGoldPocket, keys::Freezing_KillCount},
    {UnitStatus::Poison, ArtifactCode::PoisonWeaponBox, ArtifactCode::PoisonGoldPocket, keys::Poison_KillCount},
    {UnitStatus::Elec, ArtifactCode::ElecWeaponBox, ArtifactCode::ElecGoldPocket, keys::Elec_KillCount},
};

/// The auras that the party loses with a member of a class.
constexpr std::pair<UnitClass, SkillCode> kClassAuras[] = {
    {UnitClass::ShieldSworder, SkillCode::ShieldSworder_HPUp},
    {UnitClass::ShieldSworder, SkillCode::ShieldSworder_BattleMotion},
    {UnitClass::WhiteMage, SkillCode::WhiteMage_AntiFreezing},
    {UnitClass::BlackMage, SkillCode::BlackMage_AntiBleeding},
    {UnitClass::BlackMage, SkillCode::BlackMage_AntiPoison},
};

Unit_Cntr* HammererOf(const BattleSide& side) { return side.FindUnit(side.ClassUnitNo(UnitClass::Hammerer)); }

}  // namespace

void UnitFate::Die(Unit_Cntr* killer) {
  if (unit_.Die_Status) return;
  const float revived_hp_share = Revival();
  // The share is 0 for a fall, so these lines serve both outcomes: with 200 Max_HP the skull gives
  // 60 HP back, and a fall stores 0.
  unit_.HP = unit_.Max_HP * revived_hp_share;
  unit_.SaveUnitStageStatus(StageValue::HP);
  unit_.vitals.CheckLowHp();
  if (revived_hp_share > 0) return;
  // A fall is kept, and so is what the fallen had earned, for it leaves the party before the battle's end.
  if (unit_.IsPlayer()) unit_.SaveUnitStageStatus(StageValue::EXP);

  // Set before the steps below, because taking off buffs can lead back to Die, and the check at
  // the top then turns the second call away.
  unit_.Die_Status = true;
  SlideAway();
  // Must come before RemoveBuffAll, for the kill counters look at the ailments that the enemy fell
  // with.
  if (!unit_.IsPlayer()) RewardParty();
  unit_.buffs.RemoveBuffAll();
  unit_.skills.ResetSkill();
  // Twice, for the unit at the back may have two fallen to pass.
  unit_.After(kCloseGapsSeconds, [&side = unit_.allies()] {
    side.CloseGaps();
    side.CloseGaps();
  });
  if (unit_.IsPlayer()) {
    OnPartyMemberFell();
  } else {
    OnEnemyFell(killer);
  }
  DecideBattle();
  unit_.look.PlayDeathVoice();
  if (unit_.Tribe != UnitTribe::Undead) unit_.vitals.Stressed(Data_Manager_Cntr::Max_Stress, true);
  unit_.After(kRemovalSeconds, [this] { RemoveUnit(); });
}

// Party members alone can be revived. The order of the checks is the order of spending: FakeCoin
// is not touched while AnotherHeart is held, and the skull is rolled for when neither has worked.
float UnitFate::Revival() {
  if (!unit_.IsPlayer()) return 0;
  Battle_Manager_Cntr& battle = unit_.battle();
  const HeldArtifacts held = unit_.held();
  const auto use_up = [&](ArtifactCode code) {
    battle.ShowArtifactAtWork(code, unit_);
    battle.run().RemoveArtifact(code, kArtifactRedrawSeconds);
  };

  if (held(ArtifactCode::AnotherHeart)) {
    use_up(ArtifactCode::AnotherHeart);
    return 1;
  }
  const int coins = keys::DungeonCoin().Get(unit_.store());
  // The price is a minimum. With 9 coins the artifact does not work; with 37 it works and takes
  // all 37.
  if (held(ArtifactCode::FakeCoin) && unit_.Leader_YN && coins >= kFakeCoinPrice) {
    use_up(ArtifactCode::FakeCoin);
    battle.run().DungeonCoinChange(-coins);
    return 1;
  }
  // The skull is not used up, so it can be rolled for again at a later fall. A roll of exactly 50
  // still succeeds.
  if (held(ArtifactCode::UndeadSkull) && unit_.Tribe == UnitTribe::Undead &&
      RollPercent(unit_.random()) <= kUndeadSkullChance) {
    battle.ShowArtifactAtWork(ArtifactCode::UndeadSkull, unit_);
    return kUndeadSkullHpShare;
  }
  return 0;
}

void UnitFate::SlideAway() {
  unit_.look.StopBattleMotion();
  unit_.look.figure().PlayAnimation("die");
  unit_.bars.ShowTargetMark(false);
  unit_.bars.ShowCursor(false);
  // Its bars stay just long enough to run empty, or they would slide through those of the living.
  unit_.After(kBarsLingerSeconds, [this] { unit_.bars.UIOnOff(false); });
  // Ends a glide towards a slot, which would pull against the slide.
  tween::Kill(unit_);
  // facing() is 1 for the party and -1 for enemies, so a party member leaves towards x = -20 and
  // an enemy towards x = 20.
  tween::MoveX(unit_, -kSlideToX * unit_.look.facing(), kRemovalSeconds);
  // A wide window still shows the end of the slide.
  tween::OpacityTo(unit_, 0, kFadeSeconds).SetDelay(kRemovalSeconds - kFadeSeconds);
}

void UnitFate::RewardParty() {
  Battle_Manager_Cntr& battle = unit_.battle();
  const HeldArtifacts held = unit_.held();
  if (held(ArtifactCode::SoulGem)) {
    battle.run().ArtifactTwinkle(ArtifactCode::SoulGem);
    battle.EarnSoulStone();
  }
  for (const KillCounter& counter : kKillCounters) {
    // One of the two artifacts is enough, and both together still count the kill once. An enemy
    // that falls both bleeding and poisoned can count under each ailment.
    if (unit_.HasBuff(counter.status) && (held(counter.weapon_box) || held(counter.gold_pocket))) {
      battle.CountKill(counter.key(), kMaxAilmentKills);
    }
  }
  if (held(ArtifactCode::BloodBag)) battle.CountKill(keys::BloodBag_KillCount(), kMaxBloodBagKills);
  // The foes of a fallen enemy are the party. An enemy of power 3 gives 3 * 2 + 10 = 16 EXP to
  // each member, not shared out between them.
  for (Unit_Cntr* member : unit_.foes().Units()) member->vitals.GetEXP(unit_.EnemyPower * 2 + 10);
}

void UnitFate::OnPartyMemberFell() {
  // Here foes() is the enemy side, so it is an enemy Hammerer that gains, by the level of its
  // stance.
  if (Unit_Cntr* hammerer = HammererOf(unit_.foes())) {
    if (const Buff* stance = hammerer->FindBuff(SkillCode::Hammerer_BattleMotion)) {
      hammerer->vitals.RegenBehavior(stance->LV);
    }
  }
  // A class can own more than one aura, as ShieldSworder does, so the loop runs on after a match.
  for (const auto& [unit_class, aura] : kClassAuras) {
    if (unit_class != unit_.Class) continue;
    for (Unit_Cntr* member : unit_.allies().Units()) member->buffs.RemoveBuff(aura);
  }
  unit_.battle().skill_menu().Forget(unit_);
}

void UnitFate::OnEnemyFell(Unit_Cntr* killer) {
  if (Unit_Cntr* hammerer = HammererOf(unit_.foes())) {
    const Buff* stance = hammerer->FindBuff(SkillCode::Hammerer_BattleMotion);
    // Amounts lose their fraction before they are added: a stance of 1.6 and a last attack of 2.7
    // give 1 + 2 = 3.
    int points = stance ? static_cast<int>(stance->Amount) : 0;
    // Counts even without the stance. The points go to the Hammerer found above, and a fall
    // without a killer adds nothing here.
    if (killer && killer->skills.doing().Code == SkillCode::Hammerer_LastAttack) {
      points += static_cast<int>(killer->skills.doing().Amount);
    }
    if (points >= 1) hammerer->vitals.RegenBehavior(points, {.save = true});
  }
  if (unit_.held()(ArtifactCode::EatDeathRing)) {
    unit_.battle().run().ArtifactTwinkle(ArtifactCode::EatDeathRing);
    if (killer) killer->vitals.Heal(killer->Max_HP * kEatDeathHealShare, true);
  }
  if (unit_.held()(ArtifactCode::BloodJar)) {
    for (Unit_Cntr* member : unit_.foes().Units()) {
      if (member->Tribe == UnitTribe::Vampire) member->vitals.Heal(member->Max_HP * kBloodJarHealShare, true);
    }
  }
}

void UnitFate::DecideBattle() {
  if (!unit_.battle().IsFighting()) return;
  const bool side_has_fallen = unit_.allies().CheckAliveCount() == 0;
  // The leader's fall loses the battle even with others standing, while an enemy leader's fall
  // does not win it until its whole side is down.
  if (unit_.IsPlayer() && (unit_.Leader_YN || side_has_fallen)) unit_.battle().Decide(BattleResult::Loss);
  if (!unit_.IsPlayer() && side_has_fallen) unit_.battle().Decide(BattleResult::Win);
}

void UnitFate::RemoveUnit() {
  if (unit_.IsPlayer()) {
    // The slot is given up before the unit is destroyed, so that the side does not go on holding
    // it. Nothing here may use unit_ after Destroy.
    unit_.allies().Vacate(unit_);
    unit_.Destroy();
    return;
  }
  EnemyTeam_Manager_Cntr& enemies = unit_.battle().enemy_manager();
  // Comes before UnCallEnemy, since it still needs this unit's number.
  enemies.CallEnemy(unit_.UnitNo);
  enemies.UnCallEnemy(unit_);
}

}  // namespace tormalune
