/*
 * Follows a unit's look from its part names to the pictures in the slots of a skeleton, with the
 * game's own assets. Some tests sweep over skin types and costume numbers to check the content,
 * and compose skins without touching the figure. The others change one figure through calls such
 * as SkinCombine, Dress and PlayAnimation, then read a slot back with Worn. What Dress and
 * ShowWeaponsOf show comes from the store, so the unit's keys have to be written before them.
 */
#include "appearance/figure.h"

#include <set>

#include "appearance/rig/rig.h"
#include "appearance/skin_combine.h"
#include "content/cosmetics.h"
#include "core/unit.h"
#include "core/weapon_slot.h"
#include "platform/assets.h"
#include "platform/skeleton.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

using testing::EndsWith;

constexpr UnitSkinType kSworder{UnitTribe::Human, UnitClass::Sworder};

class FigureTest : public testing::Test {
 protected:
  /// The picture in a slot; empty when there is none.
  std::string Worn(std::string_view slot) const {
    // The slot must exist in the skeleton: value() fails on a misspelt name, which would otherwise
    // pass for an empty slot.
    const Skeleton& body = figure.skeleton();
    const Attachment* attachment = body.skin().Find(body.data().FindSlot(slot).value(), rig::kWorn);
    return attachment ? attachment->picture : "";
  }

  // Has to stay above the figure, because members are initialised in order and the figure is added
  // to this game's scene.
  TestGame game;
  Figure& figure = game.scene().world().Add<Figure>("Figure");
};

TEST_F(FigureTest, EveryNamedPartHasItsPictures) {
  std::set<std::string> names;
  for (const UnitTribe tribe : AllOf<UnitTribe>()) {
    for (UnitSkinType type : AllSkinTypes()) {
      // The human types serve as the list of classes, and each is then paired with every tribe.
      // The sweep therefore does not depend on which pairs AllSkinTypes lists. The loop variable
      // is a copy, so its tribe can be changed.
      if (type.tribe != UnitTribe::Human) continue;
      type.tribe = tribe;
      for (int no = 0; no <= Common::GetSkinMaxCount(type); ++no) {
        for (std::string& name : CostumeParts(ToString(tribe), ToString(type), {.SkinNo = no})) names.insert(name);
      }
    }
  }
  // One number is used for all choices at once, with the costume, third in the list, left at 0.
  // The hats set the length of the loop; a choice with fewer numbers adds nothing once they run
  // out.
  for (int no = 1; no <= kHatCount; ++no) {
    for (std::string& name : ChosenParts({no, no, 0, no, no, no, no})) names.insert(name);
  }
  // Being a set, it counts a name once however many costumes share it. The fixed total reveals a
  // part that drops out of the composer or joins it, which the lookups below would not notice.
  EXPECT_EQ(names.size(), 394u + kHatCount);

  for (const std::string& name : names) {
    const Skin* part = figure.skeleton().data().FindSkin(name);
    ASSERT_TRUE(part && !part->attachments().empty()) << name;
    // The result is not needed here. A picture that cannot be found is left to
    // ExpectNothingMissing at the end, so one run reports all of them.
    for (const Attachment& piece : part->attachments()) game.services().assets.Find(piece.picture);
  }
  for (const UnitSkinType type : AllSkinTypes()) {
    for (const char* folder : {"Sprite/Portrait/", "Sprite/Illust/"})
      game.services().assets.Find(folder + ToString(type));
  }
  game.services().assets.Find("Sprite/Portrait/EmptyUnit");
  game.ExpectNothingMissing();
}

