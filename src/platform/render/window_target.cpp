#include "platform/render/window_target.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tormalune {

static_assert(sizeof(Pixel) == sizeof(SDL_Color) && sizeof(Pixel) == sizeof(std::uint32_t));

namespace {

// Words of the machine with blue in the lowest byte, and in the highest alpha or a pad that the display does not read,
// as most displays take them: a frame drawn blue first is such pixels as it stands. The formats are words, whose bytes
// lie the other way round on a big-endian machine.
bool IsBlueFirst(std::uint32_t sdl_format) {
  return std::endian::native == std::endian::little &&
         (sdl_format == SDL_PIXELFORMAT_ARGB8888 || sdl_format == SDL_PIXELFORMAT_XRGB8888);
}

Canvas PixelsOf(const SDL_Surface* window) {
  return {static_cast<Pixel*>(window->pixels), window->w, window->h, window->pitch / static_cast<int>(sizeof(Pixel))};
}

// Into a window whose pixels only SDL knows how to copy into, through `drawn`, the frame as SDL sees it.
bool BlitToWindow(const Bitmap& frame, bool blue_first, const std::vector<SDL_Rect>& areas, SDL_Surface*& drawn,
                  SDL_Surface* window) {
  if (!drawn || drawn->pixels != frame.pixels.data() || drawn->w != frame.width || drawn->h != frame.height) {
    if (drawn) SDL_FreeSurface(drawn);
    // The formats named by their bytes' order in memory, as a Pixel's are.
    drawn = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.pixels.data()), frame.width, frame.height, 32,
                                               frame.width * static_cast<int>(sizeof(Pixel)),
                                               blue_first ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32);
    if (!drawn) return false;
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
  }
  // Copied as the software renderer copied a whole frame, so that each pixel comes out as it did.
  for (const SDL_Rect& area : areas) {
    SDL_Rect into = area;
    SDL_BlitSurface(drawn, &area, window, &into);
  }
  return true;
}

}  // namespace

WindowTarget::WindowTarget(SDL_Window* window)
    : window_(window), renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    // The software renderer drew into the window's own pixels, which are drawn here instead. Their order is told to
    // the memory before any page is, and kept: a window that changes it later is copied into by SDL.
    SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);
    if (!pixels) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    blue_first_ = IsBlueFirst(pixels->format->format);
    memory_ =
        std::make_unique<PartialTarget>(MemoryTarget::Placement::WholePixels,
                                        blue_first_ ? PartialTarget::Order::BlueFirst : PartialTarget::Order::RedFirst);
    // Made now, while the first frame's pictures are still being made, rather than after them.
    Aim(pixels);
  }
}

WindowTarget::~WindowTarget() {
  DropPages();
  if (drawn_) SDL_FreeSurface(drawn_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

Vec2 WindowTarget::PixelSize() const {
  int width = 0;
  int height = 0;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window_, &width, &height);
  }
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void WindowTarget::AddPage(int page, int width, int height) {
  if (memory_) return memory_->AddPage(page, width, height);
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  if (page == static_cast<int>(pages_.size())) {
    pages_.push_back(made);
  } else {
    pages_[page] = made;
  }
}

void WindowTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  if (memory_) return memory_->Upload(page, x, y, bitmap);
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(pages_[page], &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

void WindowTarget::CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) {
  memory_->CopyBetweenPages(from, area, to, x, y);
}

void WindowTarget::DropPage(int page) {
  if (memory_) return memory_->DropPage(page);
  SDL_DestroyTexture(std::exchange(pages_[page], nullptr));
}

void WindowTarget::DropPages() {
  if (memory_) memory_->DropPages();
  for (SDL_Texture* page : std::exchange(pages_, {})) {
    if (page) SDL_DestroyTexture(page);
  }
}

void WindowTarget::Draw(const DrawList& frame) {
  if (memory_) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!DrawsWhereShown(window)) Aim(window);
    memory_->Draw(frame);
    return Show(window);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, frame.background.r, frame.background.g, frame.background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  for (const Batch& batch : frame.batches) {
    SDL_Texture* page = batch.page == kNoPage ? nullptr : pages_[batch.page];
    const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (page) SDL_SetTextureBlendMode(page, blend);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer_, &clip);

    const Vertex& first = frame.vertices[batch.first_vertex];
    const int vertex_count = frame.indices[batch.first_index + batch.index_count - 1] + 1;
    SDL_RenderGeometryRaw(renderer_, page, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          vertex_count, &frame.indices[batch.first_index], batch.index_count, sizeof(int));
  }
  SDL_RenderPresent(renderer_);
}

bool WindowTarget::Repeat() {
  return memory_ && !show_whole_ && DrawsWhereShown(SDL_GetWindowSurface(window_)) && memory_->Repeat();
}

bool WindowTarget::TakesFrame(const SDL_Surface* window) const {
  const Vec2 size = PixelSize();
  return blue_first_ && IsBlueFirst(window->format->format) && !SDL_MUSTLOCK(window) &&
         window->pitch % static_cast<int>(sizeof(Pixel)) == 0 && static_cast<float>(window->w) == size.x &&
         static_cast<float>(window->h) == size.y;
}

bool WindowTarget::DrawsWhereShown(const SDL_Surface* window) const {
  if (resized_ || !window || window != shown_ || TakesFrame(window) != straight_) return false;
  const Canvas& drawn = memory_->canvas();
  if (straight_) return drawn == PixelsOf(window);
  return drawn.Size() == PixelSize() && drawn.width == window->w && drawn.height == window->h;
}

void WindowTarget::Aim(SDL_Surface* window) {
  straight_ = window && TakesFrame(window);
  resized_ = false;
  // SDL keeps what its pixels hold from one showing to the next, covered or not, but pixels made anew, even where the
  // old ones were, hold none of the frame: after a resize they are drawn whole.
  if (straight_) return memory_->DrawInto(PixelsOf(window));
  // The memory's own bitmap holds the frame, and need only be shown whole.
  const Vec2 size = PixelSize();
  if (memory_->bitmap().Size() != size) memory_->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void WindowTarget::Show(SDL_Surface* window) {
  if (!window) return;
  const Canvas& frame = memory_->canvas();
  // A window that was resized, or uncovered, holds none of the frame.
  if (window != shown_ || window->w != frame.width || window->h != frame.height) show_whole_ = true;
  shown_ = window;
  const std::vector<PixelRect>& changed = memory_->changed();
  if (changed.empty() && !show_whole_) return;
  thread_local std::vector<SDL_Rect> areas;
  areas.clear();
  if (std::exchange(show_whole_, false)) {
    areas.push_back({0, 0, std::min(frame.width, window->w), std::min(frame.height, window->h)});
  } else {
    for (const PixelRect& area : changed) areas.push_back({area.x, area.y, area.width, area.height});
  }
  if (!straight_ && !BlitToWindow(memory_->bitmap(), blue_first_, areas, drawn_, window)) return;
  SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

}  // namespace tormalune
