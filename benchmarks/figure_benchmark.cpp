#include <benchmark/benchmark.h>

#include <optional>

#include "appearance/figure.h"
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

}  // namespace
}  // namespace tormalune
