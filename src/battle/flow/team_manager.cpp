/*
 * Builds the party's units from the stored formation and brings fallen members back during a
 * battle. BattleUnitSetting and UnitResurrection both go through MakeUnit, which loads, dresses
 * and places one unit. The formation in the store is the list of who belongs to the party, while
 * the battle side shows who still stands in it; comparing the two finds the fallen. In both paths
 * passive skills are checked before HP is set, since HP is derived from the maximum they may
 * raise.
 */
#include "battle/flow/team_manager.h"

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/warm_up.h"
#include "battle/unit/unit_cntr.h"
#include "core/keys.h"

namespace tormalune {
namespace {

constexpr float kResurrectionHpShare = 0.2f;
constexpr float kResurrectionRelief = -10;
// These are added to kResurrectionHpShare: the book alone gives 0.5 of the maximum, the cup alone
// 0.7 and both together 1.
constexpr std::pair<ArtifactCode, float> kNecromancyHpShares[] = {{ArtifactCode::NecroBook, 0.3f},
                                                                  {ArtifactCode::NecroCup, 0.5f}};
constexpr int kRisenDragonOrder = 300;
constexpr int kRisenOrder = 100;

/// The roster numbers in the stored formation, from the leader on.
std::vector<int> FormationNumbers(const Store& store) {
  std::vector<int> numbers;
  for (int position = 1; position <= kPartySize; ++position) {
    // A position holding 0 is empty. It is skipped rather than kept as a gap, so an index in the
    // result is not a formation position.
    const int unit_no = keys::PositionUnitNo(position).Get(store);
    if (unit_no != 0 && UnitKeys(unit_no).InUse(store)) numbers.push_back(unit_no);
  }
  return numbers;
}

// At least one slot must be empty, because the search result is used without a test. The unit may
// therefore stand further forward than its stored position.
void PlaceInFirstFreeSlot(BattleSide& party, Unit_Cntr& unit) {
  const auto* slot = std::ranges::find_if(kFormationSlots, [&](FormationPosition p) { return !party.At(p); });
  party.Place(unit, *slot);
  unit.position = party.PointOf(*slot);
}

void CheckPassiveSkills(const BattleSide& party) {
  for (Unit_Cntr* unit : party.Units()) unit->buffs.CheckPassiveSkill();
}

}  // namespace

Unit_Cntr& Team_Manager_Cntr::MakeUnit(int unit_no) {
  BattleSide& party = battle_.party();
  auto& unit = party.holder().Add<Unit_Cntr>(party.UnitName(unit_no), battle_, Side::Player);
  unit.UnitNo = unit_no;
  unit.LoadInfo_UC_First();
  unit.look.figure().Dress(unit_no);
  unit.look.figure().SetSortingGroup();
  PlaceInFirstFreeSlot(party, unit);
  return unit;
}

void Team_Manager_Cntr::BattleUnitSetting() {
  Store& store = battle_.store();
  BattleSide& party = battle_.party();
  // A stored map marks a run in progress, but the retry flag overrides it: with a map stored and
  // the flag set, the party starts afresh.
  const bool resumed = !keys::StageData_MapDetail().Get(store).empty() && !keys::ReTry_YN().Get(store);
  for (const int unit_no : FormationNumbers(store)) {
    if (!resumed || UnitKeys(unit_no).HP().Get(store) > 0) PreLoadSkillEffect(MakeUnit(unit_no));
  }
  // When the stored leader has fallen, the next living member was placed in front and becomes the
  // leader here.
  party.Leader = party.At(FormationPosition::Front);
  // HP is settled after the passive skills, since one of them raises everybody's maximum.
  CheckPassiveSkills(party);
  for (Unit_Cntr* unit : party.Units()) {
    unit->HP = resumed ? UnitKeys(unit->UnitNo).HP().Get(store) : unit->Max_HP;
    if (!resumed) {
      unit->Stress = 0;
      unit->skills.SkillReFill();
      unit->SaveUnitStageStatus(StageValue::All);
    }
    unit->bars.UpdateUIFirst();
    unit->look.StandReady();
  }
  // Cleared once the fresh values are saved, so that the next load with a stored map resumes
  // instead of resetting the party again.
  if (!resumed) keys::ReTry_YN().Set(store, false);
}

Unit_Cntr* Team_Manager_Cntr::UnitResurrection() {
  const BattleSide& party = battle_.party();
  const std::vector<int> numbers = FormationNumbers(battle_.store());
  // A member is taken as fallen when no unit with its number is in the party any more, whatever HP
  // the store holds.
  const auto fallen = std::ranges::find_if(numbers, [&](int unit_no) { return !party.FindUnit(unit_no); });
  if (fallen == numbers.end()) return nullptr;

  Unit_Cntr& unit = MakeUnit(*fallen);
  unit.buffs.CheckPassiveSkill();
  unit.bars.UpdateUIFirst();
  unit.vitals.HPChange(ResurrectionHp(unit));
  unit.vitals.Stressed(kResurrectionRelief, true);
  unit.look.figure().skeleton().sorting_order = unit.Tribe == UnitTribe::Dragon ? kRisenDragonOrder : kRisenOrder;
  unit.look.StandReady();
  // Runs for the whole party, so that the others' passive skills are checked with the risen unit
  // present.
  CheckPassiveSkills(party);
  return &unit;
}

float Team_Manager_Cntr::ResurrectionHp(const Unit_Cntr& unit) {
  // Returns before the artifacts are looked at, so they do not twinkle for an Undead.
  if (unit.Tribe == UnitTribe::Undead) return unit.Max_HP;
  float share = kResurrectionHpShare;
  for (const auto& [artifact, more] : kNecromancyHpShares) {
    if (!unit.held()(artifact)) continue;
    share += more;
    battle_.run().ArtifactTwinkle(artifact);
  }
  // With a maximum of 200 and only NecroBook held, the share is 0.2 + 0.3 and the unit returns
  // with 100 HP.
  return unit.Max_HP * share;
}

}  // namespace tormalune
