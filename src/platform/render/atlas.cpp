#include "platform/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "platform/assets.h"
#include "platform/render/fonts.h"

namespace tormalune {
namespace {

// A software renderer clears a page when it is made, and a page of 2048 x 2048 takes it four times as long as one of
// half that height.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kLargestShared = 768;  // Anything taller gets a page of its own.
// Where a whole page would pass the ceiling, a part no taller than half of one opens a page of half the height.
constexpr int kHalfPageHeight = kPageHeight / 2;
constexpr float kLargestSide = 4000;
constexpr float kOutlineSteps = 4;  // To the pixel.

// A larger picture is drawn in bands of rows, on several cores. Each band reads all of the picture's elements again,
// so a band has at least so many pixels for each byte of them: a detailed illustration is cut into fewer bands.
constexpr int kBandPixels = 1 << 16;
constexpr int kBandPixelsPerByte = 16;

constexpr float kPagePixels = static_cast<float>(kPageWidth) * kPageHeight;
// Past this many pixels of pages, those that hold least of what is kept are emptied, one a frame so that no frame
// waits long, until the pages are down to it again: a page's worth of room below the ceiling.
constexpr float kPackedPages = 4 * kPagePixels;
// A frame adds no page past this while another page holds enough that the frame does not draw. Where the pages are
// in memory, they are most of the heap.
constexpr float kCeiling = kPackedPages + kPagePixels;
// Emptying a page within a frame must give at least this much room beside what the frame draws from it. It must also
// forget something that the frame does not draw, which the frame does not ask for again, or hold nothing that is drawn,
// so that it cannot go on emptying pages of what it draws itself.
constexpr float kLeastRoomMade = kPagePixels / 4;
// What was drawn last is kept, as much as would fill this share of the packed pages: the screens that a player goes
// to and fro between. A shared page is filled to about this share.
constexpr float kKeptShare = 0.75f;
constexpr float kPageFill = 0.8f;
// What was drawn in the last second is always kept.
constexpr double kLatelySeconds = 1;
// Once packed, the pages wait this long, or to grow by a page, before they are packed again: where what is kept fills
// more than the budget, packing again at once would give nothing back.
constexpr double kRepackSeconds = 5;
// A page that holds more than this share of what is kept gives too little back for the copying.
constexpr float kMostKeptOfAnEmptiedPage = 0.7f;

std::int64_t PixelCount(const PixelRect& area) { return static_cast<std::int64_t>(area.width) * area.height; }

// A glow, a vignette or a fade is all gradients without an edge to keep sharp, and the costliest kind to draw.
bool IsSoft(std::string_view svg) {
  constexpr std::size_t kLongestSoftPicture = 800;
  const auto has = [svg](std::string_view word) { return svg.find(word) != std::string_view::npos; };
  if (svg.size() >= kLongestSoftPicture || !has("Gradient")) return false;
  // Stroke attributes that only say how lines would join, as an SVG element passes down to all, draw nothing.
  for (const std::string_view edge : {"<path", " stroke=\"", "stroke-width", " rx=\""}) {
    if (has(edge)) return false;
  }
  constexpr std::string_view kFill = "fill=\"";
  for (std::size_t at = 0; (at = svg.find(kFill, at)) != std::string_view::npos;) {
    if (!svg.substr(at += kFill.size()).starts_with("url(")) return false;
  }
  return true;
}

float Pixels(const MadePicture& made) {
  return made.picture->view.width * made.picture->view.height * made.density * made.density;
}

float LargestSide(std::string_view svg) {
  constexpr float kLargestSoftSide = 320;
  return IsSoft(svg) ? kLargestSoftSide : kLargestSide;
}

// Where a picture is copied with its rim, on the thread that uploads it: the largest come first, and the rest reuse its
// memory.
Bitmap& RimmedCopy() {
  thread_local Bitmap rimmed;
  return rimmed;
}

// Calls `work` with each number below `count`, on all cores.
void OnAllCores(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto take = [&] {
    for (std::size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::jthread> workers;
  while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
    workers.emplace_back(take);
  }
  take();
}

}  // namespace

void Atlas::BeginFrame(float target_pixels, double seconds) {
  constexpr float kLeastBudget = 16 * kPagePixels;
  constexpr float kTargetsInBudget = 16;
  now_ = seconds;
  ++frame_;
  moved_ = false;
  made_ = false;
  if (page_pixels_ > std::max(kLeastBudget, target_pixels * kTargetsInBudget)) Clear();
  if (std::exchange(face_, fonts_.CurrentFace()) != face_) letters_.clear();
}

void Atlas::EndFrame() {
  if (!made_ && wanted_.empty() && PacksAfterFrame(now_)) PackAPage();
}

bool Atlas::PacksAfterFrame(double seconds) const {
  const bool due =
      page_pixels_ > kPackedPages && (page_pixels_ > pack_above_ || seconds - packed_at_ >= kRepackSeconds);
  return (!to_empty_.empty() || due) && target_.CopiesBetweenPages();
}

void Atlas::Clear() {
  target_.DropPages();
  pictures_.clear();
  wanted_.clear();
  letters_.clear();
  pages_ahead_.clear();
  pages_.clear();
  open_page_ = kNoPage;
  page_pixels_ = 0;
  pack_above_ = 0;
  to_empty_.clear();
  moved_ = false;
}

template <typename Visit>
void Atlas::ForEachPlaced(const Visit& visit) {
  for (auto& [picture, known] : pictures_) {
    for (Raster& raster : known.rasters) visit(raster.placed);
  }
  for (auto& [key, letter] : letters_) visit(letter);
}

double Atlas::KeptAfter() {
  struct Drawn {
    double at;
    float cost;
  };
  std::vector<Drawn> all;
  ForEachPlaced([&](const Placed& placed) {
    if (placed.region.page == kNoPage) return;
    const auto pixels = static_cast<float>(PixelCount(placed.slot));
    all.push_back({placed.drawn, pages_[placed.region.page].shared ? pixels / kPageFill : pixels});
  });
  std::ranges::sort(all, std::greater<>(), &Drawn::at);
  float cost = 0;
  for (const Drawn& drawn : all) {
    cost += drawn.cost;
    if (cost > kPackedPages * kKeptShare && drawn.at < now_ - kLatelySeconds) return drawn.at;
  }
  return -std::numeric_limits<double>::infinity();
}

void Atlas::PackAPage() {
  const double kept_after = KeptAfter();
  std::vector<std::int64_t> live(pages_.size());
  ForEachPlaced([&](const Placed& placed) {
    if (placed.region.page != kNoPage && placed.drawn > kept_after) live[placed.region.page] += PixelCount(placed.slot);
  });
  // Each page is emptied at most once a round, and never one made in it, lest what is kept go round the pages.
  if (to_empty_.empty()) {
    for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
      // The open page takes what the others give up, and one made ahead is still empty.
      if (pages_[page].width == 0 || page == open_page_ ||
          std::ranges::find(pages_ahead_, page) != pages_ahead_.end()) {
        continue;
      }
      // A picture on a page of its own is too large to move; if it is not kept, its page simply goes.
      if (!pages_[page].shared && live[page] > 0) continue;
      to_empty_.push_back(page);
    }
    std::ranges::sort(to_empty_, std::greater<>(), [&live](int page) { return live[page]; });
  }
  const int page = to_empty_.empty() ? kNoPage : to_empty_.back();
  if (page != kNoPage && page != open_page_ && page_pixels_ > kPackedPages &&
      static_cast<float>(live[page]) <= kPagePixels * kMostKeptOfAnEmptiedPage) {
    to_empty_.pop_back();
    EmptyPage(page, kept_after);
    // A round that has emptied every page ends here too, or the next would begin at once.
    if (!to_empty_.empty()) return;
  }
  to_empty_.clear();
  pack_above_ = page_pixels_ + kPagePixels;
  packed_at_ = now_;
}

bool Atlas::MakeRoom() {
  const double kept_after = KeptAfter();
  std::vector<std::int64_t> kept(pages_.size());
  std::vector<std::int64_t> stale(pages_.size());
  std::vector<std::int64_t> drawn_now(pages_.size());
  ForEachPlaced([&](const Placed& placed) {
    const int page = placed.region.page;
    if (page == kNoPage) return;
    if (placed.drawn > kept_after) kept[page] += PixelCount(placed.slot);
    (placed.drawn_in == frame_ ? drawn_now : stale)[page] += PixelCount(placed.slot);
  });
  int best = kNoPage;
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
    const Page& on = pages_[page];
    // A page that holds only what nothing draws any more, rasters of pictures made anew at their addresses or letters
    // of a face left behind, forgets nothing and moves nothing: it gives room at once. One still blank gives none.
    const bool blank = on.shared && on.skyline.size() == 1 && on.skyline.front().y == 0;
    const bool forsaken = stale[page] == 0 && drawn_now[page] == 0 && !blank;
    // A picture on a page of its own is too large to move, and a page made ahead is still empty.
    if (on.width == 0 || on.awaiting || (stale[page] == 0 && !forsaken) || (!on.shared && drawn_now[page] > 0) ||
        static_cast<float>(on.width) * on.height - static_cast<float>(drawn_now[page]) < kLeastRoomMade ||
        std::ranges::find(pages_ahead_, page) != pages_ahead_.end()) {
      continue;
    }
    if (best == kNoPage || std::pair(kept[page], -stale[page]) < std::pair(kept[best], -stale[best])) best = page;
  }
  if (best == kNoPage) return false;
  std::erase(to_empty_, best);
  if (best == open_page_) open_page_ = kNoPage;
  EmptyPage(best, kept_after, true);
  return true;
}

