#include "effects/stroke_node.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/render/painter.h"

namespace tormalune {
namespace {

// Larger strokes than this, in world units, are blown up from a coarser picture: making a fine one would cost a frame.
constexpr float kSharpSize = 12;
constexpr float kSharpLightSize = 2;

/// `t` runs from 0 to 1 over the stroke's length. The scale is a share of its full size.
Pose PoseAt(const fx::Stroke& stroke, float t) {
  const float rounds = t * static_cast<float>(stroke.repeats);
  const int round = std::min(static_cast<int>(rounds), stroke.repeats - 1);
  float phase = rounds - static_cast<float>(round);
  if (stroke.swings) phase = (1 - std::cos(phase * 2 * kPi)) / 2;
  const float eased = Eased(stroke.ease, phase);
  const float mirror = !stroke.swings && round % 2 == 1 ? -1 : 1;
  return {.position = stroke.travel * eased,
          .rotation = stroke.spin * phase,
          .scale = Lerp(stroke.from, Vec2{1, 1}, eased) * Vec2{mirror, 1}};
}

float AlphaAt(const fx::Stroke& stroke, float t) {
  const float in = stroke.fade_in > 0 ? t / stroke.fade_in : 1;
  const float out = stroke.fade_out > 0 ? (1 - t) / stroke.fade_out : 1;
  return std::min({in, out, 1.0f});
}

}  // namespace

StrokeNode::StrokeNode(Scene& scene, std::string name, std::string_view sprite, const fx::Stroke& stroke, float seconds)
    : Node(scene, std::move(name)), picture_(assets().Find(sprite)), stroke_(stroke), seconds_(seconds) {}

void StrokeNode::OnShownChanged(bool shown) {
  if (shown) started_ = clock().GameSeconds();
}

float StrokeNode::Progress() const {
  const double rounds = (clock().GameSeconds() - started_) / seconds_;
  return (static_cast<float>(loop ? rounds - std::floor(rounds) : rounds) - stroke_.start) / stroke_.length;
}

bool StrokeNode::DrawsAsDrawn() const {
  const float t = Progress();
  return drawn_ && *drawn_ == (!picture_ || t < 0 || t > 1 ? std::nullopt : std::optional(t));
}

std::optional<int> StrokeNode::StepsUntilChange(float time_scale) const {
  // One that loops is seen in the picture, and one that has ended draws nothing again.
  const float t = Progress();
  if (time_scale <= 0 || loop || !picture_ || t > 1) return std::nullopt;
  if (t >= 0) return 1;
  // At worst a step early, never late.
  const double seconds = (started_ + (stroke_.start * seconds_)) - clock().GameSeconds();
  return static_cast<int>(std::clamp(std::floor(seconds * kStepsPerSecond / time_scale), 1.0, 1e9));
}

void StrokeNode::Draw(Painter& painter) const {
  const float t = Progress();
  drawn_ = !picture_ || t < 0 || t > 1 ? std::nullopt : std::optional(t);
  if (!picture_ || t < 0 || t > 1) return;

  const float across = stroke_.size.x / picture_->view.width;
  const Vec2 unit{across, stroke_.size.y > 0 ? stroke_.size.y / picture_->view.height : across};
  const Affine to_node = Affine(PoseAt(stroke_, t)) * Affine({unit.x, 0}, {0, -unit.y}, {});
  if (!painter.CanSee(to_node.Bounds(picture_->view))) return;
  const float detail =
      std::min(1.0f, (is_light ? kSharpLightSize : kSharpSize) / std::max(stroke_.size.x, stroke_.size.y));
  painter.DrawWhole(painter.Prepare(*picture_, unit * detail), to_node,
                    {color.WithAlpha(color.a * AlphaAt(stroke_, t)), is_light ? Blend::Add : Blend::Normal});
}

}  // namespace tormalune
