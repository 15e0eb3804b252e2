#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/ease.h"
#include "platform/particles.h"

/// The vocabulary in which effects are drawn. Lengths are world units; times are shares of the effect's life, or of
/// one round of a lasting effect.
namespace tormalune::fx {

/// One picture that grows, moves, turns and fades.
struct Stroke {
  Vec2 size;        ///< At its end. A height of 0 keeps the picture's shape.
  Vec2 from{1, 1};  ///< The share of that size at which it starts.
  Vec2 travel;
  float spin = 0;  ///< Degrees in all.
  Ease ease = Ease::OutCubic;
  float start = 0;
  float length = 1;
  float fade_in = 0;  ///< Shares of its length.
  float fade_out = 0;
  int repeats = 1;      ///< Every second repeat is mirrored, which makes fire and lightning flicker.
  bool swings = false;  ///< Goes there and back, and is never mirrored.
};

struct Layer {
  std::string_view shape;
  Color hue;
  std::variant<Stroke, Emitter> motion;
  bool is_light = false;
  Pose pose;
  float alpha = 1;
  bool behind = false;     ///< Drawn behind the figures.
  std::string_view child;  ///< The child of the effect object that holds it; empty for the one named like the effect.
};

/// Stretches a layer's times by `length` and puts them off by `start`.
void Retime(Layer& layer, float start, float length);

/// Layers from the bottom up. Each modifier answers a copy with all its layers changed.
class Painting {
 public:
  explicit Painting(Layer layer) : layers_{layer} {}

  const std::vector<Layer>& layers() const { return layers_; }
  Painting operator+(const Painting& above) const;

  Painting At(float x, float y) const;
  Painting Turned(float degrees) const;
  Painting Mirrored() const;
  /// Lays it on the floor, behind the figures.
  Painting OnFloor() const;
  /// Shows it as a circle seen from the side.
  Painting Flat() const;
  Painting Behind() const;
  Painting Alpha(float alpha) const;
  Painting In(std::string_view child) const;
  /// Plays it between two moments instead of all the time.
  Painting During(float start, float end) const;

  /// These change strokes alone.
  Painting From(float width, float height) const;
  Painting Moving(float x, float y, Ease ease = Ease::OutCubic) const;
  Painting Spinning(float degrees) const;
  Painting Fading(float in, float out) const;
  Painting Flickering(int repeats) const;
  Painting Swinging(int repeats = 1) const;

  /// Turns bursts of particles into steady streams.
  Painting Endless() const;

 private:
  template <typename Change>
  Painting WithLayers(Change change) const;
  template <typename Motion, typename Change>
  Painting With(Change change) const;

  std::vector<Layer> layers_;
};

}  // namespace tormalune::fx
