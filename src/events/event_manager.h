#pragma once

#include <array>
#include <memory>

#include "core/unit.h"
#include "events/event_layout.h"
#include "platform/actor.h"
#include "stage/stage_ports.h"

namespace tormalune {

class EventScreen;
class MapEvent;
class Stage_Manager_Cntr;
enum class WayOut;

/// The map events of a run: which can happen, how they look on the map, and the visit to one on the event screen.
/// What each of them offers is a MapEvent. See docs/events.md.
class Event_Manager_Cntr : public Actor, public StageEventPort {
 public:
  explicit Event_Manager_Cntr(Stage_Manager_Cntr& stage);
  ~Event_Manager_Cntr() override;

  /// `None` for a power that has no events.
  MapEventCode GetEventCode(int EventPower) override;
  /// Asking about an upgrade enters its result in the artifact book, whatever the answer.
  bool CheckEventEnable(MapEventCode code) override;
  ArtifactCode GetRandomArtiCode(int ArtiGrade) override;
  void MakeMapEventObject(Node& holder, const EventDetail& event) override;
  void MakeMapBoxObject(Node& holder, const BoxDetail& box) override;

  void OpenEventScreen(MapEventCode code, int EventPower) override;
  void OfferLevelUp(Unit_Cntr& unit) override;
  /// A choice, a price button or one of the two buttons under them.
  void ClickEventButton(int ButtonNo);
  /// The picture of some goods, a skill card or a unit.
  void ClickMerchantItem(int ButtonNo);
  void CloseEventScreen();

  Stage_Manager_Cntr& stage() const { return stage_; }
  /// Built on first use.
  EventScreen& screen();

  /// The artifacts last put on offer, by slot. They outlast the visit, and no draw gives them until they are replaced.
  std::array<ArtifactCode, kGoodsSlotCount> Temp_Artifact{};
  /// The unit merchant's offers.
  std::array<Unit, 4> Temp_Unit;
  Ref<Unit_Cntr> UC_LevelUpUnit;
  /// Set while a choice is being handled; no other is taken meanwhile.
  bool EventButtonClick_YN = false;

 private:
  bool TakesTaps() const;
  void Follow(WayOut way_out);

  Stage_Manager_Cntr& stage_;
  std::unique_ptr<EventScreen> screen_;
  /// Null while the screen is closed.
  std::unique_ptr<MapEvent> visit_;
};

}  // namespace tormalune
