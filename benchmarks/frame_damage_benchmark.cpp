#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "platform/render/frame_damage.h"

namespace tormalune {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A backdrop and `quads` pictures of 16 to 143 pixels strewn over the frame, in batches of a hundred; at odd frames
// every 32nd of them has moved on by a pixel, as breathing figures' parts do.
DrawList Strewn(int quads, int frame) {
  DrawList list{.background = {10, 20, 30, 255}};
  std::uint32_t random = 12345;
  const auto next = [&random](int below) {
    random = random * 1664525 + 1013904223;
    return static_cast<float>((random >> 8) % static_cast<std::uint32_t>(below));
  };
  const auto add = [&](Rect area, Rect uv) {
    if (list.batches.empty() || list.batches.back().index_count >= 600) {
      list.batches.push_back({.page = 0,
                              .clip = {0, 0, kWidth, kHeight},
                              .first_vertex = static_cast<int>(list.vertices.size()),
                              .first_index = static_cast<int>(list.indices.size())});
    }
    Batch& batch = list.batches.back();
    const int first = static_cast<int>(list.vertices.size()) - batch.first_vertex;
    const Pixel white{255, 255, 255, 255};
    list.vertices.push_back({area.Min(), white, uv.Min()});
    list.vertices.push_back({{area.Max().x, area.y}, white, {uv.Max().x, uv.y}});
    list.vertices.push_back({area.Max(), white, uv.Max()});
    list.vertices.push_back({{area.x, area.Max().y}, white, {uv.x, uv.Max().y}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
    batch.index_count += 6;
  };
  add({0, 0, kWidth, kHeight}, {0, 0, 1, 1});
  for (int quad = 0; quad < quads; ++quad) {
    const float shift = frame % 2 == 1 && quad % 32 == 0 ? 1.0f : 0.0f;
    const float x = next(kWidth) + shift;
    const float y = next(kHeight);
    add({x, y, 16 + next(128), 16 + next(128)}, {0.1f, 0.1f, 0.2f, 0.2f});
  }
  return list;
}

// What finding what changed costs a frame, as a window without a graphics card finds it, for a frame of so many
// triangles; it draws nothing.
void FindDamage(benchmark::State& state) {
  const auto quads = static_cast<int>(state.range(0));
  FrameDamage damage(MemoryTarget::Placement::WholePixels, [](int, Vec2, Vec2) { return false; });
  const std::array frames{Strewn(quads, 0), Strewn(quads, 1)};
  damage.Find(frames[0], kWidth, kHeight);
  std::size_t frame = 0;
  for (auto _ : state) benchmark::DoNotOptimize(damage.Find(frames[++frame % 2], kWidth, kHeight).size());
  state.counters["triangles"] = 2.0 * (quads + 1);
}

BENCHMARK(FindDamage)->ArgName("quads")->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tormalune
