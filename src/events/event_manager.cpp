/*
 * Runs a visit to a map event from opening to closing. OpenEventScreen makes a visit for
 * DoingEventCode, lets it fill the cleared screen and shows the result. Taps come back through the
 * callbacks set in screen() and go to the visit, whose WayOut answer tells Follow whether to stay,
 * close, open the same event anew or go on to the next reward. The screen is built once and used
 * again, while the visit lasts until it is closed or replaced.
 */
#include "events/event_manager.h"

#include "battle/unit/unit_cntr.h"
#include "events/artifact_draw.h"
#include "events/event_catalogue.h"
#include "events/event_registry.h"
#include "events/map_event.h"
#include "events/map_figures.h"
#include "events/upgrade_recipes.h"
#include "platform/random.h"

namespace tormalune {
namespace {

constexpr float kMusicFadeSeconds = 1;

}  // namespace

Event_Manager_Cntr::Event_Manager_Cntr(Stage_Manager_Cntr& stage) : Actor(stage.scene()), stage_(stage) {}

Event_Manager_Cntr::~Event_Manager_Cntr() = default;

MapEventCode Event_Manager_Cntr::GetEventCode(int EventPower) {
  const std::span<const MapEventCode> codes = EventsOfPower(EventPower);
  return codes.empty() ? MapEventCode::None : random().Pick(codes);
}

bool Event_Manager_Cntr::CheckEventEnable(MapEventCode code) {
  if (const UpgradeRecipe* recipe = FindUpgradeRecipe(code)) keys::ArtifactBook(recipe->result).Set(store(), true);
  return IsEventPossible(store(), code);
}

ArtifactCode Event_Manager_Cntr::GetRandomArtiCode(int ArtiGrade) {
  return DrawNewArtifact(store(), random(), ArtiGrade, Temp_Artifact);
}

// Tries the event's own code first, then draws others of the same power until one can happen. The
// figure may therefore stand for a different code than event.EventCode, which is left as it was.
void Event_Manager_Cntr::MakeMapEventObject(Node& holder, const EventDetail& event) {
  MapEventCode code = event.EventCode;
  while (!CheckEventEnable(code)) code = GetEventCode(event.EventPower);
  AddEventFigure(holder, code);
}

void Event_Manager_Cntr::MakeMapBoxObject(Node& holder, const BoxDetail& box) { AddBoxFigure(holder, box); }

void Event_Manager_Cntr::OpenEventScreen(MapEventCode code, int /*EventPower*/) {
  // Set before MakeMapEvent, which reads it to choose the visit.
  DoingEventCode = code;
  stage_.shell.sound.MainBgmChange(IsBattleEvent(code) ? "Event_Battle" : "Event", kMusicFadeSeconds, true);
  // Clearing comes before Fill, which would otherwise add to what the last event left shown.
  screen().Clear();
  visit_ = MakeMapEvent(*this);
  visit_->Fill();
  screen().Show();
}

void Event_Manager_Cntr::OfferLevelUp(Unit_Cntr& unit) {
  // Stored first, because OpenEventScreen fills the visit before it returns.
  UC_LevelUpUnit = &unit;
  OpenEventScreen(MapEventCode::UnitLevelUp, 0);
}

void Event_Manager_Cntr::ClickEventButton(int ButtonNo) {
  if (EventButtonClick_YN || !TakesTaps()) return;
  // Covers both Choose and what Follow does with the answer. Choose has returned by the time
  // Follow runs, so closing or renewing can destroy the visit without cutting off its own method.
  EventButtonClick_YN = true;
  Follow(visit_->Choose(ButtonNo));
  EventButtonClick_YN = false;
}

void Event_Manager_Cntr::ClickMerchantItem(int ButtonNo) {
  if (TakesTaps()) Follow(visit_->Inspect(ButtonNo));
}

// The run can be given up from the options while the screen is open, and nothing may be gained after that.
bool Event_Manager_Cntr::TakesTaps() const { return visit_ && !stage_.Stage_End_YN; }

void Event_Manager_Cntr::Follow(WayOut way_out) {
  switch (way_out) {
    case WayOut::Stay: return;
    case WayOut::Close: return CloseEventScreen();
    case WayOut::Renew: return OpenEventScreen(DoingEventCode, 0);
    case WayOut::NextReward:
      CloseEventScreen();
      // The message that answers the choice is read before the next offer or result covers it.
      return stage_.shell.system.AfterMessageTap([this] { stage_.rewards.CheckBattleReward(); });
  }
}

void Event_Manager_Cntr::CloseEventScreen() {
  // A battle has its own music, and keeps the event on record so that quitting it is no escape.
  if (stage_.battle.Battle_Status != BattleStatus::ReadyBattle) {
    stage_.shell.sound.MainBgmChange("Dungeon", kMusicFadeSeconds, true);
    keys::RunEventCode().Set(store(), "");
  }
  screen().Hide();
  // Without a visit TakesTaps refuses later taps until an event is opened again.
  visit_.reset();
  DoingEventCode = MapEventCode::None;
  EventButtonClick_YN = false;
}

EventScreen& Event_Manager_Cntr::screen() {
  if (!screen_) {
    const EventScreenTaps taps{
        .choose = [this](int button) { ClickEventButton(button); },
        .inspect = [this](int button) { ClickMerchantItem(button); },
        .picture = [this](int picture) { stage_.artifact_use.ClickArtifactImgFromEventDesc(picture); },
    };
    screen_ = std::make_unique<EventScreen>(scene(), stage_.shell.sound, taps);
  }
  return *screen_;
}

}  // namespace tormalune
