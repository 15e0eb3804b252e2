/*
 * Runs a battle's one-second timer and everything that hangs on it. Each tick moves the time on,
 * tries the two bombs, and then either redraws the countdown or, once the total is reached, puts
 * stress on both sides. Begin does not reset the time or the flags; that is left to End, which
 * therefore has to run between two battles.
 */
#include "battle/flow/battle_clock.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/camera_cntr.h"
#include "content/lang_manager.h"
#include "core/keys.h"
#include "effects/ani_manager.h"
#include "shell/behaviours.h"
#include "shell/sound_manager.h"
#include "shell/ui/kit.h"

namespace tormalune {

/// An artifact that strikes all enemies once in a battle.
struct BombRule {
  ArtifactCode artifact;
  /// It goes off when the clock is past this many seconds, or past the shorter fuse of a bomb timer.
  float fuse;
  float short_fuse;
  float max_hp_share;
  float stun_seconds;
  /// Whether the party's bomb additives put ailments on the front enemy.
  bool takes_additives;
};

namespace {

constexpr std::string_view kTimer = "BattleTimeUpdate";
constexpr float kBlinkBelowSeconds = 10;
constexpr int kFirstHarshFloor = 11;
constexpr float kStressPerSecond = 1;
constexpr float kHarshStressPerSecond = 3;
constexpr float kWaterPowderStunSeconds = 1;

// An enemy with 200 Max_HP takes 60 damage from this one and 30 from the next.
constexpr BombRule kTimeBomb{ArtifactCode::TimeBomb, 5, 2, 0.3f, 2, true};
constexpr BombRule kBomb{ArtifactCode::Bomb, 9, 4, 0.15f, 1, false};

constexpr std::pair<std::string_view, float StatusAmounts::*> kBombAdditives[] = {
    {"BombAdd_Freezing", &StatusAmounts::Freezing},
    {"BombAdd_Elec", &StatusAmounts::Elec},
    {"BombAdd_Fire", &StatusAmounts::Fire},
    {"BombAdd_Poison", &StatusAmounts::Poison},
    {"BombAdd_Bleeding", &StatusAmounts::Bleeding}};

// Every enemy in a slot takes a share of its own maximum, so the blast scales with the target.
// `stun_seconds` already includes the powder's extra second, and it also serves as the amount of
// each ailment that an additive puts on the front enemy.
void Explode(Battle_Manager_Cntr& battle, const BombRule& bomb, float stun_seconds) {
  for (Unit_Cntr* enemy : battle.enemies().Units()) {
    HitRecord hit{.damage = {enemy->Max_HP * bomb.max_hp_share}, .amounts = {.Stun = stun_seconds}};
    if (bomb.takes_additives && enemy->Position == FormationPosition::Front) {
      for (const auto& [additive, ailment] : kBombAdditives) {
        if (enemy->held().Unlisted(additive)) hit.amounts.*ailment = stun_seconds;
      }
    }
    enemy->combat.Hurt(hit);
  }
  const Vec2 centre = battle.enemies().PointOf(FormationPosition::Middle);
  battle.effects().CallAni({.name = "Ani_Blast", .position = centre, .scale = {4.5f, 4.5f}});
  battle.PlaySound("Weapon_Bomb");
  battle.PlaySound("EarthQuake");
  battle.camera().CameraAction(CameraActionType::GreatSword);
}

}  // namespace

BattleClock::BattleClock(Battle_Manager_Cntr& battle)
    : Actor(battle.scene()),
      battle_(battle),
      view_(ClockLayout::Build(ui::AddCanvas(scene(), "Canvas_BattleTime", ui::Layer::Base, -1))) {}

void BattleClock::Begin() {
  view_.ShowCountdown();
  view_.root.Show();
  // Shows the full time before the first tick takes a second off, and ends any blinking left from
  // the last countdown.
  ShowSecondsLeft();
  Every(kTimer, 1, 1, [this] { BattleTimeUpdate(); });
}

void BattleClock::End() {
  Stop(kTimer);
  view_.root.Hide();
  BattleTime = 0;
  // Without this the bombs would stay spent, and sudden death would not be announced in the next
  // battle.
  BattleTimeOver_YN = TimeBomb_YN = Bomb_YN = false;
}

void BattleClock::BattleTimeUpdate() {
  // Stops at the total, so from then on every tick passes the check below and adds stress until
  // End stops the timer.
  BattleTime = std::min(BattleTime + 1, BattleTotalTime);
  CheckBomb(kTimeBomb, TimeBomb_YN);
  CheckBomb(kBomb, Bomb_YN);
  if (BattleTime < BattleTotalTime) return ShowSecondsLeft();

  if (!BattleTimeOver_YN) BeginSuddenDeath();
  // Floor 10 still gives 1 stress a second; floor 11 gives 3.
  const bool harsh = keys::Dungeon_Floor().Get(store()) >= kFirstHarshFloor;
  for (const Side side : {Side::Player, Side::Enemy}) {
    for (Unit_Cntr* unit : battle_.side(side).Units()) {
      unit->vitals.Stressed(harsh ? kHarshStressPerSecond : kStressPerSecond, false);
    }
  }
}

// `gone_off` is the caller's own flag for this bomb, set here so that it strikes once until End
// clears it.
void BattleClock::CheckBomb(const BombRule& bomb, bool& gone_off) {
  const HeldArtifacts held(store());
  if (gone_off || !held(bomb.artifact)) return;
  // The time must be past the fuse, not equal to it: with whole seconds, a fuse of 5 goes off on
  // the sixth tick, and the short fuse of 2 on the third.
  if (BattleTime <= (held(ArtifactCode::BombTimer) ? bomb.short_fuse : bomb.fuse)) return;
  gone_off = true;
  for (const ArtifactCode artifact : {bomb.artifact, ArtifactCode::BombTimer, ArtifactCode::WaterPowder}) {
    if (held(artifact)) battle_.run().ArtifactTwinkle(artifact);
  }
  // The time bomb stuns for 2 seconds, or 3 with the powder.
  Explode(battle_, bomb, bomb.stun_seconds + (held(ArtifactCode::WaterPowder) ? kWaterPowderStunSeconds : 0));
}

void BattleClock::ShowSecondsLeft() {
  const float left = BattleTotalTime - BattleTime;
  view_.value.SetText(Common::ChangeToStringNumber(RoundToNearest(left), 2));
  // With a total of 25 the blinking starts at second 16, when 9 are left; at exactly 10 it is
  // still off.
  SetTwinkle(view_.value, left < kBlinkBelowSeconds);
}

// Runs once a battle, guarded by the flag. The text it sets stays, because the countdown is no
// longer redrawn once the time is up.
void BattleClock::BeginSuddenDeath() {
  BattleTimeOver_YN = true;
  view_.ShowSuddenDeath();
  view_.value.SetText(Lang_Manager_Cntr(services().translations).getText("Battle_Manager_16"));
  battle_.sound().MainBgmChange("Battle_Boss", 1, true);
}

}  // namespace tormalune
