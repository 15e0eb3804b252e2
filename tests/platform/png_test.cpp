#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/assets.h"
#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

// How many threads are in SDL_image's start-up at once, and the most that ever were.
struct StartUps {
  std::atomic<int> calls = 0;
  std::atomic<int> inside = 0;
  std::atomic<int> most = 0;
};

StartUps& ImageStartUps() {
  static StartUps start_ups;
  return start_ups;
}

}  // namespace
}  // namespace tormalune

// SDL_image's PNG reader and writer call this on every use, through the dynamic linker, and it writes memory of the
// library's own with no lock. This one stands in for it, notes how many threads are inside and lingers, so that
// readers that were not kept apart would meet here; then it goes on to SDL_image's own.
extern "C" int IMG_Init(int flags) {
  using Start = int (*)(int);
  static const auto start = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "IMG_Init"));
  tormalune::StartUps& start_ups = tormalune::ImageStartUps();
  ++start_ups.calls;
  const int inside = ++start_ups.inside;
  for (int most = start_ups.most; inside > most && !start_ups.most.compare_exchange_weak(most, inside);) {
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const int started = start ? start(flags) : 0;
  --start_ups.inside;
  return started;
}

namespace tormalune {
namespace {

// The pictures of a frame are made on several cores at once, and PNG files among them are read so too: each comes
// out as its file, and no two are in SDL_image's start-up together.
TEST(PngTest, FilesMadeTogetherAreDrawnAsTheyAreOneReaderAtATime) {
  constexpr int kFiles = 8;
  const ScratchFolder folder;
  std::array<Bitmap, kFiles> written;
  std::array<Picture, kFiles> pictures;
  std::vector<MadePicture> made;
  for (int i = 0; i < kFiles; ++i) {
    written[i] = Bitmap(3 + i, 2 + i % 3);
    for (std::size_t at = 0; at < written[i].pixels.size(); ++at) {
      const auto byte = [](std::size_t value) { return static_cast<std::uint8_t>(value); };
      written[i].pixels[at] = {byte(30 * i), byte(at), 200, byte(255 - 7 * at)};
    }
    pictures[i].png_file = folder.File(fmt::format("{}.png", i));
    SavePng(written[i], pictures[i].png_file);
    made.push_back({.picture = &pictures[i], .density = 1});
  }
  std::vector<MadePicture*> all;
  for (MadePicture& picture : made) all.push_back(&picture);
  StartUps& start_ups = ImageStartUps();
  start_ups.calls = 0;
  start_ups.most = 0;
  RasteriseAll(all);

  for (int i = 0; i < kFiles; ++i) {
    EXPECT_EQ(made[i].bitmap.width, written[i].width) << i;
    EXPECT_TRUE(made[i].bitmap.pixels == written[i].pixels) << i;
  }
  // Each read went through the stand-in, or it saw nothing.
  EXPECT_GE(start_ups.calls, kFiles);
  EXPECT_EQ(start_ups.most, 1);
}

}  // namespace
}  // namespace tormalune
