/*
 * Leads a battle from preparation to settlement and owns the two sides and the view's helpers. The
 * usual path is BattleSetting, BattleStart, a repeated BattleUpdate, then Decide, which schedules
 * BattleEnd. BattleEnd stops the timers, stores what was earned and hands over to one of the
 * settling functions. Abandon leaves that path early and settles nothing. Start has to come first,
 * since the run port is a null pointer until then.
 */
#include "battle/flow/battle_manager.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battle_artifacts.h"
#include "battle/flow/battle_clock.h"
#include "battle/flow/battle_outcome.h"
#include "battle/flow/enemy_team_manager.h"
#include "battle/flow/team_manager.h"
#include "battle/flow/warm_up.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/battle_backdrop.h"
#include "battle/view/buff_icon.h"
#include "battle/view/camera_cntr.h"
#include "battle/view/skill_menu.h"
#include "core/keys.h"
#include "core/rules.h"
#include "platform/scene.h"
#include "shell/sound_manager.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

constexpr std::string_view kTick = "BattleUpdate";
constexpr std::string_view kEnd = "BattleEnd";
constexpr float kEndDelaySeconds = 0.5f;
constexpr float kSaveDelaySeconds = 0.5f;
/// A battle opens with the view on its enemies.
constexpr float kOpeningViewX = 20;
constexpr Vec2 kEffectAnchor{0, -100};

}  // namespace

// The helpers are built while the manager's own constructor is still running, and `helpers_` is
// null until the last of them is done. Their constructors may keep the battle reference, but must
// not call accessors such as camera() or skill_menu(), nor run().
struct Battle_Manager_Cntr::Helpers {
  explicit Helpers(Battle_Manager_Cntr& battle)
      : backdrop(battle.scene()),
        camera(battle.scene()),
        damage_values(battle.scene()),
        buff_icons(battle.scene()),
        team_manager(battle),
        enemy_manager(battle),
        battle_clock(battle),
        skill_menu(battle) {}

  BattleBackdrop backdrop;
  Camera_Cntr camera;
  DamageValue_Manager_Cntr damage_values;
  BuffIcon_Manager_Cntr buff_icons;
  Team_Manager_Cntr team_manager;
  EnemyTeam_Manager_Cntr enemy_manager;
  BattleClock battle_clock;
  SkillMenu skill_menu;
};

Battle_Manager_Cntr::Battle_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, Sound_Manager_Cntr& sound,
                                         Ani_Manager_Cntr& effects)
    : Actor(scene),
      system_(system),
      sound_(sound),
      effects_(effects),
      effect_anchor_(scene.world().Add("Effect")),
      world_points_(scene.world().Add("WorldPoint")),
      party_(Side::Player, world_points_),
      enemies_(Side::Enemy, world_points_),
      helpers_(std::make_unique<Helpers>(*this)) {
  effect_anchor_.position = kEffectAnchor;
}

// Defined here because destroying the unique_ptr needs the complete Helpers type, which the header
// only declares.
Battle_Manager_Cntr::~Battle_Manager_Cntr() = default;

Team_Manager_Cntr& Battle_Manager_Cntr::team_manager() const { return helpers_->team_manager; }
EnemyTeam_Manager_Cntr& Battle_Manager_Cntr::enemy_manager() const { return helpers_->enemy_manager; }
BattleClock& Battle_Manager_Cntr::battle_clock() const { return helpers_->battle_clock; }
SkillMenu& Battle_Manager_Cntr::skill_menu() const { return helpers_->skill_menu; }
Camera_Cntr& Battle_Manager_Cntr::camera() const { return helpers_->camera; }
DamageValue_Manager_Cntr& Battle_Manager_Cntr::damage_values() const { return helpers_->damage_values; }
BuffIcon_Manager_Cntr& Battle_Manager_Cntr::buff_icons() const { return helpers_->buff_icons; }

void Battle_Manager_Cntr::Start(BattleRunPort& run) {
  // Only the address is kept, so the run has to outlive its use by the battle.
  run_ = &run;
  // Refusing the retry that SettleFallenLeader offers leads from here to the end of the run.
  system_.OnRetryRefused([this] { LeaderDie(); });
  PreLoadStatusEffects(*this);
}

