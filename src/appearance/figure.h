#pragma once

#include <string>
#include <string_view>

#include "appearance/composer/composer.h"
#include "content/weapon_types.h"
#include "platform/skeleton.h"

namespace tormalune {

class Store;

/// The cosmetic numbers stored for a unit.
Cosmetics StoredCosmetics(const Store& store, int unit_no);

/// The animation in which a class rests, with or without its battle stance.
std::string_view RestingAnimation(UnitClass unit_class, bool battle_stance);

/// One dressed, armed and animated fighter, with its origin between its feet. It is kHeight units tall and faces
/// right; on the canvas, give it a scale of pixels per unit. Its children are "Shadow" and "Body", the skeleton.
class Figure : public Node {
 public:
  static constexpr float kHeight = 7;

  Figure(Scene& scene, std::string name);

  /// Decides its weapon types, animations and drawing order. SkinCombine takes it from the skin type, but a
  /// princess keeps the one she was given: a boss may be of any class.
  UnitClass Class = UnitClass::None;

  /// Shows a stored unit as it is: its look and its weapons, standing.
  void Dress(int unit_no);
  /// The same with other cosmetics, to try them on.
  void Dress(int unit_no, Cosmetics cosmetics);

  /// Replaces the whole look, weapons included, so ChangeWeapon must follow. Capes show only above grade 5.
  void SkinCombine(UnitSkinType skin_type, Cosmetics cosmetics = {}, int grade = 0);
  /// Puts weapons in its hands and plays "stand". An empty code shows the first weapon of the class's type.
  void ChangeWeapon(WeaponCode front = {}, WeaponCode back = {});
  /// ChangeWeapon with a stored unit's fixed weapon look, or else with what it has equipped.
  void ShowWeaponsOf(int unit_no);

  /// Classes with a weapon in each hand play the two-handed forms of "atk_sword" and "buff1".
  void PlayAnimation(std::string_view AniName, float AniSpeed = 1, bool LoopYN = false, float StartTime = 0);
  /// Loops an animation from a random moment, so that figures do not breathe in step.
  void LoopOutOfStep(std::string_view animation);

  /// The party faces right and its enemies left.
  void FaceAs(Side side);
  void ShadowOnOff(bool on) { shadow_.SetVisible(on); }
  /// Orders it among the other figures of the world by its class.
  void SetSortingGroup();

  /// Tints whatever it holds; white takes the tint off.
  void TintWeapons(Color tint);
  /// The tint of the front blade, which slashes take on.
  Color WeaponTint() const;
  /// Tints one of the attachments that it wears, until it is dressed anew; null does nothing.
  void ChangeAttachmentColor(const Attachment* attachment, Color color);

  /// The world position of the bone "body", "head", "handA" or "handB".
  Vec2 GetSkeletonPosition(std::string_view bone) const { return body_.BoneWorldPosition(bone); }
  /// Pins an effect to a bone, and places the child that bears the effect's name without "Ani_".
  void FollowerBone(Node* effect, std::string_view bone, Vec2 offset, Vec2 effect_scale);

  /// For the track's speed and name, and for the tint of the whole figure (its `color`).
  Skeleton& skeleton() const { return body_; }

 private:
  Node& shadow_;
  Skeleton& body_;
};

}  // namespace tormalune