void Atlas::MakeRoomFor(std::span<const PixelRect> inks) {
  float wanted = 0;
  for (const PixelRect& ink : inks) {
    if (ink.width == 0) continue;
    const auto pixels = static_cast<float>(ink.width + 2) * static_cast<float>(ink.height + 2);
    wanted += ink.height + 2 > kLargestShared || ink.width + 2 > kPageWidth ? pixels : pixels / kPageFill;
  }
  const auto free = [this] {
    float pixels = 0;
    for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
      if (std::ranges::find(to_empty_, page) != to_empty_.end()) continue;
      for (const Span& span : pages_[page].skyline) {
        pixels += static_cast<float>(span.width) * static_cast<float>(pages_[page].height - span.y);
      }
    }
    return pixels;
  };
  while (wanted > free() && PastCeiling(wanted - free()) && MakeRoom()) {
  }
}

void Atlas::EmptyPage(int page, double kept_after, bool within_frame) {
  pages_[page].skyline.clear();
  const auto kept = [&](const Placed& placed) {
    return within_frame ? placed.drawn_in == frame_ : placed.drawn > kept_after;
  };
  std::vector<Placed*> moved;
  ForEachPlaced([&](Placed& placed) {
    if (placed.region.page == page && kept(placed)) moved.push_back(&placed);
  });
  // The tallest first, so that the shelves that they open are filled by those of about their height.
  std::ranges::sort(moved, std::greater<>(), [](const Placed* placed) { return placed->slot.height; });
  for (Placed* placed : moved) {
    const PixelRect from = placed->slot;
    moved_ = moved_ || placed->drawn_in == frame_;
    // What finds no room without passing the ceiling is forgotten with the rest, to be made again.
    Spot spot = RoomFor(from.width, from.height, page);
    if (spot.page == kNoPage && !within_frame && CanOpenPage(kPageHeight)) spot = OpenPage(kPageHeight);
    if (spot.page == kNoPage) continue;
    Occupy(spot, from.width, from.height);
    const double drawn = placed->drawn;
    const std::uint64_t drawn_in = placed->drawn_in;
    *placed = PlaceAt(spot, from.width - 2, from.height - 2, placed->region.area);
    placed->drawn = drawn;
    placed->drawn_in = drawn_in;
    target_.CopyBetweenPages(page, from, placed->region.page, placed->slot.x, placed->slot.y);
  }
  for (auto known = pictures_.begin(); known != pictures_.end();) {
    std::erase_if(known->second.rasters, [&](const Raster& raster) { return raster.placed.region.page == page; });
    known = known->second.rasters.empty() ? pictures_.erase(known) : std::next(known);
  }
  for (auto letter = letters_.begin(); letter != letters_.end();) {
    letter = letter->second.region.page == page ? letters_.erase(letter) : std::next(letter);
  }
  target_.DropPage(page);
  page_pixels_ -= static_cast<float>(pages_[page].width) * pages_[page].height;
  pages_[page] = {};
}

