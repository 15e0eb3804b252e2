#pragma once

#include "map/cell_detail.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// What happens when the party has reached a cell. Whatever stands there is met once, and is gone afterwards.
class CellArrival : public StageConcern {
 public:
  using StageConcern::StageConcern;

  void OnComplete_Move();

 private:
  /// Each answers whether the matter is settled. An open one is not saved, so that it is met again after a restart.
  bool Meet(const MapDetailInfo& detail);
  bool MeetEnemy();
  bool MeetEvent(EventDetail event);
  bool MeetAmbush(MapEventCode code);

  void AnnounceBattle(const std::string& title);
  std::string EnemyTitle() const;
};

}  // namespace tormalune
