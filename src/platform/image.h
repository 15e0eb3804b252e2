#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace tormalune {

struct Picture;

inline constexpr float kPixelsPerWorldUnit = 100;

/// How a picture meets its node's box. A picture with a border is nine-sliced to the box under Contain and Stretch.
enum class Fit {
  Contain,  ///< As large as fits, keeping its shape.
  Stretch,
  Cover,   ///< Fills the box keeping its shape, cut at the edges.
  Tile,    ///< Repeated at its own size.
  Native,  ///< At its own size with its SVG origin on the pivot, whatever the box.
};

/// The direction in which a partly filled image grows. Clockwise and CounterClockwise start at the top.
enum class FillMode { Right, Left, Up, Down, Clockwise, CounterClockwise };

enum class Blend { Normal, Add };

/// A node that shows a picture by its resource path. An empty path shows nothing.
class Image : public Node {
 public:
  Image(Scene& scene, std::string name, std::string_view sprite = {});

  Fit fit = Fit::Contain;
  float pixels_per_unit = 1;  ///< For the picture's own size: Native, Tile and nine-slice borders.
  Blend blend = Blend::Normal;
  float fill = 1;  ///< The share of the picture that shows.
  FillMode fill_mode = FillMode::Right;

  void SetSprite(std::string_view path);
  /// The resource path; empty without a picture.
  std::string_view sprite() const;
  /// The picture's own size in the node's units; zero without one.
  Vec2 NativeSize() const;

  void Draw(Painter& painter) const override;

 protected:
  void DrawPicture(Painter& painter, const Picture& picture) const;

 private:
  const Picture* picture_ = nullptr;
};

/// A picture in the world: at its own size, 100 pixels to the unit, with its SVG origin on the node's position.
class Sprite : public Image {
 public:
  Sprite(Scene& scene, std::string name, std::string_view sprite = {});
};

/// A sprite sheet: its frames in turn, from the first each time it comes into view.
class SpriteSheet : public Sprite {
 public:
  SpriteSheet(Scene& scene, std::string name, const std::vector<std::string>& frames, float frames_per_second);

  bool loop = true;  ///< Otherwise it shows nothing after the last frame.

  void Draw(Painter& painter) const override;
  bool FollowsTime() const override { return true; }
  bool DrawsAsDrawn() const override { return drawn_ == FrameNow(); }
  std::optional<int> StepsUntilChange(float time_scale) const override;

 private:
  static constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);

  void OnShownChanged(bool shown) override;
  /// The frame that it shows now, or kNoFrame.
  std::size_t FrameNow() const;

  std::vector<const Picture*> frames_;
  float frames_per_second_;
  double started_ = 0;
  mutable std::optional<std::size_t> drawn_;  ///< The frame that it showed when last drawn.
};

/// Its box filled with its colour.
class ColorFill : public Node {
 public:
  ColorFill(Scene& scene, std::string name, Color fill_color = kWhite);

  void Draw(Painter& painter) const override;
  bool PaintsBoxOpaquely() const override { return color.a >= 1; }
};

}  // namespace tormalune