AtlasRegion Atlas::ForPicture(const Picture& picture, float density) {
  const Rect& view = picture.view;
  if (view.IsEmpty() || !(density > 0)) return {};
  auto [known, is_new] = pictures_.try_emplace(&picture);
  if (known->second.serial != picture.serial) {
    // A picture that the assets forgot lay here before; its rasters stay on their pages until those are emptied.
    known->second = {.serial = picture.serial};
    is_new = true;
  }
  std::shared_ptr<const std::string> text;
  if (is_new && picture.png_file.empty()) {
    text = picture.Text();
    known->second.largest_side = LargestSide(*text);
  }
  density =
      picture.png_file.empty() ? std::min(density, known->second.largest_side / std::max(view.width, view.height)) : 1;

  // A picture that has been wanted at several sizes is probably growing, so it gets more slack.
  std::vector<Raster>& rasters = known->second.rasters;
  const bool restless = rasters.size() >= 3;
  Raster* best = nullptr;
  for (Raster& raster : rasters) {
    const float ratio = raster.density / density;
    if (ratio < (restless ? 0.8f : 0.93f) || ratio > (restless ? 1.8f : 1.4f)) continue;
    if (!best || std::abs(raster.density - density) < std::abs(best->density - density)) best = &raster;
  }
  if (best) {
    best->placed.drawn = now_;
    best->placed.drawn_in = frame_;
    return best->placed.region;
  }

  if (!text && picture.png_file.empty()) text = picture.Text();
  // Its raster is the picture's one at that density.
  wanted_.push_back({&picture, density, {}, std::move(text)});
  rasters.push_back({density, {.drawn = now_, .drawn_in = frame_}});
  return {};
}

