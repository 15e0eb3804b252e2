#include "platform/render/window_target.h"

#include <SDL.h>

#include <stdexcept>

namespace tormalune {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

WindowTarget::WindowTarget(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!renderer_) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

WindowTarget::~WindowTarget() { SDL_DestroyRenderer(renderer_); }

Vec2 WindowTarget::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void WindowTarget::AddPage(int width, int height) {
  SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
  pages_.push_back(page);
}

void WindowTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(pages_[page], &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

void WindowTarget::DropPages() {
  for (SDL_Texture* page : std::exchange(pages_, {})) SDL_DestroyTexture(page);
}

void WindowTarget::Draw(const DrawList& frame) {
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

}  // namespace tormalune
