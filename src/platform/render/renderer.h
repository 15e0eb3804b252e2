#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/draw_order.h"
#include "platform/render/viewport.h"

namespace tormalune {

/// Draws scenes onto a target, in as few batches as their order allows.
class Renderer {
 public:
  Renderer(RenderTarget& target, Fonts& fonts) : target_(target), atlas_(target, fonts) {}

  /// Lists the pictures that drawing the scene as it stands would make, and makes them on other cores, so that a first
  /// frame can be made ready while this thread does something else, such as opening the window. Nothing may change
  /// the scene's pictures until the answer is ready.
  static std::future<std::vector<MadePicture>> MakeAhead(const Scene& scene, const Viewport& viewport, Fonts& fonts);
  /// Pictures from MakeAhead, for the next frame.
  void Adopt(std::vector<MadePicture> made) { atlas_.Adopt(std::move(made)); }
  void AddPagesAhead(int count) { atlas_.AddPagesAhead(count); }

  void Draw(const Scene& scene, const Viewport& viewport);
  /// The same, unless nothing that it would draw can differ from the frame drawn last by this call: `changes`
  /// (Engine::SceneChanges) and the viewport are what they were then (those in the world aside if that frame left
  /// the world out), every node drawn then that follows the time draws as it did, and the target takes that frame as
  /// drawn again (RenderTarget::Repeat). True where it drew.
  bool Draw(const Scene& scene, const Viewport& viewport, SceneChanges changes);
  /// In how many steps, at this time scale, one of the nodes drawn last that follow the time next changes of itself
  /// (Node::StepsUntilChange); none when none will.
  std::optional<int> StepsUntilChange(float time_scale) const;
  /// For when the target has lost its pages.
  void Reset() { atlas_.Clear(); }

 private:
  void Paint(const std::vector<PlacedNode>& nodes, const Viewport& viewport);

  struct Drawn {
    const Scene* scene;
    Vec2 pixels;
    SceneChanges changes;
    bool left_out_world;
  };

  RenderTarget& target_;
  Atlas atlas_;
  DrawOrder order_;
  DrawList frame_;
  std::vector<Ref<const Node>> timed_;  ///< The nodes drawn in the last frame that follow the time.
  std::optional<Drawn> drawn_;          ///< What the last frame drawn with a count of the scene's changes drew.
};

}  // namespace tormalune
