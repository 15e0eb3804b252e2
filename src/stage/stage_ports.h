#pragma once

#include "content/artifact_code.h"
#include "map/map_manager.h"

namespace tormalune {

class Unit_Cntr;

/// What the run asks of the map events.
class StageEventPort : public MapEventPort {
 public:
  /// Whether the event can be met now. Every power has codes that always can.
  virtual bool CheckEventEnable(MapEventCode code) = 0;
  virtual void OpenEventScreen(MapEventCode code, int EventPower) = 0;
  /// Opens the level-up choice; after the choice, `Stage_Manager_Cntr::rewards` is to be asked again.
  virtual void OfferLevelUp(Unit_Cntr& unit) = 0;
  virtual ArtifactCode GetRandomArtiCode(int ArtiGrade) = 0;

  /// The event in progress; `None` also while a box is being opened.
  MapEventCode DoingEventCode = MapEventCode::None;
  /// The coins at stake in the duel.
  int DoingEventUnit_DungeonCoin = 0;
};

/// What the run asks of the online services. It waits for none of it.
class StageOnlinePort {
 public:
  virtual ~StageOnlinePort() = default;

  /// Between two floors.
  virtual void ShowAd_Screen() = 0;
  /// Posts the ranking, in place of a post that is under way.
  virtual void SaveRanking() = 0;
  virtual void SaveToCloud_Step_2() = 0;
};

}  // namespace tormalune
