/*
 * Turns stances into keys for single bones, each relative to its parent. For each key Animate
 * writes the body, moves the writer's clock on by the lag and then writes the cloth, so the order
 * of those three steps is what makes the cloth trail. The stances of an animation share one list
 * of channels, which is filled by position. The face is laid out separately afterwards, with a
 * timeline for each slot that it changes.
 */
#include "appearance/rig/stance.h"

#include <algorithm>

#include "appearance/rig/rig.h"

namespace tormalune::rig {
namespace {

/// Adds the keys of one stance after another; every stance writes the same channels in the same order.
class KeyWriter {
 public:
  KeyWriter(Animation& animation, float time, Ease ease) : animation_(animation), time_(time), ease_(ease) {}

  void Turn(Bone bone, float degrees) { Write(bone, BoneChannel::Rotation, degrees); }
  void MoveX(Bone bone, float pixels) { Write(bone, BoneChannel::X, pixels / kPixelsPerUnit); }
  void MoveY(Bone bone, float pixels) { Write(bone, BoneChannel::Y, pixels / kPixelsPerUnit); }
  void ScaleX(Bone bone, float factor) { Write(bone, BoneChannel::ScaleX, factor); }
  void ScaleY(Bone bone, float factor) { Write(bone, BoneChannel::ScaleY, factor); }

  void Delay(float seconds) {
    // The opening key stays at 0 and no key passes the end: with a lag of 0.05, keys at 0, 0.22
    // and 1 in a blow of one second become 0, 0.27 and 1.
    if (time_ > 0) time_ = std::min(time_ + seconds, animation_.duration);
  }

 private:
  void Write(Bone bone, BoneChannel channel, float value) {
    // The first stance creates the channels and later ones find them by count alone, so a write
    // skipped for one stance would put its following values on the wrong bones.
    if (next_ == animation_.bones.size()) animation_.bones.push_back({bone, channel, {}});
    animation_.bones[next_++].keys.push_back({time_, value, ease_});
  }

  Animation& animation_;
  float time_;
  Ease ease_;
  std::size_t next_ = 0;
};

float ForearmAngle(const Arm& arm) { return arm.raise + arm.bend / 2; }

void WriteArm(KeyWriter& out, const Arm& arm, float lean, Bone upper, Bone forearm, Bone grip) {
  // The torso is turned by -lean, and adding the lean cancels that. kEasyA, raised 66 and bent 30,
  // sets the upper arm at 51 and the forearm at 81.
  out.Turn(upper, arm.raise - arm.bend / 2 + lean);
  out.Turn(forearm, arm.bend);
  out.Turn(grip, -arm.blade - ForearmAngle(arm));
}

/// Places the boot, then aims and stretches the thigh to meet it.
void WriteLeg(KeyWriter& out, const Foot& foot, Vec2 leg_root, Bone thigh, Bone boot) {
  out.MoveX(boot, foot.x);
  out.MoveY(boot, foot.lift);
  out.Turn(boot, -foot.toe_down);
  // Holds only while the hip bone is moved but never turned. In kStand the far knee is (11, -42)
  // from its leg root, so the thigh turns by about 15 degrees and stretches to 1.03.
  const Vec2 to_knee = Vec2{foot.x, kKneeHeight + foot.lift} - leg_root;
  out.Turn(thigh, AngleOf({-to_knee.y, to_knee.x}));
  out.ScaleY(thigh, to_knee.Length() / kThighLength);
}

void WriteBody(KeyWriter& out, const Stance& stance) {
  out.MoveY(kRoot, stance.jump);
  out.Turn(kRoot, stance.topple);
  out.MoveX(kHip, stance.hip.x);
  out.MoveY(kHip, stance.hip.y);
  out.Turn(kTorso, -stance.lean);
  // Cancels the torso's turn, which leaves the head at -nod.
  out.Turn(kNeck, stance.lean - stance.nod);

  out.MoveX(kArmA, stance.reach - stance.twist / 3);
  out.MoveX(kArmB, stance.twist);
  WriteArm(out, stance.a, stance.lean, kArmA, kForearmA, kGripA);
  WriteArm(out, stance.b, stance.lean, kArmB, kForearmB, kGripB);
  // A shield stays nearly upright.
  out.Turn(kShield, -ForearmAngle(stance.a) - stance.lean / 2);

  const Vec2 hip = stance.hip + Vec2{0, kHipHeight};
  WriteLeg(out, stance.foot_a, hip + kLegRootA, kThighA, kBootA);
  WriteLeg(out, stance.foot_b, hip + kLegRootB, kThighB, kBootB);
  // A long skirt gathers and spreads as the figure crouches, and so never sinks into the floor.
  out.ScaleY(kHem, 1 + std::min(stance.hip.y, 0.0f) / 110);
  out.ScaleX(kHem, 1 - std::min(stance.hip.y, 0.0f) / 140);
}

void WriteCloth(KeyWriter& out, const Stance& stance) {
  out.Turn(kHair, stance.nod * 0.4f - stance.wind * 0.45f);
  out.Turn(kCape, stance.lean * 0.7f - stance.wind);
  out.Turn(kTail, -stance.wind * 1.1f);
  out.Turn(kWings, -stance.wind * 1.3f);
  out.Turn(kHem, -stance.lean * 0.3f - stance.wind * 0.2f);
}

/// What a face shows in a slot.
std::string_view Shown(Face face, std::string_view slot) {
  const bool eyes_open = face == Face::Calm || face == Face::Shout;
  if (slot == "mouth") return face == Face::Calm || face == Face::Shut ? kWorn : "shout";
  if (slot == "fang") return face == Face::Calm || face == Face::Shut ? kWorn : "";
  if (slot != "expression") return eyes_open ? kWorn : "";
  if (eyes_open) return "";
  if (face == Face::Shut) return "shut";
  return face == Face::Wince ? "wince" : "dizzy";
}

}  // namespace

Animation Animate(const SkeletonData& data, std::string_view name, const std::vector<StanceKey>& keys,
                  const std::vector<FaceKey>& faces, float cloth_lag) {
  // There must be at least one key. The duration is set before any writing because Delay reads it.
  Animation animation{.name = std::string(name), .duration = keys.back().time};
  for (const StanceKey& key : keys) {
    KeyWriter out(animation, key.time, key.ease);
    WriteBody(out, key.stance);
    out.Delay(cloth_lag);
    WriteCloth(out, key.stance);
  }
  for (std::string_view slot : {"eyes", "lids", "expression", "mouth", "fang"}) {
    AttachmentTimeline timeline{.slot = data.FindSlot(slot).value()};
    if (faces.empty() || faces.front().time > 0) timeline.keys.push_back({0, std::string(Shown(Face::Calm, slot))});
    for (const FaceKey& key : faces) timeline.keys.push_back({key.time, std::string(Shown(key.face, slot))});
    animation.attachments.push_back(std::move(timeline));
  }
  return animation;
}

}  // namespace tormalune::rig
