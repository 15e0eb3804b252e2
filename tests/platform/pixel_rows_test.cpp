#include "platform/render/pixel_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tormalune::pixel_rows {
namespace {

// The whole-number tricks that the wide kernels divide by, against plain division over every value they meet.
TEST(PixelRowsTest, DivisionBy255IsExactOverItsWholeRange) {
  for (std::uint32_t x = 0; x <= 65535; ++x) {
    ASSERT_EQ((x * 0x8081) >> 23, x / 255) << x;
    if (x > 255 * 255) continue;
    const std::uint32_t halved = x + 128;
    ASSERT_EQ((halved + (halved >> 8)) >> 8, (2 * x + 255) / 510) << x << " rounded";
    ASSERT_EQ((x + 127) / 255, (2 * x + 255) / 510) << x << " rounded as a tint is";
  }
}

// Rows of every length up to a few registers' worth, at every alignment, whose texels and pixels take the alphas at
// which blends turn (0, 1, 254, 255) as well as any other.
struct Rows {
  std::vector<Pixel> below;
  std::vector<Pixel> shown;
  std::vector<Pixel> lower;
};

Rows RandomRows(std::mt19937& random, int length) {
  const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
  const auto alpha = [&]() -> std::uint8_t {
    constexpr std::uint8_t kTurns[] = {0, 1, 254, 255};
    return random() % 2 ? kTurns[random() % 4] : byte();
  };
  Rows rows;
  // Runs of one alpha, and in some rows single pixels within them, so that whole registers of either width are clear
  // or opaque.
  const bool speckled = random() % 2 == 0;
  std::uint8_t run_alpha = alpha();
  for (int i = 0; i < length; ++i) {
    if (random() % 5 == 0) run_alpha = alpha();
    rows.below.push_back({byte(), byte(), byte(), random() % 4 == 0 ? alpha() : std::uint8_t{255}});
    rows.shown.push_back({byte(), byte(), byte(), speckled && random() % 3 == 0 ? alpha() : run_alpha});
    rows.lower.push_back({byte(), byte(), byte(), alpha()});
  }
  return rows;
}

Pixel RandomTint(std::mt19937& random) {
  const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
  switch (random() % 4) {
    case 0: return {255, 255, 255, 255};
    case 1: return {255, 255, 255, static_cast<std::uint8_t>(random() % 2 ? 1 : 254)};
    case 2: return {byte(), byte(), byte(), 255};
    default: return {byte(), byte(), byte(), byte()};
  }
}

std::string Describe(int length, int offset, Pixel tint, Blend blend) {
  return "length " + std::to_string(length) + " at " + std::to_string(offset) + ", tint " + std::to_string(tint.r) +
         " " + std::to_string(tint.g) + " " + std::to_string(tint.b) + " " + std::to_string(tint.a) +
         (blend == Blend::Add ? ", added" : ", blended");
}

// The wide kernels of every width that this processor runs; where it runs the eight-wide ones, the widest are those.
constexpr Kernels kWide[] = {Kernels::FourWide, Kernels::Widest};

std::string Named(Kernels kernels) {
  return kernels == Kernels::FourWide ? "four wide" : RunsEightWide() ? "eight wide" : "widest (four)";
}

// The wide kernels must give the pixels that the portable ones give, pixel for pixel: over rows of a few registers of
// either width, with the ends that are left to the narrower ones.
TEST(PixelRowsTest, WideKernelsDrawWhatThePortableOnesDraw) {
  std::mt19937 random(21);
  for (int round = 0; round < 800; ++round) {
    const int length = static_cast<int>(random() % 41);
    const int offset = static_cast<int>(random() % 4);  // Pixels into the rows, so that loads and stores are unaligned.
    const Rows rows = RandomRows(random, length + offset + 4);  // And pixels past the row, which none may write.
    const Pixel tint = RandomTint(random);
    const Blend blend = random() % 2 ? Blend::Add : Blend::Normal;
    const int weight = static_cast<int>(random() % 3 == 0 ? (random() % 2) * 256 : random() % 257);
    const std::string name = Describe(length, offset, tint, blend);

    const auto same = [&](const char* kernel, auto draw) {
      std::vector<Pixel> portable = rows.below;
      draw(portable.data() + offset, Kernels::Portable);
      for (const Kernels kernels : kWide) {
        std::vector<Pixel> wide = rows.below;
        draw(wide.data() + offset, kernels);
        ASSERT_EQ(portable, wide) << kernel << ", " << Named(kernels) << ", " << name;
      }
    };
    const Pixel* shown = rows.shown.data() + offset;
    const Pixel* lower = rows.lower.data() + offset;
    same("BlendAsSoftware", [&](Pixel* out, Kernels k) { BlendAsSoftware(out, shown, length, tint, blend, k); });
    same("BlendRounded", [&](Pixel* out, Kernels k) { BlendRounded(out, shown, length, tint, blend, k); });
    same("CopyOrBlend", [&](Pixel* out, Kernels k) { CopyOrBlend(out, shown, length, k); });
    same("Fill", [&](Pixel* out, Kernels k) { Fill(out, length, tint, blend, k); });
    same("CutBetweenRows", [&](Pixel* out, Kernels k) { CutBetweenRows(out, shown, lower, length, weight, k); });
    same("MixBetweenRows", [&](Pixel* out, Kernels k) { MixBetweenRows(out, shown, lower, length, weight, k); });
    // Taps that go either way along the row, some on its last texel, which has none after it to read.
    std::vector<Tap> taps;
    const int texels = static_cast<int>(rows.lower.size());
    for (int i = 0; i < length; ++i) {
      const int texel = static_cast<int>(random() % texels);
      taps.push_back({texel, texel + 1 == texels || random() % 4 == 0 ? 0 : static_cast<int>(random() % 257)});
    }
    same("CutAlongRow",
         [&](Pixel* out, Kernels k) { CutAlongRow(out, rows.lower.data(), texels, taps.data(), length, k); });
    same("MixAlongRow",
         [&](Pixel* out, Kernels k) { MixAlongRow(out, rows.lower.data(), texels, taps.data(), length, k); });
  }
}

// A turned row's texels, read as eight or four walks side by side or as one, are those whose places each pixel divides
// out: with parts of a texel from a few to more than the wide lanes hold, and steps of up to two texels either way,
// whether or not the walk asks ahead for the rows below.
TEST(PixelRowsTest, AWalkAlongATurnedRowReadsTheTexelUnderEachPixel) {
  constexpr int kSide = 192;  // Room for the longest walk from the middle, either way.
  std::mt19937 random(7);
  std::vector<Pixel> page(kSide * kSide);
  for (Pixel& texel : page) texel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random()));
  for (int round = 0; round < 2000; ++round) {
    constexpr std::int64_t kWholes[] = {
        1, 3, 255, 65536, (1 << 29) - 1, 1 << 29, (std::int64_t{1} << 31) - 1, std::int64_t{1} << 40};
    const std::int64_t whole = random() % 2 ? kWholes[random() % 8] : 1 + random() % 100000;
    const auto part = [&] { return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(whole)); };
    const int count = 1 + static_cast<int>(random() % 40);
    const int columns = static_cast<int>(random() % 3) - 1;  // Whole texels a pixel, and at most one more.
    const int rows = static_cast<int>(random() % 3) - 1;
    const Walk walk{.at = (kSide / 2) * kSide + kSide / 2,
                    .step = rows * kSide + columns,
                    .column_part = part(),
                    .column_step = part(),
                    .row_part = part(),
                    .row_step = part(),
                    .whole = whole,
                    .stride = kSide,
                    // Asking ahead for what rows below read, on the page or far off it, changes no texel read.
                    .ahead = random() % 2 ? 0 : static_cast<std::int64_t>(random() % 40'000) - 20'000};
    std::vector<Pixel> divided;
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t x = kSide / 2 + i * columns + (walk.column_part + i * walk.column_step) / whole;
      const std::int64_t y = kSide / 2 + i * rows + (walk.row_part + i * walk.row_step) / whole;
      divided.push_back(page[y * kSide + x]);
    }
    for (const Kernels kernels : {Kernels::Portable, Kernels::FourWide, Kernels::Widest}) {
      std::vector<Pixel> read(count);
      ReadAlong(read.data(), page.data(), walk, count, kernels);
      ASSERT_EQ(read, divided) << "whole " << whole << ", " << count << " pixels, "
                               << (kernels == Kernels::Portable ? "portable" : Named(kernels));
      // As a turned triangle walks each of its rows: the lanes' steps worked out once, from a walk that starts
      // elsewhere.
      Walk steps = walk;
      steps.at = 0;
      steps.column_part = 0;
      steps.row_part = 0;
      std::ranges::fill(read, Pixel{});
      ReadAlong(read.data(), page.data(), walk, Lanes4Of(steps), count, kernels);
      ASSERT_EQ(read, divided) << "whole " << whole << ", " << count << " pixels, "
                               << (kernels == Kernels::Portable ? "portable" : Named(kernels));
    }
  }
}

