#pragma once

#include <memory>
#include <vector>

#include "platform/render/partial_target.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tormalune {

/// Draws frames into a window, on the graphics card where there is one. Without one, SDL's own drawing takes several
/// times as long as drawing the frame in memory on all cores, which is then done instead, and only where the frame
/// changed: straight into the window's own pixels where they are words of the machine, blue first, as most displays'
/// are, and else into memory that SDL copies into them; SDL shows only what changed, and a frame in which nothing
/// changed costs nothing more.
class WindowTarget : public RenderTarget {
 public:
  /// Throws std::runtime_error when nothing can draw into the window.
  explicit WindowTarget(SDL_Window* window);
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;
  ~WindowTarget() override;

  /// More than the window's own size on a high-DPI display.
  Vec2 PixelSize() const;
  /// Has the next frame shown whole, as when the window was covered and is uncovered: its pixels still hold the frame.
  void ShowAgain() { show_whole_ = true; }
  /// Has the next frame drawn whole and shown so, as once the window's size changed: SDL then makes its pixels anew,
  /// maybe where the old ones were and of the same size, after a change there and back.
  void Resized() { resized_ = show_whole_ = true; }
  /// Whether the next frame is shown whole, which a still screen must not wait for.
  bool ShowsWhole() const { return show_whole_; }
  /// Whether, without a graphics card, the last frame drawn was the one shown before it.
  bool IsStill() const { return memory_ && memory_->IsStill(); }
  /// Without a graphics card, lets a flicker of colours go undrawn for that many frames in a row (see PartialTarget).
  void HoldSlightChanges(int frames) {
    if (memory_) memory_->HoldSlightChanges(frames);
  }

  void AddPage(int page, int width, int height) override;
  void Upload(int page, int x, int y, const Bitmap& bitmap) override;
  bool TakesUploadsFromAnyThread() const override { return memory_ != nullptr; }
  /// Only pages in memory: a graphics card's pages are not the heap's, and SDL copies between them only by drawing.
  bool CopiesBetweenPages() const override { return memory_ != nullptr; }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override;
  void DropPage(int page) override;
  void DropPages() override;
  void Draw(const DrawList& frame) override;
  /// Without a graphics card, as PartialTarget's, unless the window is to be shown whole; on one never, as every
  /// frame is drawn whole there.
  bool Repeat() override;

 private:
  // Whether the window's pixels take the frame as it is drawn.
  bool TakesFrame(const SDL_Surface* window) const;
  // Whether the memory draws where the next frame is to be drawn: the window's pixels where they take it, and else a
  // bitmap of the window's size.
  bool DrawsWhereShown(const SDL_Surface* window) const;
  // Has the memory draw there, the next frame whole where that is new to it.
  void Aim(SDL_Surface* window);
  void Show(SDL_Surface* window);

  SDL_Window* window_;
  SDL_Renderer* renderer_;  // Null without a graphics card.
  std::vector<SDL_Texture*> pages_;
  std::unique_ptr<PartialTarget> memory_;  // Without a graphics card.
  bool blue_first_ = false;                // The order that `memory_` draws in, told once, before any page.
  bool straight_ = false;                  // Whether `memory_` draws into the window's pixels.
  SDL_Surface* drawn_ = nullptr;           // The memory's frame, as SDL copies from it into pixels of another kind.
  SDL_Surface* shown_ = nullptr;           // The window's pixels that were last shown, which SDL owns.
  bool show_whole_ = true;
  bool resized_ = false;  // Since the memory was last aimed at the window: its pixels may be new where they were.
};

}  // namespace tormalune
