#include "platform/render/window_target.h"

#include <SDL.h>

#include <stdexcept>

namespace tormalune {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

WindowTarget::WindowTarget(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    memory_ = std::make_unique<MemoryTarget>(MemoryTarget::Placement::WholePixels);
    // Made now, while the first frame's pictures are still being made, rather than after them.
    const Vec2 size = PixelSize();
    memory_->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    MakeShown(static_cast<int>(size.x), static_cast<int>(size.y));
  }
}

WindowTarget::~WindowTarget() {
  DropPages();
  SDL_DestroyRenderer(renderer_);
}

Vec2 WindowTarget::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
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
  if (memory_) {
    memory_->DropPages();
    // A lost device loses this texture with the rest.
    if (shown_) SDL_DestroyTexture(std::exchange(shown_, nullptr));
  }
  for (SDL_Texture* page : std::exchange(pages_, {})) {
    if (page) SDL_DestroyTexture(page);
  }
}

void WindowTarget::Draw(const DrawList& frame) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (memory_) {
    const Vec2 size = PixelSize();
    const Bitmap& drawn = memory_->bitmap();
    if (drawn.Size() != size) memory_->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    memory_->Draw(frame);
    return Show(memory_->bitmap());
  }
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

void WindowTarget::MakeShown(int width, int height) {
  if (shown_) SDL_DestroyTexture(shown_);
  shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
}

void WindowTarget::Show(const Bitmap& frame) {
  int width = 0;
  int height = 0;
  if (shown_) SDL_QueryTexture(shown_, nullptr, nullptr, &width, &height);
  if (width != frame.width || height != frame.height) MakeShown(frame.width, frame.height);
  SDL_UpdateTexture(shown_, nullptr, frame.pixels.data(), frame.width * static_cast<int>(sizeof(Pixel)));
  SDL_RenderCopy(renderer_, shown_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace tormalune