// The portrait's view is compared with the figure itself, drawn in default cosmetics at the first
// moment of "stand". A changed hat, horn or resting pose can therefore call for a new view.
TEST_F(FigureTest, APortraitShowsTheWholeHatAndKeepsABareHeadLarge) {
  Assets& assets = game.services().assets;
  const auto view_of = [&](UnitSkinType type) { return assets.Find("Sprite/Portrait/" + ToString(type))->view; };
  for (const UnitSkinType type : AllSkinTypes()) {
    const Rect view = view_of(type);
    EXPECT_EQ(view.width, view.height) << ToString(type);
    const Recipe figure =
        DrawSkeletonPicture(FigureRig(assets), ComposeUnitSkin(FigureRig(assets), ToString(type), {}), "stand", 0);
    for (const ArtLayer& layer : figure.layers) {
      const Rect part = layer.transform.Bounds(assets.FindShape(layer.art)->view);
      // No part may begin at a smaller y than the view. Parts other than hats and horns may still
      // run out of it on the other sides.
      EXPECT_GE(part.y, view.y) << ToString(type) << " " << layer.art;
      const bool on_top = layer.art.find("/hat/") != std::string::npos || layer.art.find("/horn/") != std::string::npos;
      if (on_top) {
        // Joining a rectangle with one that lies inside it leaves it unchanged, so this demands
        // that the whole hat or horn is in view.
        EXPECT_EQ(view.Union(part), view) << ToString(type) << " " << layer.art;
      }
    }
  }
  // A tall hat or a plume takes room from the face, and only there.
  const Rect bare = view_of({UnitTribe::Human, UnitClass::Sworder});
  // A wider view takes in more of the figure and so shows the face smaller. The bare-headed Human
  // Sworder is the measure, and the Vampire Archer must match it.
  EXPECT_GT(view_of({UnitTribe::Human, UnitClass::BlackMage}).width, bare.width);
  EXPECT_GT(view_of({UnitTribe::Dragon, UnitClass::Gunner}).width, bare.width);
  EXPECT_EQ(view_of({UnitTribe::Vampire, UnitClass::Archer}).width, bare.width);
}

TEST_F(FigureTest, EveryCostumeCoversTheBodyAndLeavesNoLimbOut) {
  for (const UnitSkinType type : AllSkinTypes()) {
    for (int no = 0; no <= Common::GetSkinMaxCount(type); ++no) {
      const SkeletonData& data = figure.skeleton().data();
      const Skin skin = ComposeUnitSkin(data, ToString(type), {.SkinNo = no});
      const auto has = [&](std::string_view slot) { return skin.Find(data.FindSlot(slot).value(), rig::kWorn); };
      // A leg may end in a shoe or in a shin, and either will do. The other slots have no
      // substitute.
      EXPECT_TRUE(has("top") && has("hem") && has("pantsB") && has("handA") && (has("shoesA") || has("shinA")))
          << ToString(type) << ' ' << no;
    }
  }
}

/// The pictures that a skin puts in each slot, in the order in which they were merged.
std::vector<std::pair<int, std::string>> Pictures(const Skin& skin) {
  // Slot and picture are all that is kept, so two skins that differ just in colour count as equal.
  std::vector<std::pair<int, std::string>> pictures;
  for (const Attachment& attachment : skin.attachments()) pictures.emplace_back(attachment.slot, attachment.picture);
  return pictures;
}

// Each row pairs a damaged choice with the one it must look like. A number that is out of range
// falls back alone: hat 4 stays on when costume 35 is refused. The range depends on the skin type,
// as 35 is refused for the Human_Sworder and worn by the Vampire_Princess.
TEST_F(FigureTest, ADamagedNumberShowsTheUnitsOwnLookInItsPlace) {
  struct Damage {
    std::string_view skin_type;
    Cosmetics damaged;
    Cosmetics worn;
  };
  const Damage damages[] = {
      {"Human_Sworder", {.SkinNo = -4}, {}},
      {"Human_Sworder", {.HatNo = 4, .SkinNo = 35}, {.HatNo = 4}},
      {"Dragon_Gunner", {.SkinNo = 34}, {}},
      {"Vampire_Princess", {.HairNo = 24, .SkinNo = 35}, {.SkinNo = 35}},
      {"Undead_Axer", {.HairNo = -1, .SkinNo = 3}, {.SkinNo = 3}},
      {"Human_Gunner", {.HatNo = -1}, {}},
      {"Human_Gunner", {.HatNo = 101, .HairNo = 7}, {.HairNo = 7}},
  };
  const SkeletonData& data = figure.skeleton().data();
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.skin_type);
    const Skin skin = ComposeUnitSkin(data, damage.skin_type, damage.damaged);
    EXPECT_EQ(Pictures(skin), Pictures(ComposeUnitSkin(data, damage.skin_type, damage.worn)));
    // Two empty skins would also compare equal, so the main slots are checked to hold something.
    for (const char* slot : {"top", "head", "hair"}) EXPECT_TRUE(skin.Find(data.FindSlot(slot).value(), rig::kWorn));
  }
  // The tribes' own compositions still give nothing for a costume they lack.
  EXPECT_THAT(Common::HumanSkinCombine(data, "Human_Sworder", {.SkinNo = -4}).attachments(), testing::IsEmpty());
}

