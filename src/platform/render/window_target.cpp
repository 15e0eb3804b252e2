#include "platform/render/window_target.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/render/window_pixels.h"

namespace tormalune {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

namespace {

// Into a window whose pixels only SDL knows how to copy into, through `drawn`, the frame as SDL sees it.
bool BlitToWindow(const Bitmap& frame, const std::vector<SDL_Rect>& areas, SDL_Surface*& drawn, SDL_Surface* window) {
  if (!drawn || drawn->pixels != frame.pixels.data() || drawn->w != frame.width || drawn->h != frame.height) {
    if (drawn) SDL_FreeSurface(drawn);
    drawn = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.pixels.data()), frame.width, frame.height, 32,
                                               frame.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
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
    // The software renderer drew into the window's own pixels, which are drawn here instead.
    SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    if (!SDL_GetWindowSurface(window_)) {
      throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    }
    memory_ = std::make_unique<PartialTarget>(MemoryTarget::Placement::WholePixels);
    // Made now, while the first frame's pictures are still being made, rather than after them.
    const Vec2 size = PixelSize();
    memory_->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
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
    const Vec2 size = PixelSize();
    if (memory_->bitmap().Size() != size) memory_->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    // Where the window's pixels take the frame as they are, each band is copied there as soon as it is drawn, while
    // it is still in the cache of the core that drew it: read back later, from memory, it cost the copy most of its
    // time.
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    const bool in_bands = window && window == shown_ && !show_whole_ && window->w == memory_->bitmap().width &&
                          window->h == memory_->bitmap().height &&
                          BlueFirstOf(window->format->format) != BlueFirst::No && SDL_LockSurface(window) == 0;
    if (in_bands) {
      memory_->AfterEachBand(
          [window, kind = BlueFirstOf(window->format->format)](const Bitmap& drawn, std::span<const PixelRect> areas) {
            for (const PixelRect& area : areas) {
              CopyBlueFirst(drawn, area, kind, static_cast<std::byte*>(window->pixels), window->pitch);
            }
          });
    }
    memory_->Draw(frame);
    if (in_bands) {
      memory_->AfterEachBand(nullptr);
      SDL_UnlockSurface(window);
    }
    return Show(memory_->changed(), in_bands);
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
  if (!memory_ || show_whole_ || memory_->bitmap().Size() != PixelSize()) return false;
  const SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window || window != shown_ || window->w != memory_->bitmap().width || window->h != memory_->bitmap().height) {
    return false;
  }
  return memory_->Repeat();
}

void WindowTarget::Show(const std::vector<PixelRect>& changed, bool copied) {
  const Bitmap& frame = memory_->bitmap();
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  // A window that was resized, or uncovered, holds none of the frame.
  if (window != shown_ || window->w != frame.width || window->h != frame.height) show_whole_ = true;
  shown_ = window;
  if (changed.empty() && !show_whole_) return;
  thread_local std::vector<SDL_Rect> areas;
  areas.clear();
  if (std::exchange(show_whole_, false)) {
    areas.push_back({0, 0, std::min(frame.width, window->w), std::min(frame.height, window->h)});
  } else {
    for (const PixelRect& area : changed) areas.push_back({area.x, area.y, area.width, area.height});
  }
  const BlueFirst kind = BlueFirstOf(window->format->format);
  if (copied) {
    // Each band was copied as it was drawn, and the window's pixels, its size and what it shows are as they were.
  } else if (kind != BlueFirst::No && SDL_LockSurface(window) == 0) {
    for (const SDL_Rect& area : areas) {
      CopyBlueFirst(frame, {area.x, area.y, area.w, area.h}, kind, static_cast<std::byte*>(window->pixels),
                    window->pitch);
    }
    SDL_UnlockSurface(window);
  } else if (!BlitToWindow(frame, areas, drawn_, window)) {
    return;
  }
  SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

}  // namespace tormalune
