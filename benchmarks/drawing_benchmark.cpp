/*
 * Times one game step and one draw of a crowded scene against a target that counts batches and
 * draws nothing, so the figure is the processor's work alone.
 */
#include <benchmark/benchmark.h>

#include "counting_target.h"
#include "platform/assets.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "playtest/playtest.h"

namespace tormalune {
namespace {

// One step and one frame of 2,000 moving sprites and 200 texts.
void FrameOfSpritesAndTexts(benchmark::State& state) {
  Playtest game;
  game.services().assets.AddRecipes("Dot/", [](std::string_view radius) {
    return Recipe{.layers = {{.art = Format(R"(<circle r="{0}"/>)", radius)}}, .view = {-50, -50, 100, 100}};
  });
  Random& chance = game.random();
  const auto somewhere = [&chance] { return Vec2{chance.Range(-17.0f, 17.0f), chance.Range(-9.0f, 9.0f)}; };
  for (int i = 0; i < 2000; ++i) {
    // The remainder gives 40 radii, 10 to 49, so sprites 0 and 40 share Dot/10 and fifty sprites
    // use each picture.
    auto& sprite = game.scene().world().Add<Sprite>("Sprite", Format("Dot/{0}", 10 + i % 40));
    sprite.position = somewhere();
    // Endless loops keep the sprites moving however many iterations run.
    tween::LocalMoveTo(sprite, somewhere(), 2).SetLoops(kLoopForever, LoopMode::Yoyo);
  }
  for (int i = 0; i < 200; ++i) {
    game.scene().canvas().Add<Text>("Text", Format("Hit {0}", i * 37), TextStyle{.outline = 2}).position =
        somewhere() * 36;
  }

  CountingTarget target;
  Renderer renderer(target, game.services().fonts);
  // Draws once untimed, so that making pictures and letters on first use stays out of the loop.
  renderer.Draw(game.scene(), game.engine().viewport());
  for (auto _ : state) {
    game.Step();
    renderer.Draw(game.scene(), game.engine().viewport());
  }
  state.counters["draw_calls"] = target.draw_calls;
}
BENCHMARK(FrameOfSpritesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tormalune