void Battle_Manager_Cntr::BattleSetting(bool EnemySettingAuto_YN) {
  party_.TeamClassCheck();
  if (EnemySettingAuto_YN) enemy_manager().MakeEnemyTeam(run().Encounter());
  // Counted only after the enemies are made. Enemies in slots and reserves both count: two of
  // power 6 on the field and one of 4 in reserve give 16. The sum is not lowered here as enemies
  // die, so the rewards can still use it after the battle.
  ToTal_Enemy_Power = 0;
  for (const Unit_Cntr* enemy : enemies_.Units()) ToTal_Enemy_Power += enemy->EnemyPower;
  for (const Ref<Unit_Cntr>& reserve : enemies_.EnemyList) ToTal_Enemy_Power += reserve->EnemyPower;
  camera().TargetMove(kOpeningViewX, 0);
  enemies_.TeamClassCheck();
}

void Battle_Manager_Cntr::UncoverBattle() {
  helpers_->backdrop.Shuffle();
  camera().CameraAction(CameraActionType::BeforeBattle);
}

void Battle_Manager_Cntr::BattleStart() {
  // Also keeps a second call from applying the start artifacts twice.
  if (Battle_Status != BattleStatus::ReadyBattle) return;
  Battle_Status = BattleStatus::Battle;
  // From here on, soul stones and kill counts are held back until StoreKillGains.
  holds_kill_gains_ = true;
  EnemyTeamAttackUnit = nullptr;
  run().CheckArtifact();
  ApplyBattleStartArtifacts(*this);
  for (Unit_Cntr* unit : party_.Units()) unit->skills.ResetNeedBehavior();
  skill_menu().SkillMenuUpdate();
  // Updates once at once, so that units and skill menu do not wait for the first tick.
  BattleUpdate();
  Every(kTick, kBattleTickSeconds, kBattleTickSeconds, [this] { BattleUpdate(); });
  battle_clock().Begin();
}

// Serves the timer, and is also called directly at the start and on both sides of the settlement.
// The dead keep their slots but do not regenerate.
void Battle_Manager_Cntr::BattleUpdate() {
  for (const BattleSide* side : {&party_, &enemies_}) {
    for (Unit_Cntr* unit : side->Units()) {
      if (!unit->Die_Status) unit->StRegen();
    }
  }
  skill_menu().SkillCoolUpdate();
}

void Battle_Manager_Cntr::Decide(BattleResult result) {
  // Cleared before the delay, so IsFighting() is already false in the half second before
  // BattleEnd.
  Battle_Status = BattleStatus::None;
  // Stored now, or leaving the game before the offer opens would resume the run without its leader.
  if (HasLeaderFallen()) keys::RunEventCode().Set(store(), std::string(kRetryCode));
  After(kEnd, kEndDelaySeconds, [this, result] { BattleEnd(result); });
}

// An empty leader reference counts as fallen, and is tested first so that it is never followed.
bool Battle_Manager_Cntr::HasLeaderFallen() const { return !party_.Leader || party_.Leader->Die_Status; }

// Shared by BattleEnd and Abandon. It leaves the pending end alone, which Abandon cancels by
// itself.
void Battle_Manager_Cntr::StopBattle() {
  Stop(kTick);
  battle_clock().End();
  skill_menu().SlideOut();
  TargetMarkOff();
  // A remark of the fight would go on typing behind the window that settles it.
  for (const BattleSide* side : {&party_, &enemies_}) {
    for (Unit_Cntr* unit : side->Units()) unit->look.Say_End();
  }
}

void Battle_Manager_Cntr::BattleEnd(BattleResult result) {
  BattleUpdate();
  StopBattle();
  // Clears the retry code that Decide may have stored. SettleFallenLeader stores it again if it
  // does make an offer.
  keys::RunEventCode().Set(store(), "");
  ResetSkillCoolTime();
  StoreKillGains();
  for (Unit_Cntr* unit : party_.Units()) {
    for (const StageValue value : {StageValue::HP, StageValue::Stress, StageValue::Behavior, StageValue::EXP}) {
      unit->SaveUnitStageStatus(value);
    }
  }

  // The leader's fate comes before the result: even a won battle goes to the retry offer when the
  // leader fell in it.
  if (HasLeaderFallen()) {
    SettleFallenLeader(*this);
  } else {
    result == BattleResult::Win ? SettleVictory(*this) : SettleLostDuel(*this);
    // Saved in the step of the spoils too: a game closed before the later save would meet the beaten enemy again.
    run().SaveStageDataAll();
    After(kSaveDelaySeconds, [this] { run().SaveStageDataAll(); });
  }
  BattleUpdate();
}

void Battle_Manager_Cntr::Abandon() {
  Battle_Status = BattleStatus::None;
  // Without this, an end already scheduled by Decide would still settle the battle half a second
  // later.
  Stop(kEnd);
  StopBattle();
  StoreKillGains();
}

