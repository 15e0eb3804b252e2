/*
 * Turns the manager's DoingEventCode into an object that handles the visit. MakeMapEvent looks the
 * code up in kRegistry and calls the maker in that row, or falls back to a BareEvent. Makers are
 * given only the manager, so where several codes share one maker the visit has to find out for
 * itself which code it serves.
 */
#include "events/event_registry.h"

#include <algorithm>

#include "events/map_event.h"

namespace tormalune {
namespace {

/// The screen with nothing on it, which any choice closes.
class BareEvent : public MapEvent {
 public:
  using MapEvent::MapEvent;

  // No select type gets set, so EventScreen::Show returns before it reaches the panels.
  void Fill() override {}
};

/// No cell holds this merchant. All that he can do is to show the cards of his units.
class UnitMerchant : public BareEvent {
 public:
  using BareEvent::BareEvent;

  // Buttons 1 to 4 stand for Temp_Unit[0] to Temp_Unit[3], so button 4 opens the last unit's card,
  // while 0 and 5 do nothing. Looking at a card never ends the visit.
  WayOut Inspect(int button) override {
    if (button >= 1 && button <= std::ssize(events_.Temp_Unit)) {
      stage_.unit_card.OpenUnitInfoDetail(events_.Temp_Unit[static_cast<std::size_t>(button - 1)]);
    }
    return WayOut::Stay;
  }
};

std::unique_ptr<MapEvent> MakeUnitMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<UnitMerchant>(events);
}

struct RegistryRow {
  MapEventCode code;
  MapEventMaker* make;
};

using enum MapEventCode;

// A code belongs in one row only, since the search stops at the first match. One left out still
// opens, but as the bare screen.
constexpr RegistryRow kRegistry[] = {
    {AttackMerchant_1, MakeWeaponMerchant},
    {DefenceMerchant_1, MakeWeaponMerchant},
    {KeyMerchant, MakeKeyMerchant},
    {UpgradeRockMerchant_1, MakeStoneMerchant},
    {RuneMerchant_1, MakeRuneMerchant},
    {WalkMerchant_1, MakeWalkMerchant},
    {FloorMerchant_1, MakeFloorMerchant},
    {FloorMerchant_2, MakeFloorMerchant},
    {UnitMerchant_1, MakeUnitMerchant},
    {ArtifactMerchant_1, MakeArtifactMerchant},
    {ArtifactMerchant_2, MakeArtifactMerchant},
    {ArtifactBuyer, MakeArtifactBuyer},
    {RandomArtifactBuyer, MakeRandomArtifactBuyer},
    {WanderingMerchant, MakeWanderingMerchant},
    {ArtifactRandomChange, MakeRandomChange},
    {PipeUpgrade, MakePaidUpgrade},
    {FeatherUpgrade, MakePaidUpgrade},
    {SkillReFillGemUpgrade, MakePaidUpgrade},
    {ElecGlovesUpgrade, MakePaidUpgrade},
    {BleedingRingUpgrade, MakePaidUpgrade},
    {PoisonRingUpgrade, MakePaidUpgrade},
    {ManaShieldPendantUpgrade, MakePaidUpgrade},
    {DoublePendantUpgrade, MakePaidUpgrade},
    {DragonMolarUpgrade, MakeBattleUpgrade},
    {DangerHPPotionUpgrade, MakeBattleUpgrade},
    {ExitUnderAttackUpgrade, MakeBattleUpgrade},
    {ManaThief_1, MakeThiefStep},
    {ManaThief_2, MakeThiefStep},
    {ManaThief_3, MakeThiefHoard},
    {HPThief_1, MakeThiefStep},
    {HPThief_2, MakeThiefStep},
    {HPThief_3, MakeThiefHoard},
    {EXPMoreBuff, MakeBlessing},
    {DamageMoreBuff, MakeBlessing},
    {DefenceMoreBuff, MakeBlessing},
    {STRegenMoreBuff, MakeBlessing},
    {CriticalMoreBuff, MakeBlessing},
    {Gambler_1, MakeGambler},
    {Scroll2, MakeScroll},
    {OneVsOne, MakeDuel},
    {HungryDog, MakeHungryDog},
    {HungryZombie, MakeHungryZombie},
    {UnitLevelUp, MakeLevelUp},
};

}  // namespace

std::unique_ptr<MapEvent> MakeMapEvent(Event_Manager_Cntr& events) {
  // The result is compared with the end before it is used, as an unlisted code has no row.
  const auto* row = std::ranges::find(kRegistry, events.DoingEventCode, &RegistryRow::code);
  if (row == std::end(kRegistry)) return std::make_unique<BareEvent>(events);
  return row->make(events);
}

}  // namespace tormalune