void RasteriseAll(std::span<MadePicture* const> pictures) {
  std::vector<MadePicture*> largest_first(pictures.begin(), pictures.end());
  std::ranges::stable_sort(largest_first, std::greater<>(), [](const MadePicture* made) { return Pixels(*made); });
  // A band of no rows is a bitmap file, read whole.
  struct Band {
    MadePicture* made;
    int first_row;
    int rows;
    bool drawn = true;
  };
  std::vector<Band> bands;
  for (MadePicture* made : largest_first) {
    if (!made->picture->png_file.empty()) {
      bands.push_back({made, 0, 0});
      continue;
    }
    const auto pixels = [made](float length) {
      return std::max(2, static_cast<int>(std::lround(length * made->density)));
    };
    made->bitmap = Bitmap(pixels(made->picture->view.width), pixels(made->picture->view.height));
    const auto band_pixels = std::max<std::size_t>(kBandPixels, kBandPixelsPerByte * made->text->size());
    const int rows = std::max(1, static_cast<int>(band_pixels / static_cast<std::size_t>(made->bitmap.width)));
    for (int row = 0; row < made->bitmap.height; row += rows) {
      bands.push_back({made, row, std::min(rows, made->bitmap.height - row)});
    }
  }

  OnAllCores(bands.size(), [&bands](std::size_t i) {
    Band& band = bands[i];
    MadePicture& made = *band.made;
    if (band.rows == 0) {
      made.bitmap = Rasterise(*made.picture, 0, 0);
    } else {
      band.drawn = RasteriseRows(*made.picture, *made.text, band.first_row, band.rows, made.bitmap);
    }
  });

  for (const Band& band : bands) {
    if (!band.drawn) band.made->bitmap = {};
  }
}

