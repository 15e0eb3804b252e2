#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/ease.h"
#include "platform/fixed_table.h"
#include "platform/geometry.h"

namespace tormalune {

/// Lengths in a skeleton are in the units of its node, y up. A parent stands before its children.
struct BoneData {
  std::string name;
  int parent = -1;
  Pose setup;
};

/// A place for one picture on a bone. Slots draw in their order.
struct SlotData {
  std::string name;
  int bone = 0;
  /// The attachment that it shows unless an animation names another.
  std::string attachment;
};

/// A picture for a slot, with its SVG origin at `pose` on the slot's bone.
struct Attachment {
  int slot = 0;
  std::string name;
  std::string picture;
  Pose pose;
  Color color = kWhite;  ///< Its own tint, under those of its slot and its skeleton.
};

/// A named set of attachments, at most one for each pair of slot and attachment name.
class Skin {
 public:
  const std::vector<Attachment>& attachments() const { return attachments_; }
  const Attachment* Find(int slot, std::string_view name) const;

  /// Replaces an attachment of the same slot and name.
  void Set(Attachment attachment);
  /// Sets all attachments of `other`; a skin that was not found adds nothing.
  void Merge(const Skin* other);
  /// Gives back the room that adding left spare, for a skin that is kept.
  void ShrinkToFit() { attachments_.shrink_to_fit(); }

 private:
  std::vector<Attachment> attachments_;
};

/// X, Y and Rotation add to the set-up pose; the scales multiply it.
enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY };

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;  ///< Of the way to this key from the one before.
};

struct BoneTimeline {
  int bone = 0;
  BoneChannel channel = BoneChannel::Rotation;
  std::vector<Keyframe> keys;
};

/// Switches what a slot shows, for expressions. An empty name, or one that the skin lacks, shows nothing.
struct AttachmentTimeline {
  struct Key {
    float time = 0;
    std::string attachment;
  };

  int slot = 0;
  std::vector<Key> keys;
};

struct Animation {
  std::string name;
  float duration = 1;
  std::vector<BoneTimeline> bones;
  std::vector<AttachmentTimeline> attachments;
};

/// What all skeletons of one rig share.
class SkeletonData {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Animation> animations;
  float pixels_per_unit = 100;  ///< Of the attachments' pictures.
  float mix_seconds = 0.1f;     ///< The cross-fade between two animations.
  /// Makes a named skin on its first use; answers nothing for an unknown name.
  std::function<std::optional<Skin>(std::string_view name)> make_skin;

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  /// The skin lasts until the next call: the skins used longest ago are forgotten, and made again when asked for.
  const Skin* FindSkin(std::string_view name) const;

 private:
  // A figure wears a skin of each of its parts and weapons. Those of every costume and weapon met in a long game come
  // to more than a thousand, most of them met once, while a battle of full teams uses about 80 and the hall about 50.
  // Making one again takes a microsecond or two, so few are kept: a game holds this many within its first ten floors,
  // and their attachments take no more room after that. Their names are up to about 45 characters.
  static constexpr std::size_t kKeptSkins = 128;
  static constexpr std::size_t kSkinNameRoom = 55;

  /// An unknown name is remembered too.
  mutable FixedTable<std::optional<Skin>> skins_{kKeptSkins, kSkinNameRoom};
};

}  // namespace tormalune
