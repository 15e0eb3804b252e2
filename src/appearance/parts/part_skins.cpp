/*
 * Turns the name of a part into a skin, which says what picture each slot shows, and later turns
 * the name of such a picture into a recipe for drawing it. Fill picks the kind of part by its
 * prefix, and SkinBuilder collects the pictures. Look parts get pictures named "shape@part", which
 * MakePartPicture takes apart again, while numbered hats and weapons use paths of their own.
 */
#include "appearance/parts/part_skins.h"

#include <algorithm>
#include <charconv>

#include "appearance/gear/gear_art.h"
#include "appearance/parts/part_library.h"
#include "appearance/rig/rig.h"
#include "content/cosmetics.h"

namespace tormalune {
namespace {

constexpr std::string_view kNumberedHats = "3.hat/hat1-100/";
constexpr std::string_view kFrontWeapons = "weapon/FrontWeapon/";
constexpr std::string_view kBackWeapons = "weapon/BackWeapon/";

class SkinBuilder {
 public:
  SkinBuilder(const SkeletonData& data, std::string_view name) : data_(data), name_(name) {}

  void Add(std::string_view slot, std::string picture, std::string_view name = rig::kWorn, Pose pose = {}) {
    // The slot must exist in the skeleton, since value() has nothing to give otherwise.
    skin_.Set({data_.FindSlot(slot).value(), std::string(name), std::move(picture), pose});
  }

  /// A shape fills the slot that its folder names, or both of a pair of limbs.
  void AddShape(std::string_view shape) {
    const std::string slot(shape.substr(0, shape.find('/')));
    const std::string picture = PictureOf(shape, name_);
    if (data_.FindSlot(slot)) return Add(slot, picture);
    Add(slot + "A", picture);
    Add(slot + "B", picture);
  }

  /// What the animations switch to. They are drawn in ink alone, so all heads share one set of pictures.
  void AddExpressions() {
    constexpr std::string_view kAnyHead = "face/head/human_head";
    for (const std::string name : {"shut", "wince", "dizzy"}) {
      // Stored under its own name beside the worn picture. The head after the "@" must be one that
      // FindPartArt knows, because MakePartPicture takes the palette from it.
      Add("expression", PictureOf("expression/" + name, kAnyHead), name);
    }
    Add("mouth", PictureOf("expression/shout", kAnyHead), "shout");
  }

  Skin Take() { return std::move(skin_); }

 private:
  // The shape must not contain "@", as MakePartPicture splits at the first one.
  static std::string PictureOf(std::string_view shape, std::string_view part) {
    return std::string(kPartPicturePrefix).append(shape).append("@").append(part);
  }

  const SkeletonData& data_;
  std::string_view name_;
  Skin skin_;
};

bool AddLookPart(SkinBuilder& skin, std::string_view name) {
  const std::optional<PartArt> art = FindPartArt(name);
  if (!art) return false;
  for (std::string_view rest = art->shapes; !rest.empty();) {
    const std::string_view shape = rest.substr(0, rest.find(' '));
    skin.AddShape(shape);
    // The last shape has no space after it, so the step is capped. For "hair/bob hair_back/bob"
    // the first round removes 8 + 1 characters and the second 13, not 14.
    rest.remove_prefix(std::min(shape.size() + 1, rest.size()));
  }
  if (name.starts_with("face/head/")) skin.AddExpressions();
  return true;
}

bool AddNumberedHat(SkinBuilder& skin, std::string_view number) {
  int hat_no = 0;
  // On text without digits, or a number too large for int, hat_no stays 0 and the range check
  // turns it away.
  std::from_chars(number.begin(), number.end(), hat_no);
  if (hat_no < 1 || hat_no > kHatCount) return false;
  skin.Add("hat", HatPath(hat_no));
  return true;
}

bool AddWeapon(SkinBuilder& skin, std::string_view name, const std::string& hand) {
  const WeaponCode code = WeaponCode::Parse(name.substr(name.rfind('/') + 1));
  // Only the text after the last slash is parsed; the type's folder before it is not read.
  if (code.empty() || !Common::IsAttackWeapon(code.type) || code.no > kAttackPictureCount) return false;
  if (code.type == WeaponType::Bow || code.type == WeaponType::Gun) {
    // These aim along the forearm, which hangs down at rest.
    skin.Add("weapon_bow" + hand, HeldWeaponPath(code), rig::kWorn, {.rotation = -90});
  } else {
    // A shield doubles the letter: hand "A" gives weapon_swordAA, while a sword gives
    // weapon_swordA.
    skin.Add("weapon_sword" + (code.type == WeaponType::Shield ? hand + hand : hand), HeldWeaponPath(code));
  }
  return true;
}

bool Fill(SkinBuilder& skin, std::string_view name) {
  // These names also begin with "3.hat/", so they must be caught before AddLookPart, which would
  // search kHats for them in vain.
  if (name.starts_with(kNumberedHats)) return AddNumberedHat(skin, name.substr(kNumberedHats.size()));
  if (name.starts_with(kFrontWeapons)) return AddWeapon(skin, name, "A");
  if (name.starts_with(kBackWeapons)) return AddWeapon(skin, name, "B");
  return AddLookPart(skin, name);
}

}  // namespace

std::string WeaponSkinName(WeaponHand hand, WeaponCode code) {
  if (code.empty()) return {};
  return std::string(hand == WeaponHand::Front ? kFrontWeapons : kBackWeapons) + ToString(code.type) + "/" +
         ToString(Common::GetLastWeaponNo(code));
}

std::optional<Skin> MakePartSkin(const SkeletonData& data, std::string_view name) {
  SkinBuilder skin(data, name);
  if (!Fill(skin, name)) return std::nullopt;
  return skin.Take();
}

std::optional<Recipe> MakePartPicture(std::string_view name) {
  const std::size_t at = name.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  // Only the part is looked up. The shape need not be among its own, which is how the expressions
  // borrow a head's palette.
  const std::optional<PartArt> art = FindPartArt(name.substr(at + 1));
  if (!art) return std::nullopt;
  const PartColors& colors = art->colors;
  const Palette palette = {{"main", Color::Hex(colors.main)},   {"second", Color::Hex(colors.second)},
                           {"trim", Color::Hex(colors.trim)},   {"accent", Color::Hex(colors.accent)},
                           {"under", Color::Hex(colors.under)}, {"leather", Color::Hex(colors.leather)}};
  return Recipe{.layers = {{.art = "shapes/figure/" + std::string(name.substr(0, at)), .palette = palette}}};
}

}  // namespace tormalune