bool Atlas::MakeWanted() {
  if (wanted_.empty()) return std::exchange(moved_, false);
  made_ = true;
  // The largest go in first, as they are made.
  std::ranges::stable_sort(wanted_, std::greater<>(), Pixels);
  std::vector<MadePicture*> to_make;
  for (MadePicture& wanted : wanted_) {
    const auto ahead = std::ranges::find_if(made_ahead_, [&wanted](const MadePicture& made) {
      return made.picture == wanted.picture && made.density == wanted.density;
    });
    if (ahead != made_ahead_.end()) {
      wanted.bitmap = std::move(ahead->bitmap);
    } else {
      to_make.push_back(&wanted);
    }
  }
  made_ahead_.clear();
  RasteriseAll(to_make);

  // Where each picture goes is decided in order; finding its ink and copying it, most of the work, may be shared.
  const std::vector<MadePicture> wanted = std::exchange(wanted_, {});
  const bool shared = target_.TakesUploadsFromAnyThread();
  std::vector<PixelRect> inks(wanted.size());
  OnAllCores(shared ? wanted.size() : 0, [&](std::size_t i) { inks[i] = wanted[i].bitmap.InkedArea(); });
  if (shared) MakeRoomFor(inks);
  std::vector<Placed> places(wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (!shared) inks[i] = wanted[i].bitmap.InkedArea();
    const MadePicture& made = wanted[i];
    places[i] = PlacePicture(made.bitmap, inks[i], made.picture->view);
    // Making room for one may have forgotten others of the picture, but not the one wanted at this density.
    std::vector<Raster>& rasters = pictures_[made.picture].rasters;
    const auto raster = std::ranges::find(rasters, made.density, &Raster::density);
    if (raster != rasters.end()) raster->placed = places[i];
    if (places[i].region.page != kNoPage) pages_[places[i].region.page].awaiting = true;
  }
  const auto upload = [&](std::size_t i) {
    if (inks[i].width > 0) Upload(wanted[i].bitmap, inks[i], places[i], RimmedCopy());
  };
  if (shared) {
    OnAllCores(wanted.size(), upload);
  } else {
    for (std::size_t i = 0; i < wanted.size(); ++i) upload(i);
  }
  RimmedCopy() = {};
  for (Page& page : pages_) page.awaiting = false;
  moved_ = false;
  return true;
}

std::vector<MadePicture> Atlas::TakeWanted() {
  pictures_.clear();
  return std::exchange(wanted_, {});
}

Atlas::Placed Atlas::PlacePicture(const Bitmap& bitmap, const PixelRect& ink, const Rect& view) {
  if (ink.width == 0) return {.drawn = now_, .drawn_in = frame_};
  const auto in_view = [&](int x, int y) {
    return view.Min() +
           view.Size() * Vec2{static_cast<float>(x) / bitmap.Size().x, static_cast<float>(y) / bitmap.Size().y};
  };
  return PlacePart(ink.width, ink.height,
                   Rect::Between(in_view(ink.x, ink.y), in_view(ink.x + ink.width, ink.y + ink.height)));
}

const AtlasRegion& Atlas::ForLetter(char32_t letter, int size, float outline) {
  const auto outline_steps = static_cast<std::uint64_t>(std::lrint(outline * kOutlineSteps));
  const auto [known, is_new] =
      letters_.try_emplace(outline_steps << 48 | static_cast<std::uint64_t>(size) << 32 | letter);
  if (is_new) {
    const auto [bitmap, offset] = fonts_.Render(letter, size, static_cast<float>(outline_steps) / kOutlineSteps);
    if (bitmap.width > 0) {
      known->second =
          Insert(bitmap, {0, 0, bitmap.width, bitmap.height}, Rect::Between(offset, offset + bitmap.Size()));
    }
  }
  known->second.drawn = now_;
  known->second.drawn_in = frame_;
  return known->second.region;
}

Atlas::Placed Atlas::Insert(const Bitmap& bitmap, const PixelRect& part, const Rect& area) {
  made_ = true;
  const Placed placed = PlacePart(part.width, part.height, area);
  Upload(bitmap, part, placed, RimmedCopy());
  return placed;
}

Atlas::Placed Atlas::PlacePart(int width, int height, const Rect& area) {
  // The rim repeats the edge, so that filtering never reaches a neighbour.
  const int slot_width = width + 2;
  const int slot_height = height + 2;
  if (slot_height > kLargestShared || slot_width > kPageWidth) {
    while (PastCeiling(static_cast<float>(slot_width) * slot_height) && MakeRoom()) {
    }
    return PlaceAt({AddPage(slot_width, slot_height, false), 0, 0}, width, height, area);
  }
  const Spot spot = SpotFor(slot_width, slot_height);
  Occupy(spot, slot_width, slot_height);
  return PlaceAt(spot, width, height, area);
}

Atlas::Placed Atlas::PlaceAt(const Spot& spot, int width, int height, const Rect& area) const {
  const Vec2 page_size{static_cast<float>(pages_[spot.page].width), static_cast<float>(pages_[spot.page].height)};
  return {{spot.page,
           area,
           {static_cast<float>(spot.x + 1) / page_size.x, static_cast<float>(spot.y + 1) / page_size.y,
            static_cast<float>(width) / page_size.x, static_cast<float>(height) / page_size.y}},
          {spot.x, spot.y, width + 2, height + 2},
          now_,
          frame_};
}

