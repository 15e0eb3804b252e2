#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "content/colors.h"
#include "core/keys.h"
#include "events/captions.h"
#include "events/event_manager.h"
#include "events/event_screen.h"
#include "stage/stage_manager.h"

namespace tormalune {

struct EnemySpec;

/// What becomes of the event screen after a tap. A message that the event has opened stays up either way.
enum class WayOut {
  Stay,
  Close,
  Renew,       ///< It opens afresh for the same event.
  NextReward,  ///< It closes, and the run goes on to the next level-up or to the result of an event's battle.
};

/// One visit to an event that has a screen. It lives from the screen's opening to its closing.
class MapEvent : public StageConcern {
 public:
  explicit MapEvent(Event_Manager_Cntr& events);

  virtual void Fill() = 0;
  /// A choice. A number that the event has no use for closes the screen.
  virtual WayOut Choose(int /*button*/) { return WayOut::Close; }
  /// A tap on the picture of some goods, a skill card or a unit.
  virtual WayOut Inspect(int /*button*/) { return WayOut::Stay; }

 protected:
  // Filling the screen.
  EventScreen& screen() const { return events_.screen(); }
  /// The picture that goes by the event's own code.
  std::string OwnPicture() const;
  /// The first line of most stories, which says who has turned up.
  std::string Intro(std::string_view name) const;
  /// The caption of a choice that needs no explaining.
  std::string PlainChoice(std::string_view key) const;
  /// The texts of the keys, each on a line of its own.
  std::string Texts(std::initializer_list<std::string_view> text_keys) const;
  /// Three captioned buttons at most, and no leave button.
  void LayOutChoices(std::string_view picture, EventDescType description = EventDescType::Story);
  /// The party's units to pick from.
  void LayOutParty(std::string_view picture, std::string_view leave_key);
  /// The unit behind a button of that panel; null for an empty slot or another number.
  Unit_Cntr* PickedUnit(int button) const;
  /// The artifacts under the story.
  void ShowTrade(std::initializer_list<ArtifactCode> artifacts);

  // Ways out.
  WayOut MessageAndStay(std::string_view message);
  WayOut MessageAndClose(std::string_view message);
  WayOut RefuseForCoins();
  /// A parting line, and how `name` goes away.
  WayOut Leave(std::string_view first_key, std::string_view name, std::string_view going_key = "Event_Manager_136");
  /// A draw has found no artifact, so nothing is traded.
  WayOut LeaveEmptyHanded();
  /// Sets the party against one enemy, at once.
  WayOut StartEventBattle(EnemySpec enemy);

  // Outcomes.
  int Coins() const;
  bool BagHasRoom() const;
  /// Takes the coins if there are enough.
  bool Pay(int price);
  std::string NameOf(ArtifactCode code) const;
  std::string DescriptionOf(ArtifactCode code) const;
  /// "[You obtained ...]", in green.
  std::string Obtained(std::string_view name) const;
  /// Pictures an artifact that has just entered the bag, and brings the bars up to date.
  void AnnounceArtifact(ArtifactCode code, std::string first_line, std::string_view description_color = "Legend");
  void RedrawBars();

  Event_Manager_Cntr& events_;
  const MapEventCode code_;
};

}  // namespace tormalune
