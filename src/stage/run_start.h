#pragma once

#include "map/map_grid.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// The start of the Stage scene: a new run, or the saved one with the penalty for the event that was left open.
class RunStart : public StageConcern {
 public:
  using StageConcern::StageConcern;

  void StageSetting();

 private:
  void StageStatusFirstSetting(bool resumed);
  int AverageWalkCount() const;
  void BeginRun();
  void GrantHeadStart();
  void ResumeRun();
  void PayForInterruption(const std::string& run_event_code);
  void StressParty(float amount);
  MapCell SavedCell() const;
};

}  // namespace tormalune