// A clear texel leaves its pixel as it was, its alpha too, whichever the blend; an opaque one at full opacity covers
// it in the normal blend, and is added to it in the other, each channel held at 255. Checked on the widest kernels,
// whole registers and their tails alike.
TEST(PixelRowsTest, ClearTexelsLeaveThePixelAndOpaqueOnesCoverIt) {
  const std::vector<Pixel> below(9, Pixel{10, 20, 30, 40});
  const std::vector<Pixel> clear(9, Pixel{200, 100, 50, 0});
  for (const Blend blend : {Blend::Normal, Blend::Add}) {
    std::vector<Pixel> out = below;
    BlendAsSoftware(out.data(), clear.data(), 9, {255, 255, 255, 255}, blend);
    BlendRounded(out.data(), clear.data(), 9, {255, 255, 255, 255}, blend);
    Fill(out.data(), 9, {200, 100, 50, 0}, blend);
    EXPECT_EQ(out, below);
  }
  std::vector<Pixel> out = below;
  CopyOrBlend(out.data(), clear.data(), 9);
  EXPECT_EQ(out, below);
  const std::vector<Pixel> opaque(9, Pixel{200, 100, 50, 255});
  CopyOrBlend(out.data(), opaque.data(), 9);
  EXPECT_EQ(out, opaque);
  out = below;
  BlendAsSoftware(out.data(), opaque.data(), 9, {255, 255, 255, 255}, Blend::Normal);
  EXPECT_EQ(out, opaque);
  for (const auto blend_row : {BlendAsSoftware, BlendRounded}) {
    out = std::vector<Pixel>(9, Pixel{60, 200, 30, 255});
    blend_row(out.data(), opaque.data(), 9, {255, 255, 255, 255}, Blend::Add, Kernels::Widest);
    EXPECT_EQ(out, std::vector<Pixel>(9, Pixel{255, 255, 80, 255}));
  }
}

}  // namespace
}  // namespace tormalune::pixel_rows
