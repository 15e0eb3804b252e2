#include <benchmark/benchmark.h>

#include "content/artifacts.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/keys.h"
#include "core/unit.h"
#include "platform/random.h"

namespace tormalune {
namespace {

/// The worst case: ten legends with all their runes, every cosmetic and every artifact. The aim is under 0.2 ms.
void LoadFullyEquippedUnit(benchmark::State& state) {
  Store store;
  Random random;
  Item_Manager_Cntr items(store, random);
  Unit unit = Unit::Newcomer(1, {UnitTribe::Undead, UnitClass::Sworder}, kMaxUnitGrade, "Benchmark");
  unit.Save(store);

  int slot = 0;
  for (const WeaponType type : Common::GetUnitWeaponTypeList(unit.Class)) {
    Weapon weapon = items.WeaponOptionSettingByData({type, 100}, kMaxItemGrade);
    weapon.Slot = WeaponSlot::Worn(unit.UnitNo, ++slot);
    weapon.Rune_Grade.fill(kMaxItemGrade);
    weapon.SaveWeapon(store);
  }
  for (const CosmeticKind kind : AllOf<CosmeticKind>()) {
    for (int no = 1; no <= CosmeticMaxNo(kind, unit.SkinType); ++no) {
      keys::CosmeticOwned(kind, unit.SkinType, no).Set(store, true);
    }
  }
  for (const ArtifactCode code : arti_All_List) keys::ArtifactHeld(code).Set(store, true);

  for ([[maybe_unused]] auto _ : state) {
    unit.LoadInfo(store);
    benchmark::DoNotOptimize(unit.Damage);
  }
}
BENCHMARK(LoadFullyEquippedUnit)->Unit(benchmark::kMicrosecond);

/// Every scene starts so: a full roster and a queue of 50 recruits, each of them checked for damaged fields.
void RepairFullRoster(benchmark::State& state) {
  Store store;
  for (int no = 1; no <= Data_Manager_Cntr::Max_UnitCount; ++no) {
    Unit::Newcomer(no, {UnitTribe::Human, UnitClass::Archer}, kMaxUnitGrade, "Benchmark").Save(store);
  }
  for (int no = Data_Manager_Cntr::FirstRecruitNo; no < Data_Manager_Cntr::FirstRecruitNo + 50; ++no) {
    Unit::Newcomer(no, {UnitTribe::Dragon, UnitClass::Shaman}, 1, "Benchmark").Save(store);
  }

  for ([[maybe_unused]] auto _ : state) {
    for (int no = 1; no <= Data_Manager_Cntr::Max_UnitCount; ++no) Unit::Repair(store, no);
    for (int no = Data_Manager_Cntr::FirstRecruitNo; UnitKeys(no).InUse(store); ++no) Unit::Repair(store, no);
  }
}
BENCHMARK(RepairFullRoster)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tormalune