void Battle_Manager_Cntr::EarnSoulStone() {
  ++held_soul_stones_;
  // Outside a battle nothing is held back, so the stone is stored at once.
  if (!holds_kill_gains_) StoreKillGains();
}

void Battle_Manager_Cntr::CountKill(const IntKey& key, int limit) {
  auto held = std::ranges::find(held_kills_, key.name(), [](const auto& entry) { return entry.first.name(); });
  if (held == held_kills_.end()) held = held_kills_.emplace(held_kills_.end(), key, 0);
  // Stored and held kills count together against the limit. With a limit of 10, 8 stored and 1
  // held, this kill makes 2 held; the next finds 8 + 2 = 10 and adds nothing.
  if (key.Get(store()) + held->second < limit) ++held->second;
  if (!holds_kill_gains_) StoreKillGains();
}

void Battle_Manager_Cntr::StoreKillGains() {
  // Kills that come after this go straight to the store. The exchanges below empty what was held,
  // so a second call adds nothing twice.
  holds_kill_gains_ = false;
  if (held_soul_stones_ > 0) Common::SoulStoneChange(store(), std::exchange(held_soul_stones_, 0));
  for (const auto& [key, kills] : std::exchange(held_kills_, {})) key.Add(store(), kills);
}

void Battle_Manager_Cntr::LeaderDie() { SettleEndOfRun(*this); }

void Battle_Manager_Cntr::SetAsideTempUnits() {
  for (const FormationPosition slot : {FormationPosition::Middle, FormationPosition::Back}) {
    Unit_Cntr* unit = party_.At(slot);
    if (!unit) continue;
    // Vacate empties the slot but leaves the unit's Position as it was, which RestoreTempUnit
    // needs to put it back.
    party_.Vacate(*unit);
    unit->Hide();
    set_aside_.push_back(unit);
    skill_menu().Forget(*unit);
  }
}

void Battle_Manager_Cntr::RestoreTempUnit() {
  using enum FormationPosition;
  // Units return in the order they left, middle before back, so the middle one can step up before
  // the back one looks for room. The exchange empties the list, so a repeated call places nobody
  // twice.
  for (const Ref<Unit_Cntr>& unit : std::exchange(set_aside_, {})) {
    party_.Place(*unit, unit->Position);
    unit->Show();
    // The two checks follow on each other, so that a back unit can step to the middle and from
    // there to the front when both are free.
    if (unit->Position == Back && !party_.At(Middle)) unit->Move(MoveDirection::Front);
    if (unit->Position == Middle && !party_.At(Front)) unit->Move(MoveDirection::Front);
  }
  enemy_manager().UnCallAllEnemies();
}

std::vector<Unit_Cntr*> Battle_Manager_Cntr::WholeParty() const {
  std::vector<Unit_Cntr*> units = party_.Units();
  for (const Ref<Unit_Cntr>& unit : set_aside_) units.push_back(unit.get());
  return units;
}

void Battle_Manager_Cntr::ResetSkillCoolTime() {
  for (Unit_Cntr* unit : party_.Units()) {
    for (SkillSlot& slot : unit->skills.slots) slot.FillAmount = 1;
  }
}

void Battle_Manager_Cntr::CheckPositionBuff() { ApplyFormationRings(*this); }

void Battle_Manager_Cntr::TargetMarkOnOff(Side marked_side, bool on, std::optional<FormationPosition> except) {
  skill_menu().ShowAiming(on);
  for (Unit_Cntr* unit : side(marked_side).Units()) {
    // An empty `except` equals no position, so then no unit is left out. A dead unit has its mark
    // hidden even when marks are turned on.
    if (unit->Position != except) unit->bars.ShowTargetMark(on && !unit->Die_Status);
  }
}

void Battle_Manager_Cntr::TargetMarkOff() {
  TargetMarkOnOff(Side::Player, false);
  TargetMarkOnOff(Side::Enemy, false);
  // An artifact still aimed, with no mark to tap, would swallow every tap on a unit.
  if (run().IsArtifactAimed()) run().CancelAimedArtifact();
}

void Battle_Manager_Cntr::InitEnemyAction(const Unit_Cntr& enemy) {
  // Compared by identity, so a call for another enemy does not free the turn of the one still
  // acting.
  if (EnemyTeamAttackUnit.get() == &enemy) EnemyTeamAttackUnit = nullptr;
}

void Battle_Manager_Cntr::ShowArtifactAtWork(ArtifactCode code, Unit_Cntr& unit) {
  unit.bars.ArtifactDamageValue(code);
  run().ArtifactTwinkle(code);
}

void Battle_Manager_Cntr::PlaySound(std::string_view clip) { sound_.CallClipByName(clip); }

}  // namespace tormalune
