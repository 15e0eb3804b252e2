/*
 * Checks that the catalogue numbers of weapons, armour and hats agree with the pictures, in both
 * directions: a listed number has one of its own, and numbers outside the lists have none.
 */
#include "appearance/gear/gear_art.h"

#include <set>

#include "content/cosmetics.h"
#include "platform/assets.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

TEST(GearArtTest, EveryItemAndHatHasAPictureOfItsOwn) {
  std::vector<std::string> paths;
  for (const WeaponType type : AllOf<WeaponType>()) {
    const bool in_hand = Common::IsAttackWeapon(type);
    // Weapons held in a hand run to 73 and need a second picture for the figure; other gear ends
    // at 17.
    for (int no = 1; no <= (in_hand ? 73 : 17); ++no) {
      paths.push_back(WeaponSpritePath({type, no}));
      if (in_hand) paths.push_back(HeldWeaponPath({type, no}));
    }
  }
  for (int no = 1; no <= kHatCount; ++no) paths.push_back(HatPath(no));

  TestGame game;
  std::set<std::string> seen;
  for (const std::string& path : paths) {
    const Picture* picture = game.services().assets.Find(path);
    ASSERT_NE(picture, nullptr) << path;
    // Compares the contents, so one drawing stored under two paths is caught.
    EXPECT_TRUE(seen.insert(*picture->Text()).second) << path << " repeats another picture";
  }
}

TEST(GearArtTest, NumbersOutsideTheCataloguesHaveNoPicture) {
  TestGame game;
  // Spelled out rather than built by the path functions. BeltMail_1 is a listed item, but nothing
  // that a hand holds.
  for (const char* path : {"Sprite/Weapon/Sword/Sword_74", "Sprite/Weapon/Sword/Sword_0", "Sprite/Weapon/Sword",
                           "Sprite/Weapon/BeltMail/BeltMail_18", "Sprite/Held/BeltMail_1", "Sprite/Held/",
                           "Sprite/Hat/0", "Sprite/Hat/101"}) {
    EXPECT_FALSE(game.services().assets.Exists(path)) << path;
  }
}

}  // namespace
}  // namespace tormalune
