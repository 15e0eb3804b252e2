#include <benchmark/benchmark.h>

#include "content/artifacts.h"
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

}  // namespace
}  // namespace tormalune
