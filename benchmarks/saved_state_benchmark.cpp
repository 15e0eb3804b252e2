/*
 * Times turning a full store into the saved text, and restoring that text into an emptied store
 * with its commit.
 */
#include <benchmark/benchmark.h>

#include <optional>

#include "core/item_manager.h"
#include "online/saved_state.h"
#include "platform/random.h"
#include "platform/store.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

/// Every key that the text names, with a legendary piece in each inventory slot.
void Fill(Store& store) {
  ApplySavedState(store, BuildSavedState(store));
  Random random;
  Item_Manager_Cntr items(store, random);
  items.MakeRandomOptionData();
  for (const WeaponType type : AllOf<WeaponType>()) {
    for (int slot = 1; slot <= 24; ++slot) {
      Weapon weapon = items.WeaponOptionSettingByData({type, slot}, kMaxItemGrade);
      // SaveWeapon gets only the store, so the weapon must carry its slot by then.
      weapon.Slot = WeaponSlot::Inven(type, slot);
      weapon.SaveWeapon(store);
    }
  }
}

void SavedStateIsBuilt(benchmark::State& state) {
  Store store;
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(BuildSavedState(store));
}
BENCHMARK(SavedStateIsBuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

void SavedStateIsAppliedToANewProfile(benchmark::State& state) {
  Store source;
  Fill(source);
  const std::string text = BuildSavedState(source);
  // Declared before the store, so that it is destroyed after it and the folder outlives its user.
  const ScratchFolder profile;
  Store store(profile.path());
  for (auto _ : state) {
    RestoreSavedState(store, text);
    store.Commit();
    // Emptying goes untimed, and leaves the next pass no keys from this one to write over.
    state.PauseTiming();
    store.DeleteAll();
    store.Flush();
    state.ResumeTiming();
  }
}
BENCHMARK(SavedStateIsAppliedToANewProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tormalune