void Atlas::Upload(const Bitmap& bitmap, const PixelRect& part, const Placed& placed, Bitmap& rimmed) {
  bitmap.Cut({part.x - 1, part.y - 1, part.width + 2, part.height + 2}, rimmed);
  target_.Upload(placed.region.page, placed.slot.x, placed.slot.y, rimmed);
}

Atlas::Spot Atlas::SpotFor(int width, int height) {
  for (;;) {
    if (const Spot spot = RoomFor(width, height); spot.page != kNoPage) return spot;
    if (CanOpenPage(kPageHeight)) return OpenPage(kPageHeight);
    const int page_height = height <= kHalfPageHeight ? kHalfPageHeight : kPageHeight;
    if ((page_height < kPageHeight && CanOpenPage(page_height)) || !MakeRoom()) return OpenPage(page_height);
  }
}

Atlas::Spot Atlas::RoomFor(int width, int height, int besides) const {
  if (open_page_ != kNoPage && open_page_ != besides) {
    if (const Spot spot = LowestSpot(open_page_, width, height); spot.page != kNoPage) return spot;
  }
  // Pages still to be emptied in this round of packing take nothing more, lest what is kept be moved twice.
  Spot best;
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
    if (page == open_page_ || page == besides || std::ranges::find(to_empty_, page) != to_empty_.end()) continue;
    const Spot spot = LowestSpot(page, width, height);
    if (spot.page != kNoPage && (best.page == kNoPage || spot.y < best.y)) best = spot;
  }
  return best;
}

Atlas::Spot Atlas::OpenPage(int height) {
  open_page_ = TakeSharedPage(height);
  pages_[open_page_].skyline = {{0, 0, pages_[open_page_].width}};
  return {open_page_, 0, 0};
}

bool Atlas::CanOpenPage(int height) const {
  return !pages_ahead_.empty() || !PastCeiling(static_cast<float>(kPageWidth) * static_cast<float>(height));
}

bool Atlas::PastCeiling(float pixels) const { return target_.CopiesBetweenPages() && page_pixels_ + pixels > kCeiling; }

Atlas::Spot Atlas::LowestSpot(int page, int width, int height) const {
  const Page& on = pages_[page];
  Spot best;
  for (auto first = on.skyline.begin(); first != on.skyline.end() && first->x + width <= on.width; ++first) {
    int y = 0;
    for (auto span = first; span != on.skyline.end() && span->x < first->x + width; ++span) y = std::max(y, span->y);
    if (y + height <= on.height && (best.page == kNoPage || y < best.y)) best = {page, first->x, y};
  }
  return best;
}

void Atlas::Occupy(const Spot& spot, int width, int height) {
  std::vector<Span>& skyline = pages_[spot.page].skyline;
  const int right = spot.x + width;
  auto first = std::ranges::find(skyline, spot.x, &Span::x);
  auto last = first;
  while (last != skyline.end() && last->x + last->width <= right) ++last;
  // The last span under the part may reach beyond it.
  if (last != skyline.end() && last->x < right) {
    last->width -= right - last->x;
    last->x = right;
  }
  auto span = skyline.insert(skyline.erase(first, last), {spot.x, spot.y + height, width});
  if (const auto next = std::next(span); next != skyline.end() && next->y == span->y) {
    span->width += next->width;
    span = std::prev(skyline.erase(next));
  }
  if (span != skyline.begin() && std::prev(span)->y == span->y) {
    std::prev(span)->width += span->width;
    skyline.erase(span);
  }
}

void Atlas::AddPagesAhead(int count) {
  while (count-- > 0) pages_ahead_.push_back(AddPage(kPageWidth, kPageHeight, true));
}

int Atlas::TakeSharedPage(int height) {
  if (pages_ahead_.empty()) return AddPage(kPageWidth, height, true);
  const int page = pages_ahead_.front();
  pages_ahead_.erase(pages_ahead_.begin());
  return page;
}

int Atlas::AddPage(int width, int height, bool shared) {
  const auto free = std::ranges::find(pages_, 0, &Page::width);
  const auto page = static_cast<int>(free - pages_.begin());
  if (free == pages_.end()) pages_.emplace_back();
  pages_[page] = {width, height, shared};
  target_.AddPage(page, width, height);
  page_pixels_ += static_cast<float>(width * height);
  return page;
}

}  // namespace tormalune
