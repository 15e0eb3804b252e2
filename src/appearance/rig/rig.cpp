#include "appearance/rig/rig.h"

#include <memory>

#include "appearance/parts/part_skins.h"
#include "appearance/rig/animations.h"
#include "platform/assets.h"

namespace tormalune {
namespace {

using namespace rig;

struct BoneRow {
  std::string_view name;
  int parent;
  Vec2 pixels;
};

// In the order of rig::Bone. At rest the limbs hang straight down. Boots stand on the root, so that they stay planted
// whatever the hip does.
constexpr BoneRow kBones[] = {
    {"root", -1, {0, 0}},          {"hip", kRoot, {0, kHipHeight}}, {"torso", kHip, {0, 8}},
    {"body", kTorso, {0, 40}},     {"neck", kTorso, {2, 58}},       {"head", kNeck, {2, 47}},
    {"hair", kHead, {0, 0}},       {"cape", kTorso, {0, 54}},       {"wings", kTorso, {-26, 30}},
    {"hem", kHip, {0, 8}},         {"tail", kHip, {-14, -22}},      {"armA", kTorso, {20, 46}},
    {"forearmA", kArmA, {0, -26}}, {"handA", kForearmA, {0, -29}},  {"gripA", kHandA, {0, 0}},
    {"shield", kHandA, {0, 0}},    {"thighA", kHip, kLegRootA},     {"bootA", kRoot, {0, kKneeHeight}},
    {"armB", kTorso, {-24, 46}},   {"forearmB", kArmB, {0, -26}},   {"handB", kForearmB, {0, -29}},
    {"gripB", kHandB, {0, 0}},     {"thighB", kHip, kLegRootB},     {"bootB", kRoot, {0, kKneeHeight}},
};

struct SlotRow {
  std::string_view name;
  Bone bone;
};

// clang-format off
constexpr SlotRow kSlotsBackToFront[] = {
    {"wings", kWings}, {"cape", kCape}, {"tail", kTail}, {"pack", kCape}, {"hair_back", kHair}, {"veil", kHair},
    {"armA", kArmA}, {"forearmA", kForearmA}, {"sleeveA", kArmA}, {"cuffA", kForearmA},
    {"thighA", kThighA}, {"shinA", kBootA}, {"pantsA", kThighA}, {"shoesA", kBootA},
    {"thighB", kThighB}, {"shinB", kBootB}, {"pantsB", kThighB}, {"shoesB", kBootB},
    {"chest", kTorso}, {"top", kTorso}, {"hem", kHem},
    {"weapon_swordA", kGripA}, {"weapon_bowA", kHandA}, {"handA", kGripA}, {"weapon_swordAA", kShield},
    {"head", kHead}, {"marks", kHead}, {"tattoo_face", kHead}, {"ear", kHead}, {"earring", kHead},
    {"eyes", kHead}, {"lids", kHead}, {"expression", kHead}, {"brows", kHead}, {"mouth", kHead}, {"fang", kHead},
    {"mask", kHead}, {"gum", kHead}, {"eye_acc", kHead}, {"hair", kHead}, {"horn", kHead}, {"hat", kHead},
    {"pin", kHead},
    {"armB", kArmB}, {"forearmB", kForearmB}, {"tattoo_arm", kForearmB}, {"sleeveB", kArmB}, {"cuffB", kForearmB},
    {"weapon_swordB", kGripB}, {"weapon_bowB", kHandB}, {"handB", kGripB}, {"weapon_swordBB", kGripB},
};
// clang-format on

/// Holds the rig at a fixed address, since its skin maker refers back to it.
struct SharedRig {
  std::unique_ptr<SkeletonData> data;
};

SharedRig MakeRig() {
  auto data = std::make_unique<SkeletonData>();
  data->pixels_per_unit = kPixelsPerUnit;
  // Combos restart a swing every tenth of a second; a longer fade would blur them away.
  data->mix_seconds = 0.06f;
  for (const BoneRow& bone : kBones) {
    data->bones.push_back({std::string(bone.name), bone.parent, {.position = bone.pixels / kPixelsPerUnit}});
  }
  for (const SlotRow& slot : kSlotsBackToFront) {
    data->slots.push_back({std::string(slot.name), slot.bone, std::string(kWorn)});
  }
  data->animations = MakeFigureAnimations(*data);
  data->make_skin = [&rig = *data](std::string_view name) { return MakePartSkin(rig, name); };
  return {std::move(data)};
}

}  // namespace

const SkeletonData& FigureRig(Assets& assets) { return *assets.Shared<SharedRig>(MakeRig).data; }

}  // namespace tormalune
