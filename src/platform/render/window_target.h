#pragma once

#include <vector>

#include "platform/render/render_target.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tormalune {

/// Draws frames into a window, on the graphics card where there is one.
class WindowTarget : public RenderTarget {
 public:
  /// Throws std::runtime_error when nothing can draw into the window.
  explicit WindowTarget(SDL_Window* window);
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;
  ~WindowTarget() override;

  /// More than the window's own size on a high-DPI display.
  Vec2 PixelSize() const;

  void AddPage(int width, int height) override;
  void Upload(int page, int x, int y, const Bitmap& bitmap) override;
  void DropPages() override;
  void Draw(const DrawList& frame) override;

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> pages_;
};

}  // namespace tormalune
