#include <benchmark/benchmark.h>

#include <optional>

#include "platform/format.h"
#include "platform/storage/profile_files.h"
#include "platform/store.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

constexpr int kKeys = 80'000;
constexpr int kKeysPerStep = 1'000;

/// Keys shaped like those of a full roster and full inventories.
std::vector<std::string> Fill(Store& store) {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) {
    const std::string& key = keys.emplace_back(Format("Inven_ShoulderLeather_{0}_OptionValue{1}", i / 50, i % 50));
    if (i % 3 == 0) {
      store.SetString(key, "Critical_Percent");
    } else {
      store.SetInt(key, i);
    }
  }
  store.Flush();
  return keys;
}

void StoreOpens80000Keys(benchmark::State& state) {
  const ScratchFolder profile;
  std::optional<Store> store(profile.path());
  Fill(*store);
  for (auto _ : state) {
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
    store.emplace(profile.path());
  }
}
BENCHMARK(StoreOpens80000Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

void StoreStepWrites1000Keys(benchmark::State& state) {
  const ScratchFolder profile;
  Store store(profile.path());
  const std::vector<std::string> keys = Fill(store);
  int written = 0;
  for (auto _ : state) {
    for (int i = 0; i < kKeysPerStep; ++i, ++written) store.SetInt(keys[written % kKeys], -written);
    store.Commit();
  }
}
BENCHMARK(StoreStepWrites1000Keys)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

// A store emptied under the game: the writer finds it, the store hands over all of its values at the next commit, and
// they go into a new file, which is checked and backed up. Only the making of that log is on the frame's path.
void StoreWrites80000KeysAnewAfterDamage(benchmark::State& state) {
  const ScratchFolder profile;
  Store store(profile.path());
  Fill(store);
  int step = 0;
  for (auto _ : state) {
    state.PauseTiming();
    profile.Write("store.db", "");
    store.SetInt("Step", ++step);
    state.ResumeTiming();
    if (!store.Flush()) state.SkipWithError("the store was not written anew");
  }
}
BENCHMARK(StoreWrites80000KeysAnewAfterDamage)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the writer spends once a second while it writes.
void StoreChecksTheFileOf80000Keys(benchmark::State& state) {
  const ScratchFolder profile;
  {
    Store store(profile.path());
    Fill(store);
  }
  const ProfileFiles files(profile.path());
  for (auto _ : state) files.Check();
}
BENCHMARK(StoreChecksTheFileOf80000Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

void StoreReadsOneKey(benchmark::State& state) {
  Store store;
  const std::vector<std::string> keys = Fill(store);
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[next++ % kKeys]));
}
BENCHMARK(StoreReadsOneKey);

}  // namespace
}  // namespace tormalune
