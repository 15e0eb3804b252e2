/*
 * Lets the stage reach adverts, ranking and cloud saves through StageOnlinePort alone; each call
 * is passed straight on to the manager that does the work.
 */
#pragma once

#include "online/ad_manager.h"
#include "online/online_managers.h"
#include "stage/stage_ports.h"

namespace tormalune {

/// The online services of the run's scene.
class RunServices : public StageOnlinePort {
 public:
  RunServices(Shell& shell, CloudServices& cloud);

  OnlineManagers managers;
  Ad_Manager_Cntr adverts;

  void ShowAd_Screen() override { adverts.ShowAd_Screen(); }
  void SaveRanking() override { managers.server.SaveRanking(); }
  void SaveToCloud_Step_2() override { managers.game_service.SaveToCloud_Step_2(); }
};

}  // namespace tormalune
