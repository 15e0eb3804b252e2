#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/node.h"
#include "platform/recipe.h"
#include "platform/skeleton_data.h"

namespace tormalune {

struct Picture;

/// A cut-out puppet with one animation track, on game time. The node's colour tints the whole of it.
/// Its pose is worked out only when it is drawn or asked for.
class Skeleton : public Node {
 public:
  /// `data` must outlive the skeleton.
  Skeleton(Scene& scene, std::string name, const SkeletonData& data);

  const SkeletonData& data() const { return data_; }
  const Skin& skin() const { return skin_; }
  void SetSkin(Skin skin);
  /// Adds the attachments of a skin to the one that it wears.
  void MergeSkin(const Skin* skin);

  /// Cross-fades to an animation from `start_time` into it. One that does not loop holds its last pose.
  /// An unknown name changes nothing and counts as a missing asset.
  void Play(std::string_view animation, float speed = 1, bool loop = false, float start_time = 0);
  /// The name of the animation on the track; empty before the first.
  std::string_view animation() const;
  /// How far the track has played, in the animation's own seconds.
  float TrackTime() const;
  float speed() const { return track_.speed; }
  void SetSpeed(float speed);
  /// A frozen skeleton holds its pose.
  void SetFrozen(bool frozen);
  bool frozen() const { return frozen_at_.has_value(); }

  /// Unknown slots read as white and ignore a tint.
  Color SlotColor(std::string_view slot) const;
  void SetSlotColor(std::string_view slot, Color tint);
  void ResetSlotColors();

  /// Where a bone is now, in the skeleton's own space; an unknown bone is at the origin.
  Affine BoneTransform(std::string_view bone) const;
  Vec2 BoneWorldPosition(std::string_view bone) const;

  void Draw(Painter& painter) const override;
  bool FollowsTime() const override { return true; }
  bool DrawsAsDrawn() const override;
  std::optional<int> StepsUntilChange(float time_scale) const override;

 private:
  struct Track {
    const Animation* animation = nullptr;
    float speed = 1;
    bool loop = false;
    float start_time = 0;
    double started = 0;
  };
  struct Worn {
    const Attachment* attachment;
    const Picture* picture;
  };

  double Now() const;
  float TrackTimeAt(double now) const;
  float AnimationTime(double now) const;
  std::vector<Pose> LocalPoses(double now) const;
  const std::vector<Affine>& BoneTransforms(double now) const;
  /// The moment to show: that at which the loops were last posed, for an endless animation that plays alone on a
  /// figure that stands where it stood and moves slowly enough on the screen, at that many window pixels to its unit;
  /// else now.
  double ShownNow(float pixels_per_unit, bool stood) const;
  /// Whether it plays something that ends, which counts as acting (see Clock::NoteActing).
  bool PlaysOnce(double now) const;
  /// What its picture is made of at a moment: the animation's time, and how far the fade into it has gone.
  std::pair<float, float> Look(double now) const;
  /// Whether the animation on the track switches what a slot shows after `from` and up to `to`.
  bool SwitchesPartsBetween(double from, double to) const;
  /// The fastest that a corner of what it wears moves in the animation on the track, in its units a second.
  float FastestCorner() const;
  void Dress();

  const SkeletonData& data_;
  Skin skin_;
  std::vector<std::vector<Worn>> worn_;  // By slot.
  std::vector<Color> slot_colors_;
  Track track_;
  std::vector<Pose> faded_from_;
  double fade_started_ = 0;
  std::optional<double> frozen_at_;
  double frozen_seconds_ = 0;
  mutable std::vector<Affine> transforms_;
  mutable std::optional<double> posed_at_;
  mutable std::optional<Affine> drawn_at_;  ///< Where it stood when it was last drawn.
  struct Drawn {
    std::pair<float, float> look;
    float pixels_per_unit;
  };
  mutable std::optional<Drawn> drawn_;  ///< What it was last drawn as, at that many window pixels to its unit.
  mutable const Animation* fastest_of_ = nullptr;
  mutable float fastest_ = 0;
};

/// Keeps its node on a bone of a skeleton, at `offset` in the bone's space. Detach it to let go.
class BoneFollower : public Behaviour {
 public:
  BoneFollower(Node& node, Skeleton& skeleton, std::string_view bone, Vec2 offset = {}, bool follow_rotation = false);

  bool Update(float seconds) override;

 private:
  Ref<Skeleton> skeleton_;
  std::string bone_;
  Vec2 offset_;
  bool follow_rotation_;
};

/// Draws one moment of a dressed rig into a picture, which stays sharp at any size. The recipe's origin is the
/// skeleton's and its pixels are the attachments'; set its view to frame it.
Recipe DrawSkeletonPicture(const SkeletonData& data, const Skin& skin, std::string_view animation, float time);

}  // namespace tormalune
