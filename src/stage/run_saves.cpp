/*
 * Moves the running stage's state into the store and back, one kind of data at a time or all
 * together. Each write replaces the whole text for its kind, built by the save_strings functions.
 * Restoring is split: the floor and the buffs are read here, while RunStart reads the cell.
 */
#include "stage/run_saves.h"

#include "battle/unit/unit_cntr.h"
#include "core/keys.h"
#include "stage/save_strings.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr float kSaveDelay = 0.1f;

}  // namespace

void RunSaves::SaveStageData(StageData Type) {
  if (stage_.Stage_End_YN) return;
  const auto wanted = [Type](StageData data) { return Type == data || Type == StageData::All; };
  if (wanted(StageData::MapDetail)) keys::StageData_MapDetail().Set(store(), FloorDetailsText(stage_.map.MapDetail));
  if (wanted(StageData::DollPosition)) {
    keys::StageData_DollPosition().Set(store(), DollPositionText(stage_.Doll_Position));
    // A step is paid for when the cell it reached is saved.
    keys::WalkCount().Set(store(), stage_.Walk_Count);
  }
  if (wanted(StageData::UnitBuff)) keys::StageData_UnitBuff().Set(store(), UnitBuffText());
}

Routine RunSaves::IE_SaveStageData(StageData Type) {
  // The run may end during this wait. SaveStageData tests Stage_End_YN afterwards, so a late save
  // does not write the floor back.
  co_await Wait(kSaveDelay);
  SaveStageData(Type);
}

void RunSaves::SaveMapAndPosition() {
  SaveStageData(StageData::MapDetail);
  SaveStageData(StageData::DollPosition);
}

std::string RunSaves::UnitBuffText() const {
  std::vector<SavedStageBuff> saved;
  // The save after a duel comes while two of the party are still set aside.
  for (const Unit_Cntr* unit : stage_.battle.WholeParty()) {
    for (const StageBuffTime& buff : unit->buffs.StageBuffs()) {
      saved.push_back({unit->UnitNo, std::string(buff.code.text()), buff.duration, buff.fill});
    }
  }
  return StageBuffsText(saved);
}

void RunSaves::LoadStageData() {
  stage_.map.RestoreMapDetail(ParseFloorDetails(keys::StageData_MapDetail().Get(store())));
}

void RunSaves::CheckStageBuff() {
  for (const SavedStageBuff& buff : ParseStageBuffs(keys::StageData_UnitBuff().Get(store()))) {
    // The party must be set up before this runs. Buffs of a unit that is no longer found in it are
    // dropped.
    if (Unit_Cntr* unit = stage_.battle.party().FindUnit(buff.UnitNo)) {
      unit->buffs.RestoreStageBuff({BuffCode::Parse(buff.Code), buff.Duration, buff.Fill});
    }
  }
}

}  // namespace tormalune
