/*
 * Finds the parts of a rig by name and keeps a skin to one attachment for each slot and name.
 * Bones, slots and animations are searched in order, so the first of two equal names wins. Skins
 * are instead made on demand and held in a bounded table that even const lookups fill.
 */
#include "platform/skeleton_data.h"

namespace tormalune {
namespace {

template <typename Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

}  // namespace

const Attachment* Skin::Find(int slot, std::string_view name) const {
  const auto found = std::ranges::find_if(
      attachments_, [&](const Attachment& held) { return held.slot == slot && held.name == name; });
  return found == attachments_.end() ? nullptr : &*found;
}

void Skin::Set(Attachment attachment) {
  // The replacement goes to the end, so setting an attachment again changes its place in the list.
  std::erase_if(attachments_,
                [&](const Attachment& held) { return held.slot == attachment.slot && held.name == attachment.name; });
  attachments_.push_back(std::move(attachment));
}

void Skin::Merge(const Skin* other) {
  // Merging a skin into itself must stop here, because Set erases and appends in the very list
  // that the loop walks.
  if (!other || other == this) return;
  for (const Attachment& attachment : other->attachments_) Set(attachment);
}

std::optional<int> SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }

std::optional<int> SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const std::optional<int> index = IndexOf(animations, name);
  return index ? &animations[*index] : nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  std::optional<Skin>* known = skins_.Find(name);
  if (!known) {
    // The oldest quarter goes at once, so that this happens seldom.
    if (skins_.size() >= kKeptSkins) skins_.KeepLatest(kKeptSkins * 3 / 4);
    std::optional<Skin> skin = make_skin ? make_skin(name) : std::nullopt;
    if (skin) skin->ShrinkToFit();
    known = &skins_.Add(name).value;
    *known = std::move(skin);
  }
  // A remembered unknown name is an entry holding no skin, so it gives null without calling
  // make_skin again.
  return *known ? &**known : nullptr;
}

}  // namespace tormalune
