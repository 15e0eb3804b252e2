#pragma once

#include <memory>
#include <vector>

#include "platform/render/memory_target.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tormalune {

/// Draws frames into a window, on the graphics card where there is one. Without one, SDL's own drawing takes several
/// times as long as drawing the frame in memory on all cores, which is then done instead: SDL only shows it.
class WindowTarget : public RenderTarget {
 public:
  /// Throws std::runtime_error when nothing can draw into the window.
  explicit WindowTarget(SDL_Window* window);
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;
  ~WindowTarget() override;

  /// More than the window's own size on a high-DPI display.
  Vec2 PixelSize() const;

  void AddPage(int page, int width, int height) override;
  void Upload(int page, int x, int y, const Bitmap& bitmap) override;
  bool TakesUploadsFromAnyThread() const override { return memory_ != nullptr; }
  /// Only pages in memory: a graphics card's pages are not the heap's, and SDL copies between them only by drawing.
  bool CopiesBetweenPages() const override { return memory_ != nullptr; }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override;
  void DropPage(int page) override;
  void DropPages() override;
  void Draw(const DrawList& frame) override;

 private:
  void MakeShown(int width, int height);
  void Show(const Bitmap& frame);

  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> pages_;
  std::unique_ptr<MemoryTarget> memory_;  // Without a graphics card.
  SDL_Texture* shown_ = nullptr;          // Where the frame drawn in memory is shown from.
};

}  // namespace tormalune
