#pragma once

#include <memory>

namespace tormalune {

class Event_Manager_Cntr;
class MapEvent;

/// A visit to the manager's `DoingEventCode`. A code that has no screen of its own gets the bare one.
std::unique_ptr<MapEvent> MakeMapEvent(Event_Manager_Cntr& events);

// The makers that it chooses from, each in its family's file.
using MapEventMaker = std::unique_ptr<MapEvent>(Event_Manager_Cntr&);
MapEventMaker MakeWeaponMerchant;
MapEventMaker MakeKeyMerchant, MakeStoneMerchant, MakeRuneMerchant;
MapEventMaker MakeWalkMerchant, MakeFloorMerchant;
MapEventMaker MakeArtifactMerchant, MakeArtifactBuyer, MakeRandomArtifactBuyer, MakeWanderingMerchant, MakeRandomChange;
MapEventMaker MakePaidUpgrade, MakeBattleUpgrade;
MapEventMaker MakeThiefStep, MakeThiefHoard;
MapEventMaker MakeBlessing, MakeGambler, MakeScroll;
MapEventMaker MakeDuel, MakeHungryDog, MakeHungryZombie;
MapEventMaker MakeLevelUp;

}  // namespace tormalune
