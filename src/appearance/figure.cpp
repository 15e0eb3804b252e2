/*
 * Dresses and animates one unit on screen, a shadow sprite plus a skeleton whose skin is put
 * together from parts. Dress reads the unit's stored values, builds the body skin and then merges
 * the weapons into it. Class links the steps: it decides the weapon type of each hand, the
 * animation names and the drawing order, so it has to be set before weapons, motions or sorting
 * are asked for.
 */
#include "appearance/figure.h"

#include <algorithm>

#include "appearance/parts/part_skins.h"
#include "appearance/rig/rig.h"
#include "appearance/skin_combine.h"
#include "core/unit_keys.h"
#include "core/weapon_slot.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/services.h"

namespace tormalune {
namespace {

// Grade 5 still loses its cape; grade 6 is the first to show one.
constexpr int kLastGradeWithoutCape = 5;
// Below the lowest order in kClassMotions, which is 10.
constexpr int kShadowOrder = 1;
constexpr float kLongestHeadStart = 10;

struct ClassMotion {
  UnitClass unit_class;
  int sorting_order;
  std::string_view rest;
  std::string_view battle_rest;
};

// Classes with no battle pose of their own repeat the resting one, as Spearer does.
constexpr ClassMotion kClassMotions[] = {
    {UnitClass::Axer, 10, "stand_spearer", "stand_battle_axer"},
    {UnitClass::GreatSworder, 20, "stand_greatsworder", "stand_battle_greatsworder"},
    {UnitClass::Spearer, 30, "stand_spearer", "stand_spearer"},
    {UnitClass::Thief, 40, "stand", "stand_battle_thief"},
    {UnitClass::Gunner, 50, "stand", "stand_battle_axer"},
    {UnitClass::BlackMage, 60, "stand_blackmage", "stand_blackmage"},
    {UnitClass::Shaman, 70, "stand_shaman", "stand_shaman"},
    {UnitClass::WhiteMage, 80, "stand_whitemage", "stand_whitemage"},
    {UnitClass::Hammerer, 90, "stand", "stand_battle_hammer"},
    {UnitClass::Archer, 100, "stand", "stand_battle_axer"},
    {UnitClass::Sworder, 110, "stand", "stand_battle_sworder"},
    {UnitClass::ShieldSworder, 120, "stand", "defense"},
};

// A class without a row, such as None, gets order 0 and "stand" for both poses.
ClassMotion MotionOf(UnitClass unit_class) {
  const auto* row = std::ranges::find(kClassMotions, unit_class, &ClassMotion::unit_class);
  return row != std::end(kClassMotions) ? *row : ClassMotion{unit_class, 0, "stand", "stand"};
}

// Slots count from 1 and the list from 0, so `slot` must be at least 1.
WeaponType HeldType(UnitClass unit_class, int slot) { return Common::GetUnitWeaponTypeList(unit_class)[slot - 1]; }

// An empty code becomes number 1 of the hand's weapon type.
WeaponCode OrFirst(WeaponCode code, WeaponType type) { return code.empty() ? WeaponCode{type, 1} : code; }

}  // namespace

Cosmetics StoredCosmetics(const Store& store, int unit_no) {
  const UnitKeys unit(unit_no);
  return {.HatNo = unit.HatNo().Get(store),
          .HairNo = unit.HairNo().Get(store),
          .SkinNo = unit.SkinNo().Get(store),
          .CapeNo = unit.CapeNo().Get(store),
          .WingNo = unit.WingNo().Get(store),
          .HornNo = unit.HornNo().Get(store),
          .TailNo = unit.TailNo().Get(store)};
}

std::string_view RestingAnimation(UnitClass unit_class, bool battle_stance) {
  const ClassMotion motion = MotionOf(unit_class);
  return battle_stance ? motion.battle_rest : motion.rest;
}

Figure::Figure(Scene& scene, std::string name)
    : Node(scene, std::move(name)),
      shadow_(Add<Sprite>("Shadow", "Sprite/Figure/Shadow")),
      body_(Add<Skeleton>("Body", FigureRig(assets()))) {}

void Figure::Dress(int unit_no) { Dress(unit_no, StoredCosmetics(store(), unit_no)); }

// The weapons come second because SkinCombine sets a whole new skin, while ShowWeaponsOf only
// merges into the current one.
void Figure::Dress(int unit_no, Cosmetics cosmetics) {
  const UnitKeys unit(unit_no);
  SkinCombine(unit.SkinType().Get(store()), cosmetics, unit.Grade().Get(store()));
  ShowWeaponsOf(unit_no);
}

// A princess skin can be worn by any class, so it leaves a known Class alone and sets it only when
// there is none yet. `cosmetics` is a copy, so clearing the cape doesn't touch the caller's or the
// stored value.
void Figure::SkinCombine(UnitSkinType skin_type, Cosmetics cosmetics, int grade) {
  if (!skin_type.princess || Class == UnitClass::None) Class = skin_type.unit_class;
  if (grade <= kLastGradeWithoutCape) cosmetics.CapeNo = 0;
  body_.SetSkin(ComposeUnitSkin(body_.data(), ToString(skin_type), cosmetics));
  body_.ResetSlotColors();
}

// Needs Class to be set. It also restarts the "stand" loop, so a caller that wants another motion
// must play it afterwards.
void Figure::ChangeWeapon(WeaponCode front, WeaponCode back) {
  front = OrFirst(front, HeldType(Class, kFrontHandSlot));
  back = OrFirst(back, HeldType(Class, kBackHandSlot));
  body_.MergeSkin(body_.data().FindSkin(WeaponSkinName(WeaponHand::Front, front)));
  body_.MergeSkin(body_.data().FindSkin(WeaponSkinName(WeaponHand::Back, back)));
  body_.ResetSlotColors();
  PlayAnimation("stand", 1, true);
}

// The worn weapons count only when both fixed looks are empty. With just a back look set, the
// front hand shows number 1 of its type, not the weapon worn there.
void Figure::ShowWeaponsOf(int unit_no) {
  const UnitKeys unit(unit_no);
  Class = unit.Class().Get(store());
  WeaponCode front = unit.WeaponSkin_Code(1).Get(store());
  WeaponCode back = unit.WeaponSkin_Code(2).Get(store());
  if (front.empty() && back.empty()) {
    front = WeaponSlot::Worn(unit_no, kFrontHandSlot).Code().Get(store());
    back = WeaponSlot::Worn(unit_no, kBackHandSlot).Code().Get(store());
  }
  // A fixed look may be left over from an earlier unit of this number; one of another type is not shown.
  if (front.type != HeldType(Class, kFrontHandSlot)) front = {};
  // Clearing a code doesn't empty the hand: ChangeWeapon fills in number 1 of the right type.
  if (back.type != HeldType(Class, kBackHandSlot)) back = {};
  ChangeWeapon(front, back);
}

// Classes with a weapon type for the back hand have their own versions of these two motions; other
// names pass through unchanged.
void Figure::PlayAnimation(std::string_view AniName, float AniSpeed, bool LoopYN, float StartTime) {
  if (HeldType(Class, kBackHandSlot) != WeaponType::None) {
    if (AniName == "atk_sword") AniName = "atk_sword_double";
    if (AniName == "buff1") AniName = "buff1_double";
  }
  body_.Play(AniName, AniSpeed, LoopYN, StartTime);
}

// The random start keeps figures with the same animation from moving in unison.
void Figure::LoopOutOfStep(std::string_view animation) {
  PlayAnimation(animation, 1, true, services().decor_random.Range(0.0f, kLongestHeadStart));
}

// Mirrors the body alone and overwrites any earlier x scale.
void Figure::FaceAs(Side side) { body_.scale.x = side == Side::Enemy ? -1 : 1; }

void Figure::SetSortingGroup() {
  body_.sorting_order = MotionOf(Class).sorting_order;
  shadow_.sorting_order = kShadowOrder;
}

void Figure::TintWeapons(Color tint) {
  for (std::string_view slot :
       {"weapon_swordA", "weapon_swordAA", "weapon_bowA", "weapon_swordB", "weapon_swordBB", "weapon_bowB"}) {
    body_.SetSlotColor(slot, tint);
  }
}

// One slot can answer for all six, since TintWeapons gives them the same colour.
Color Figure::WeaponTint() const { return body_.SlotColor("weapon_swordA"); }

// Colours a copy, so the attachment passed in, which other figures may share, stays as it was.
void Figure::ChangeAttachmentColor(const Attachment* attachment, Color color) {
  if (attachment == nullptr) return;
  Attachment tinted = *attachment;
  tinted.color = color;
  Skin patch;
  patch.Set(std::move(tinted));
  body_.MergeSkin(&patch);
}

// The old follower is removed first so that the effect never follows two bones. Offset and scale
// go to the child named like the effect without "Ani_", so "Ani_Fire" looks for "Fire"; if there
// is no such child, the effect still follows the bone.
void Figure::FollowerBone(Node* effect, std::string_view bone, Vec2 offset, Vec2 effect_scale) {
  if (effect == nullptr) return;
  effect->Detach<BoneFollower>();
  effect->Attach<BoneFollower>(body_, bone);
  std::string_view name = effect->name();
  if (constexpr std::string_view kPrefix = "Ani_"; name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
  if (Node* picture = effect->Find(name)) {
    picture->position = offset;
    picture->scale = effect_scale;
  }
}

}  // namespace tormalune