TEST_F(FigureTest, ChosenPartsReplaceTheCostumesOwnAndCapesNeedSixStars) {
  const Cosmetics chosen{.HatNo = 4, .HairNo = 23, .SkinNo = 15, .CapeNo = 3, .WingNo = 7, .HornNo = 11, .TailNo = 10};
  // Five stars are one short of what a cape needs, so cape 3 is chosen but not worn. The call
  // below repeats the choices with six.
  figure.SkinCombine(UnitSkinType::Princess(UnitTribe::Human), chosen, 5);
  EXPECT_EQ(Worn("hat"), "Sprite/Hat/4");
  EXPECT_THAT(Worn("hair"), EndsWith("1.hair/hero_hair"));
  EXPECT_THAT(Worn("wings"), EndsWith("body_acc/wings/wing_bat_red2"));
  EXPECT_THAT(Worn("horn"), EndsWith("face_acc/horn/horn_yellow"));
  EXPECT_THAT(Worn("tail"), EndsWith("body_acc/tail/dragon_tail_yellow"));
  EXPECT_EQ(Worn("cape"), "");

  figure.SkinCombine({UnitTribe::Other, UnitClass::Sworder}, chosen, 6);
  EXPECT_THAT(Worn("cape"), EndsWith("cape/hero_cape_cape_yellow"));
  // A head left over from the first look would show up here, so this also proves that a new look
  // replaces the old one entirely.
  EXPECT_EQ(Worn("head"), "");
}

TEST_F(FigureTest, HoldsItsFixedLookOrElseWhatItHasEquipped) {
  Unit::Newcomer(7, kSworder, 1, "Ada").Save(game.store());
  // GearArtTest finds pictures for swords 1 to 73, so 75 has none of its own. The hand must still
  // hold something, and Sword_2 is expected.
  WeaponSlot::Worn(7, kFrontHandSlot).Code().Set(game.store(), {WeaponType::Sword, 75});
  figure.Dress(7);
  EXPECT_THAT(Worn("weapon_swordA"), EndsWith("Sword_2"));
  EXPECT_THAT(Worn("weapon_swordB"), EndsWith("Sword_1"));
  EXPECT_EQ(figure.skeleton().animation(), "stand");

  // Fixing the look of the second hand is enough to set the equipped weapons aside: the first hand
  // changes from Sword_2 to Sword_1, although the worn code is still stored.
  UnitKeys(7).WeaponSkin_Code(2).Set(game.store(), {WeaponType::Sword, 9});
  figure.ShowWeaponsOf(7);
  EXPECT_THAT(Worn("weapon_swordA"), EndsWith("Sword_1"));
  EXPECT_THAT(Worn("weapon_swordB"), EndsWith("Sword_9"));

  // Left behind by a Gunner who had this number before.
  UnitKeys(7).WeaponSkin_Code(2).Set(game.store(), {WeaponType::Gun, 9});
  // A fixed look of a type that does not suit the class is passed over, and the hand goes back to
  // Sword_1.
  figure.Dress(7);
  EXPECT_THAT(Worn("weapon_swordB"), EndsWith("Sword_1"));
  EXPECT_EQ(Worn("weapon_bowB"), "");
}

