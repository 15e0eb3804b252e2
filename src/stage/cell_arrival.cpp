/*
 * Decides what a cell does to the party once a step onto it has ended. OnComplete_Move looks for
 * an object beside the token, hands the cell's detail to Meet, and Meet sorts it into enemy, event
 * or box. The answer travels back as one bool: true lets the floor be saved at once, false leaves
 * the save to the battle or event screen that was opened. The running event is shared through
 * DoingEventCode and its stored copy, which RunLink reports to the battle.
 */
#include "stage/cell_arrival.h"

#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "platform/tween.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr float kObjectFadeSeconds = 0.25f;
constexpr float kFadeToBattleSeconds = 1;

struct Ambush {
  ArtifactCode escape;
  std::string_view title_key;
  std::string_view escaped_key;
};
constexpr Ambush kSurpriseAttack{ArtifactCode::ExitUnderAttack1, "Stage_Manager_34", "Stage_Manager_35"};
constexpr Ambush kEnemyTeamAttack{ArtifactCode::ExitUnderAttack2, "Stage_Manager_36", "Stage_Manager_37"};

void RemoveObjectOnTile(Node& object) {
  // The object remains a child of its cell while it fades and is destroyed only when the fade
  // ends.
  tween::OpacityTo(object, 0, kObjectFadeSeconds).OnComplete([&object] { object.Destroy(); });
}

/// The screen events that leave it to their outcome to save the floor.
bool IsChallenge(MapEventCode code) {
  return code == MapEventCode::OneVsOne || code == MapEventCode::HungryDog || code == MapEventCode::HungryZombie;
}

}  // namespace

void CellArrival::OnComplete_Move() {
  const MapCell cell = stage_.Doll_Position;
  const Node& holder = stage_.map.CellHolder(cell);
  // The token has already been settled into this cell, so an empty cell counts 1 child and an
  // occupied one 2, with the object as child 0.
  const bool holds_more_than_the_token = holder.ChildCount() == 2;

  if (holds_more_than_the_token) {
    RemoveObjectOnTile(holder.Child(0));
    // A battle is set up from the cell's detail, so that is emptied only afterwards.
    const bool settled = Meet(stage_.map.MapDetail[cell]);
    stage_.map.MapDetail[cell] = {};
    if (settled) stage_.saves.SaveMapAndPosition();
    // Whatever was met ends the walk here, even if the tapped tile lies further on.
    return stage_.walk.InitDollMove();
  }

  // An empty cell changes nothing on the floor, so the position is enough to save, and the walk
  // goes on unless this is the exit.
  stage_.saves.SaveStageData(StageData::DollPosition);
  if (cell == kExitCell) {
    stage_.walk.InitDollMove();
    stage_.passage.OfferNextFloor();
  }
}

// A box counts as settled even when the party lacks its key, so it is gone afterwards all the
// same.
bool CellArrival::Meet(const MapDetailInfo& detail) {
  if (std::holds_alternative<EnemyDetail>(detail)) return MeetEnemy();
  if (const auto* event = std::get_if<EventDetail>(&detail)) return MeetEvent(*event);
  if (const auto* box = std::get_if<BoxDetail>(&detail)) stage_.boxes.Meet(*box);
  return true;
}

bool CellArrival::MeetEnemy() {
  // The scroll replaces the battle: its use flag is cleared, its name floats up, and the cell
  // counts as settled.
  if (Common::CheckArtifactUse(store(), ArtifactCode::PassScroll)) {
    keys::ArtifactUse(ArtifactCode::PassScroll).Set(store(), false);
    stage_.doll.ArtifactDamageValue(ArtifactCode::PassScroll);
    return true;
  }
  AnnounceBattle(EnemyTitle());
  return false;
}

std::string CellArrival::EnemyTitle() const {
  if (stage_.Doll_Position != kExitCell) return getText("Stage_Manager_11");
  return IsGreatBossFloor(Floor()) ? Common::TextColorTag(getText("Stage_Manager_48"), "Red")
                                   : getText("Stage_Manager_49");
}

bool CellArrival::MeetEvent(EventDetail event) {
  StageEventPort& events = stage_.events();
  // A code that is not enabled is replaced by drawing again with the event's own power until an
  // enabled one comes up.
  MapEventCode code = event.EventCode;
  while (!events.CheckEventEnable(code)) code = events.GetEventCode(event.EventPower);
  events.DoingEventCode = code;
  keys::RunEventCode().Set(store(), ToString(code));

  if (IsAmbush(code)) return MeetAmbush(code);
  if (OpensEventScreen(code)) {
    if (code == MapEventCode::Scroll2) PlaySound("Scroll");
    events.OpenEventScreen(code, event.EventPower);
  } else {
    stage_.spot_events.Resolve(code);
  }
  return !IsChallenge(code);
}

bool CellArrival::MeetAmbush(MapEventCode code) {
  const Ambush& ambush = code == MapEventCode::SurpriseAttack ? kSurpriseAttack : kEnemyTeamAttack;
  const std::string title = Common::TextColorTag(getText(ambush.title_key), "Red");
  if (!Holds(ambush.escape)) {
    stage_.EventBattleCode = code;
    AnnounceBattle(title);
    return false;
  }
  stage_.bars.ArtifactTwinkle(ambush.escape);
  stage_.artifacts.ArtifactCountMinus(ambush.escape);
  system().OpenSystemTitleMessage(title, getText(ambush.escaped_key));
  // The ambush ends without a battle, so its code must not linger: Encounter would report it along
  // with the next enemy met.
  stage_.events().DoingEventCode = MapEventCode::None;
  keys::RunEventCode().Set(store(), "");
  return true;
}

void CellArrival::AnnounceBattle(const std::string& title) {
  // From here on PartyWalk refuses taps, since it takes them only under BattleStatus::None.
  stage_.battle.Battle_Status = BattleStatus::ReadyBattle;
  system().SetAfterMessageClose(FadeKind::Black, kFadeToBattleSeconds, AfterCloseCall::GoBattle);
  system().OpenSystemTitleMessage(title, getText("Stage_Manager_12"));
  stage_.battle.BattleSetting(true);
}

}  // namespace tormalune
