#include <benchmark/benchmark.h>

#include <optional>
#include <set>
#include <string>

#include "appearance/composer/composer.h"
#include "appearance/figure.h"
#include "appearance/rig/rig.h"
#include "content/cosmetics.h"
#include "platform/assets.h"
#include "platform/render/bitmap.h"
#include "playtest/playtest.h"

namespace tormalune {
namespace {

/// Dresses each skin type in turn in a game that has shown none of its parts, and rasterises every piece at the size
/// that it has in a 1280 x 720 battle.
void DressFigureFirstTime(benchmark::State& state) {
  const auto types = AllSkinTypes();
  std::size_t next = 0;
  std::optional<Playtest> game;
  for (auto _ : state) {
    state.PauseTiming();
    game.emplace();
    auto& figure = game->scene().world().Add<Figure>("Figure");
    state.ResumeTiming();

    figure.SkinCombine(types[next++ % types.size()]);
    figure.ChangeWeapon();
    for (const Attachment& piece : figure.skeleton().skin().attachments()) {
      const Picture& picture = *game->services().assets.Find(piece.picture);
      benchmark::DoNotOptimize(
          Rasterise(picture, static_cast<int>(picture.view.width), static_cast<int>(picture.view.height)));
    }
  }
}
BENCHMARK(DressFigureFirstTime)->Iterations(52)->Unit(benchmark::kMillisecond);

/// What making a skin costs the rig when one that it forgot is asked for again: each part of every costume in turn.
void MakeSkinAgain(benchmark::State& state) {
  Playtest game;
  const SkeletonData& rig = FigureRig(game.services().assets);
  std::set<std::string> names;
  for (const UnitSkinType type : AllSkinTypes()) {
    for (int no = 0; no <= Common::GetSkinMaxCount(type); ++no) {
      for (std::string& name : CostumeParts(ToString(type.tribe), ToString(type), {.SkinNo = no})) {
        names.insert(std::move(name));
      }
    }
  }
  for (auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(rig.make_skin(name));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
  state.counters["skins"] = static_cast<double>(names.size());
}
BENCHMARK(MakeSkinAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tormalune