TEST_F(FigureTest, ATintedAttachmentIsItsOwnAndNotTheSharedParts) {
  const Skeleton& body = figure.skeleton();
  // Looked up afresh on each call, as the slot may hold another object after a tint or a new look.
  const auto hair = [&] { return body.skin().Find(body.data().FindSlot("hair").value(), rig::kWorn); };
  constexpr Color kRed{1, 0, 0, 1};
  figure.SkinCombine(kSworder);
  // A null attachment must be accepted, since a slot can be empty.
  figure.ChangeAttachmentColor(nullptr, kRed);
  figure.ChangeAttachmentColor(hair(), kRed);
  EXPECT_EQ(hair()->color, kRed);
  // Composes from the same shared parts again. Had the tint been written to them, the hair would
  // still be red.
  figure.SkinCombine(kSworder);
  EXPECT_EQ(hair()->color, kWhite);
}

TEST_F(FigureTest, ABossFightsAsHerOwnClass) {
  figure.SkinCombine(kSworder);
  figure.PlayAnimation("atk_sword");
  EXPECT_EQ(figure.skeleton().animation(), "atk_sword_double");

  // The skin type is a Princess, so the fighting class has to be set on its own. It decides both
  // the weapon and the movement: a Sworder turns "atk_sword" into the double strike, while an Axer
  // holds one axe and keeps the single one.
  figure.Class = UnitClass::Axer;
  figure.SkinCombine(UnitSkinType::Princess(UnitTribe::Undead));
  figure.ChangeWeapon();
  EXPECT_THAT(Worn("weapon_swordA"), EndsWith("Axe_1"));
  EXPECT_EQ(Worn("weapon_swordB"), "");
  figure.PlayAnimation("atk_sword");
  EXPECT_EQ(figure.skeleton().animation(), "atk_sword");
}

TEST_F(FigureTest, KnowsEveryAnimationThatIsPlayed) {
  for (const UnitClass unit_class : AllOf<UnitClass>()) {
    for (const bool stance : {false, true}) figure.PlayAnimation(RestingAnimation(unit_class, stance));
  }
  // Written out by hand, so an animation that the game starts to play has to be added here to be
  // covered.
  for (const char* name : {"atk_bow", "atk_dagger1", "atk_dagger2", "atk_gun", "atk_spear", "atk_sword",
                           "atk_sword_double", "atk_towhand_axe1", "atk_towhand_axe2", "buff1", "buff1_double", "buff2",
                           "defense_hit", "die", "groggy", "hit", "run", "stand_a", "work"}) {
    figure.PlayAnimation(name);
  }
  game.ExpectNothingMissing();
}

TEST_F(FigureTest, APinnedEffectFollowsTheBoneOfAMirroredFigure) {
  figure.position = {5, 0};
  figure.FaceAs(Side::Enemy);
  figure.PlayAnimation("stand");
  EXPECT_NEAR(figure.GetSkeletonPosition("body").y, 3.5f, 0.2f);

  // The pinned node needs a child: the node itself follows the bone, while the offset and the
  // scale are given to its first picture.
  Node& effect = game.scene().world().Add("Ani_Stun");
  Node& picture = effect.Add("Stun");
  figure.FollowerBone(&effect, "handA", {0, 1}, {2, 2});
  figure.PlayAnimation("atk_dagger1");
  game.Wait(0.4f);
  // The figure stands at x = 5 and faces the other way, so its stabbing hand reaches towards
  // smaller x. A bone position that ignored the mirroring would lie beyond 5.
  EXPECT_LT(effect.WorldPosition().x, 3);
  EXPECT_EQ(picture.position, (Vec2{0, 1}));
  EXPECT_EQ(picture.scale, (Vec2{2, 2}));
}

}  // namespace
}  // namespace tormalune
