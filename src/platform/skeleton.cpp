/*
 * Poses a skeleton from keyframes and draws the pictures that its skin hangs on the bones. A
 * moment of the skeleton's own clock, which stops while it is frozen, gives a time in the
 * animation, then local poses blended with those faded from, then bone transforms, kept for the
 * last moment asked for. Drawing may hold a loop at a slightly earlier moment to save work, and
 * notes what it showed, so that a later frame can tell whether it would look the same. Bone
 * followers and still pictures use the same posing.
 */
#include "platform/skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/diagnostics.h"
#include "platform/render/painter.h"

namespace tormalune {
namespace {

// Needs at least one key, in order of time. Before the first key its value holds, and after the
// last key that one's. The ease is that of the key being approached: with a linear ease, from 10
// at 0 s to 30 at 2 s, the value at 0.5 s is 15. Keys at the same time never divide by zero, as
// `next` is strictly later than `time`.
float ValueAt(const std::vector<Keyframe>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// Timelines change the setup pose rather than replace it: moves and turns are added and scales
// multiplied, so a bone without a timeline keeps its setup. Without an animation all bones do.
std::vector<Pose> PosesAt(const SkeletonData& data, const Animation* animation, float time) {
  std::vector<Pose> poses;
  poses.reserve(data.bones.size());
  for (const BoneData& bone : data.bones) poses.push_back(bone.setup);
  if (!animation) return poses;
  for (const BoneTimeline& timeline : animation->bones) {
    if (timeline.keys.empty()) continue;
    const float value = ValueAt(timeline.keys, time);
    Pose& pose = poses[timeline.bone];
    switch (timeline.channel) {
      case BoneChannel::X: pose.position.x += value; break;
      case BoneChannel::Y: pose.position.y += value; break;
      case BoneChannel::Rotation: pose.rotation += value; break;
      case BoneChannel::ScaleX: pose.scale.x *= value; break;
      case BoneChannel::ScaleY: pose.scale.y *= value; break;
    }
  }
  return poses;
}

std::vector<Affine> Chain(const SkeletonData& data, const std::vector<Pose>& poses) {
  std::vector<Affine> transforms;
  transforms.reserve(poses.size());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    // Each parent must come before its children in the data, since its transform is read from
    // those already made.
    const int parent = data.bones[i].parent;
    transforms.push_back(parent < 0 ? Affine(poses[i]) : transforms[parent] * poses[i]);
  }
  return transforms;
}

std::string_view AttachmentAt(const SkeletonData& data, const Animation* animation, int slot, float time) {
  std::string_view name = data.slots[slot].attachment;
  if (!animation) return name;
  for (const AttachmentTimeline& timeline : animation->attachments) {
    if (timeline.slot != slot) continue;
    for (const AttachmentTimeline::Key& key : timeline.keys) {
      // The last key that is not later than `time` wins, so keys must be in order of time. Before
      // the first key the slot's own attachment stays.
      if (key.time <= time) name = key.attachment;
    }
  }
  return name;
}

// From the pixels of an attachment's picture to the units of its pose.
Affine PixelsToUnits(const SkeletonData& data) {
  // Rows of a picture run down and units run up, hence the minus: at 100 pixels per unit, (50, 20)
  // becomes (0.5, -0.2).
  return {{1 / data.pixels_per_unit, 0}, {0, -1 / data.pixels_per_unit}, {}};
}

}  // namespace

Skeleton::Skeleton(Scene& scene, std::string name, const SkeletonData& data)
    : Node(scene, std::move(name)), data_(data), worn_(data.slots.size()), slot_colors_(data.slots.size()) {}

void Skeleton::SetSkin(Skin skin) {
  skin_ = std::move(skin);
  Dress();
}

void Skeleton::MergeSkin(const Skin* skin) {
  skin_.Merge(skin);
  Dress();
}

// Must follow every change of `skin_`, because `worn_` points at its attachments. The measured
// speed goes too, as it depends on the parts worn. An attachment whose picture is not found is
// left out.
void Skeleton::Dress() {
  fastest_of_ = nullptr;
  for (std::vector<Worn>& slot : worn_) slot.clear();
  for (const Attachment& attachment : skin_.attachments()) {
    if (const Picture* picture = assets().Find(attachment.picture))
      worn_[attachment.slot].push_back({&attachment, picture});
  }
}

void Skeleton::Play(std::string_view animation, float speed, bool loop, float start_time) {
  const Animation* found = data_.FindAnimation(animation);
  if (!found) return services().diagnostics.MissingAsset("Animation/" + std::string(animation));
  // An animation that is replaced in the step in which it began was never seen, so the fade keeps its start.
  if (track_.animation && fade_started_ != Now()) faded_from_ = LocalPoses(Now());
  fade_started_ = Now();
  track_ = {found, speed, loop, start_time, Now()};
  // The transforms are kept by time alone, so without this a second look in the same step would
  // still get the old animation's.
  posed_at_.reset();
}

std::string_view Skeleton::animation() const { return track_.animation ? track_.animation->name : std::string_view(); }

float Skeleton::TrackTime() const { return TrackTimeAt(Now()); }

float Skeleton::TrackTimeAt(double now) const {
  // Subtracted as doubles and only then narrowed, so that a long-running clock does not make the
  // motion coarse.
  return track_.start_time + static_cast<float>(now - track_.started) * track_.speed;
}

void Skeleton::SetSpeed(float speed) {
  // The time reached becomes the new start, before the fields that it is worked out from change.
  // After 4 s at speed 1, a change to speed 2 goes on from 4 rather than leaping to 8.
  track_.start_time = TrackTime();
  track_.started = Now();
  track_.speed = speed;
}

void Skeleton::SetFrozen(bool frozen) {
  if (frozen == this->frozen()) return;
  // Frozen at 20 s and freed at 23 s, the skeleton has 3 s more to subtract, so its own clock goes
  // on from where it stopped. This reads `frozen_at_`, and so must come before that is cleared.
  if (!frozen) frozen_seconds_ += clock().GameSeconds() - *frozen_at_;
  frozen_at_ = frozen ? std::optional(clock().GameSeconds()) : std::nullopt;
}

double Skeleton::Now() const { return frozen_at_.value_or(clock().GameSeconds()) - frozen_seconds_; }

float Skeleton::AnimationTime(double now) const {
  if (!track_.animation) return 0;
  const float duration = track_.animation->duration;
  const float time = TrackTimeAt(now);
  // A loop wraps round, while anything else stays at its end. A loop of no duration takes the
  // second way too, which keeps fmod from dividing by zero.
  return track_.loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

bool Skeleton::PlaysOnce(double now) const {
  return track_.animation && !track_.loop && !frozen() && track_.speed != 0 &&
         TrackTimeAt(now) < track_.animation->duration;
}

std::pair<float, float> Skeleton::Look(double now) const {
  // Past the fade, or with nothing to fade from, the fade no longer counts.
  const auto faded = static_cast<float>(now - fade_started_);
  // The -1 makes all moments without a fade compare equal, however long ago the fade ended.
  return {AnimationTime(now), faded_from_.empty() || faded >= data_.mix_seconds ? -1.0f : faded};
}

// Gives the moment to draw: now, or for a steady loop that stands still a slightly earlier one
// that several frames share. The faster its corners move on the screen, in pixels per second, the
// more that counts in choosing the steps.
double Skeleton::ShownNow(float pixels_per_unit, bool stood) const {
  const double now = Now();
  if (!clock().HoldsLoops() || !track_.animation || !track_.loop || frozen() || !stood) return now;
  int steps = LoopPoseSteps(FastestCorner() * std::abs(track_.speed) * pixels_per_unit, true);
  if (steps == 1) return now;
  // The clock's held time is in game seconds, so its distance from the present is taken off the
  // skeleton's own time: with the game at 10.07, held at 10.00, a skeleton at 8.07 is posed at
  // 8.00.
  const auto posed_at = [&](int every) { return now - (clock().GameSeconds() - clock().LoopSeconds(every)); };
  // Near a switch of parts (a blink) it is posed as often as the other loops, so that the switch shows as before.
  if (steps > kLoopPoseSteps && SwitchesPartsBetween(posed_at(steps), now)) steps = kLoopPoseSteps;
  const double posed = posed_at(steps);
  // Soon after a start or during a fade the present is used, as a held moment could lie before the
  // start or make the fade jerk.
  return posed - std::max(track_.started, fade_started_) < data_.mix_seconds ? now : posed;
}

bool Skeleton::SwitchesPartsBetween(double from, double to) const {
  const float duration = track_.animation->duration;
  const float start = TrackTimeAt(from);
  const float end = TrackTimeAt(to);
  // A negative speed runs the track backwards, so the two ends are put in order.
  const float first = std::min(start, end);
  const float last = std::max(start, end);
  if (duration <= 0 || first == last) return false;
  // Whether the loop passes that time of its own after `first` and up to `last`.
  const auto passes = [&](float time) { return time + std::floor((last - time) / duration) * duration > first; };
  for (const AttachmentTimeline& line : track_.animation->attachments) {
    // Before its first key the slot shows what it shows unposed, so the loop's start switches it too.
    const bool from_unposed = !line.keys.empty() && line.keys.front().time > 0;
    // A slot that shows one thing all through the loop has nothing to switch to.
    if (line.keys.size() + (from_unposed ? 1 : 0) < 2) continue;
    if (from_unposed && passes(0)) return true;
    if (std::ranges::any_of(line.keys, [&](const AttachmentTimeline::Key& key) { return passes(key.time); })) {
      return true;
    }
  }
  return false;
}

// The greatest speed of any shown picture's corner, in the node's units per second at speed 1,
// found by posing the whole animation step by step. That is costly, so the result is kept until
// another animation is asked about or Dress runs. It needs an animation on the track.
float Skeleton::FastestCorner() const {
  if (fastest_of_ == track_.animation) return fastest_;
  fastest_of_ = track_.animation;
  fastest_ = 0;
  const Affine to_units = PixelsToUnits(data_);
  std::vector<Vec2> before;
  std::vector<Vec2> corners;
  const auto steps = static_cast<int>(std::ceil(track_.animation->duration * kStepsPerSecond));
  for (int step = 0; step <= steps; ++step) {
    // The last step may be cut short, so that the end of the animation is posed as well.
    const float time = std::min(track_.animation->duration, static_cast<float>(step) * kStepSeconds);
    const std::vector<Affine> bones = Chain(data_, PosesAt(data_, track_.animation, time));
    corners.clear();
    for (std::size_t slot = 0; slot < worn_.size(); ++slot) {
      const std::string_view shown = AttachmentAt(data_, track_.animation, static_cast<int>(slot), time);
      for (const auto& [attachment, picture] : worn_[slot]) {
        if (attachment->name != shown) continue;
        const Affine to_node = bones[data_.slots[slot].bone] * attachment->pose * to_units;
        const Rect view = picture->view;
        for (const Vec2 corner : {view.Min(), view.Max(), Vec2{view.x, view.Max().y}, Vec2{view.Max().x, view.y}}) {
          corners.push_back(to_node.Apply(corner));
        }
      }
    }
    // One part shown in place of another is a change of picture, not a motion.
    if (corners.size() != before.size()) before.clear();
    for (std::size_t i = 0; i < before.size(); ++i) {
      fastest_ = std::max(fastest_, (corners[i] - before[i]).Length() * kStepsPerSecond);
    }
    std::swap(before, corners);
  }
  return fastest_;
}

// A slot that the data lacks reads as white here, and setting its colour does nothing.
Color Skeleton::SlotColor(std::string_view slot) const {
  const std::optional<int> index = data_.FindSlot(slot);
  return index ? slot_colors_[*index] : kWhite;
}

void Skeleton::SetSlotColor(std::string_view slot, Color tint) {
  if (const std::optional<int> index = data_.FindSlot(slot)) slot_colors_[*index] = tint;
}

void Skeleton::ResetSlotColors() { std::ranges::fill(slot_colors_, kWhite); }

std::vector<Pose> Skeleton::LocalPoses(double now) const {
  std::vector<Pose> poses = PosesAt(data_, track_.animation, AnimationTime(now));
  const auto faded = static_cast<float>(now - fade_started_);
  if (faded_from_.empty() || faded >= data_.mix_seconds) return poses;
  const float t = faded / data_.mix_seconds;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    // The poses faded from came from the same data, so both lists have one pose for each bone, in
    // the same order.
    const Pose& from = faded_from_[i];
    Pose& pose = poses[i];
    // Turns the short way round: from 350 to 10 degrees the difference of -340 becomes 20, and the
    // bone passes 360 instead of spinning back.
    const float shortest_turn = std::remainder(pose.rotation - from.rotation, 360.0f);
    pose = {Lerp(from.position, pose.position, t), from.rotation + shortest_turn * t, Lerp(from.scale, pose.scale, t)};
  }
  return poses;
}

// Keeps one moment only. The reference that it returns shows other poses once a different moment
// is asked for, as may happen between drawing a held loop and placing a follower.
const std::vector<Affine>& Skeleton::BoneTransforms(double now) const {
  if (posed_at_ != now) transforms_ = Chain(data_, LocalPoses(now));
  posed_at_ = now;
  return transforms_;
}

Affine Skeleton::BoneTransform(std::string_view bone) const {
  const std::optional<int> index = data_.FindBone(bone);
  return index ? BoneTransforms(Now())[*index] : Affine();
}

Vec2 Skeleton::BoneWorldPosition(std::string_view bone) const {
  return WorldTransform().Apply(BoneTransform(bone).origin);
}

bool Skeleton::DrawsAsDrawn() const {
  // One that acts is drawn, so that it notes so; one that was never drawn, or has moved, draws otherwise.
  if (!drawn_ || PlaysOnce(Now()) || WorldTransform() != *drawn_at_) return false;
  // The transform was just found unchanged, so the skeleton counts as having stood, as Draw would
  // find.
  return Look(ShownNow(drawn_->pixels_per_unit, true)) == drawn_->look;
}

std::optional<int> Skeleton::StepsUntilChange(float time_scale) const {
  // Its time is the game's; an endless animation is seen in the picture, and one that ended holds its last pose.
  if (time_scale <= 0 || frozen() || !track_.animation || track_.loop) return std::nullopt;
  const double now = Now();
  // A short animation can end before the fade into it does, and the picture goes on changing until
  // then.
  if (PlaysOnce(now) || Look(now).second >= 0) return 1;
  return std::nullopt;
}

void Skeleton::Draw(Painter& painter) const {
  const Affine standing = WorldTransform();
  const bool stood = drawn_at_ && standing == *drawn_at_;
  // One that plays something that ends, or moves about (runs in, walks), is acting.
  if (PlaysOnce(Now()) || (drawn_at_ && !stood)) clock().NoteActing();
  drawn_at_ = standing;
  const double now = ShownNow(painter.PixelsPerUnit(), stood);
  // Notes the moment shown, which may be a held one, and the scale, from which DrawsAsDrawn works
  // out the next.
  drawn_ = Drawn{Look(now), painter.PixelsPerUnit()};
  const float time = AnimationTime(now);
  for (std::size_t slot = 0; slot < worn_.size(); ++slot) {
    if (worn_[slot].empty()) continue;
    const std::string_view shown = AttachmentAt(data_, track_.animation, static_cast<int>(slot), time);
    for (const auto& [attachment, picture] : worn_[slot]) {
      if (attachment->name != shown) continue;
      // Read from the right: picture pixels to units, then the attachment's place on its bone,
      // then the bone's in the node.
      const Affine to_node = BoneTransforms(now)[data_.slots[slot].bone] * attachment->pose * PixelsToUnits(data_);
      if (!painter.CanSee(to_node.Bounds(picture->view))) continue;
      // By area, so that squash and stretch do not ask for new sizes.
      const float unit = std::sqrt(std::abs(to_node.Determinant()));
      // Twice as wide and half as high gives the same determinant, and so the same size of
      // picture.
      painter.DrawWhole(painter.Prepare(*picture, {unit, unit}), to_node,
                        {color * slot_colors_[slot] * attachment->color});
    }
  }
}

BoneFollower::BoneFollower(Node& node, Skeleton& skeleton, std::string_view bone, Vec2 offset, bool follow_rotation)
    : Behaviour(node), skeleton_(skeleton), bone_(bone), offset_(offset), follow_rotation_(follow_rotation) {
  // Puts the node in its place at once, rather than at the first update.
  BoneFollower::Update(0);
}

bool BoneFollower::Update(float /*seconds*/) {
  // Once the skeleton is gone the node stays where it was last put.
  if (!skeleton_) return false;
  const Vec2 place = node().position;
  const float rotation = node().rotation;
  const Affine bone = skeleton_->WorldTransform() * skeleton_->BoneTransform(bone_);
  node().SetWorldPosition(bone.Apply(offset_));
  if (follow_rotation_) {
    // A node's rotation is relative to its parent, so the bone's direction in the world is first
    // taken into the parent's space. The node must have a parent.
    node().rotation = AngleOf(node().parent()->WorldTransform().Inverse().ApplyToVector(bone.x_axis));
  }
  return node().position != place || node().rotation != rotation;
}

Recipe DrawSkeletonPicture(const SkeletonData& data, const Skin& skin, std::string_view animation, float time) {
  const Animation* played = data.FindAnimation(animation);
  const std::vector<Affine> bones = Chain(data, PosesAt(data, played, time));
  const Affine to_units = PixelsToUnits(data);
  Recipe recipe;
  for (int slot = 0; slot < static_cast<int>(data.slots.size()); ++slot) {
    if (const Attachment* attachment = skin.Find(slot, AttachmentAt(data, played, slot, time))) {
      recipe.layers.push_back(
          {.art = attachment->picture,
           .transform = to_units.Inverse() * bones[data.slots[slot].bone] * attachment->pose * to_units});
    }
  }
  return recipe;
}

}  // namespace tormalune
