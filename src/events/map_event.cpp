/*
 * Gives the events their shared tools: laying out the screen, ending a visit with a message,
 * starting a fight, and handling coins and artifacts. An event fills its screen once, then answers
 * taps with a WayOut, which the helpers here return so that a choice can end in a single call.
 * Coins and flags live in the store, and the bars are redrawn after changes to show them.
 */
#include "events/map_event.h"

#include "battle/flow/enemy_team_manager.h"
#include "core/artifact_checks.h"

namespace tormalune {

// The code is copied, so the event keeps its identity even if DoingEventCode changes later.
// Derived classes pick their terms from code_ in member initialisers, which works because the base
// is built first.
MapEvent::MapEvent(Event_Manager_Cntr& events)
    : StageConcern(events.stage()), events_(events), code_(events.DoingEventCode) {}

std::string MapEvent::OwnPicture() const { return EventPicturePath(ToString(code_)); }

std::string MapEvent::Intro(std::string_view name) const { return lang().Format("Event_Manager_8", name); }

std::string MapEvent::PlainChoice(std::string_view key) const { return Bracketed(getText(key)); }

std::string MapEvent::Texts(std::initializer_list<std::string_view> text_keys) const {
  std::string lines;
  for (const std::string_view key : text_keys) {
    // Skipping empty keys lets callers pass fixed sets of three with fewer in use.
    if (!key.empty()) lines = JoinLines({lines, getText(key)});
  }
  return lines;
}

void MapEvent::LayOutChoices(std::string_view picture, EventDescType description) {
  screen().EventSelectTypeSetting(EventSelectType::ThreeChoices, description);
  screen().SetPortrait(picture);
}

void MapEvent::LayOutParty(std::string_view picture, std::string_view leave_key) {
  screen().EventSelectTypeSetting(EventSelectType::Units, EventDescType::Story, getText(leave_key));
  screen().SetPortrait(picture);
  for (int button = 1; button <= kPartySize; ++button) {
    // An empty formation slot gives null and its button is left unfilled.
    if (const Unit_Cntr* unit = PickedUnit(button)) screen().ShowUnit(button, *unit);
  }
}

Unit_Cntr* MapEvent::PickedUnit(int button) const {
  if (button < 1 || button > kPartySize) return nullptr;
  // Buttons follow the order of kFormationSlots: button 1 reads entry 0 of it.
  return stage_.battle.party().At(kFormationSlots[static_cast<std::size_t>(button - 1)]);
}

void MapEvent::ShowTrade(std::initializer_list<ArtifactCode> artifacts) {
  // Overwrites only as many entries as there are artifacts, so a trade of two leaves the third
  // entry as it was. The list must not be longer than the array.
  std::ranges::copy(artifacts, stage_.Desc_Artifact_Code.begin());
  screen().SetPictures(artifacts);
}

WayOut MapEvent::MessageAndStay(std::string_view message) {
  system().OpenSystemMessage(message);
  return WayOut::Stay;
}

WayOut MapEvent::MessageAndClose(std::string_view message) {
  system().OpenSystemMessage(message);
  return WayOut::Close;
}

WayOut MapEvent::RefuseForCoins() { return MessageAndStay(getText("Stage_Manager_54")); }

WayOut MapEvent::Leave(std::string_view first_key, std::string_view name, std::string_view going_key) {
  return MessageAndClose(JoinLines({getText(first_key), lang().Format(going_key, name)}));
}

WayOut MapEvent::LeaveEmptyHanded() { return MessageAndClose(getText("Event_NothingToOffer")); }

WayOut MapEvent::StartEventBattle(EnemySpec enemy) {
  Battle_Manager_Cntr& battle = stage_.battle;
  // The spec is taken by value, so callers need not set this and their own copy is unaffected.
  enemy.Leader_YN = true;
  battle.enemy_manager().MakeBattlEnemy(enemy);
  battle.Battle_Status = BattleStatus::ReadyBattle;
  // The code is kept both on the stage and in the store. It is set, like the enemy and the status,
  // before the battle is set up and shown.
  stage_.EventBattleCode = code_;
  keys::RunEventCode().Set(store(), ToString(code_));
  battle.BattleSetting(false);
  stage_.views.GoBattle();
  return WayOut::Close;
}

// Read from the store at each call, so the answer is right even after a payment in the same visit.
int MapEvent::Coins() const { return keys::DungeonCoin().Get(store()); }

bool MapEvent::BagHasRoom() const { return Common::CheckMaxArtiCount(store()); }

bool MapEvent::Pay(int price) {
  if (Coins() < price) return false;
  // A price of 0 succeeds without a sound or a redraw. With 2 coins and a price of 3, the function
  // has already returned false and changed nothing.
  if (price > 0) {
    stage_.bars.DungeonCoinChange(-price);
    stage_.bars.UpdateStageStatus();
    PlaySound("Coin");
  }
  return true;
}

std::string MapEvent::NameOf(ArtifactCode code) const { return ArtifactName(lang(), code); }

std::string MapEvent::DescriptionOf(ArtifactCode code) const {
  return Common::GetArtifactInfoByCode(store(), lang(), code).Desc;
}

std::string MapEvent::Obtained(std::string_view name) const {
  return GainText(lang().Format("Event_Manager_152", name));
}

// Call it once the bag holds the artifact, because it ends by redrawing the bars. It does not add
// the artifact itself.
void MapEvent::AnnounceArtifact(ArtifactCode code, std::string first_line, std::string_view description_color) {
  const std::string description = Common::TextColorTag(DescriptionOf(code), Common::GetColorCode(description_color));
  system().OpenSystemImgMessage({.title = getText("System_Manager_7"),
                                 .message = JoinLines({std::move(first_line), Obtained(NameOf(code)), description}),
                                 .sprite = ArtifactIconPath(code)});
  RedrawBars();
}

void MapEvent::RedrawBars() {
  stage_.bars.UpdateStageStatus();
  stage_.bars.UpdateArtifactStatus();
}

}  // namespace tormalune
