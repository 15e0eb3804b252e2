/*
 * Tests the unit screens: renaming, moving and dismissing units, raising their grade and deepest
 * floor, equipping skills, and buying or wearing cosmetics. The usual path is to write a unit's
 * state to the store, open it with ShowUnit, tap a control, take the message and compare the store
 * with what is expected. Refusals are checked against a Snapshot taken beforehand, so that any
 * stray write shows. Messages have to be taken before the next tap, and several tests rely on the
 * state that their earlier taps left behind.
 */
#include <limits>

#include "lobby/units/illust_tables.h"
#include "lobby/units/roster_rules.h"
#include "pieces.h"
#include "roster_fixture.h"

namespace tormalune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UnitScreens : public RosterTest {
 protected:
  // A position without a unit reads 0.
  std::vector<int> Formation() {
    return {keys::PositionUnitNo(1).Get(store), keys::PositionUnitNo(2).Get(store), keys::PositionUnitNo(3).Get(store)};
  }
  // Reads unit 1 from the store, so it shows what was saved and not just what is on screen.
  std::array<int, kSkillSlotCount> SkillSlots() { return Unit::Load(store, 1).SetSkill_No; }

  // Switches the moving mode on, closes its prompt and taps the target. The message about the
  // outcome is left for the caller to take.
  void MoveTo(int unit_no) {
    Tap("Btn_UnitNoChange");
    EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_169"));
    Tap(NumberedKey("In/Unit_", unit_no));
  }
};

TEST_F(UnitScreens, ShowsTheChosenUnitAndRenamesIt) {
  AddUnit(5, "Human_Princess");
  // A deepest floor of 0 is worded as "No record".
  UnitKeys(5).Max_Floor().Set(store, 0);
  keys::SoulStone().Set(store, 12500);
  ShowUnit(5);
  EXPECT_EQ(TimesPlayed("Sworder/Princess/Sworder_Captain"), 1);
  EXPECT_EQ(game.TextOf("Max_Floor/Txt_Value"), "No record");
  EXPECT_EQ(game.TextOf("Btn_SoulStone/Txt_Count"), "X 12500");
  Node& illust = game.Shown("In_Illust/Img_Illust");
  EXPECT_EQ(illust.position, (Vec2{135.9f, -222.97f}));
  EXPECT_NEAR(illust.scale.x, 0.66f, 0.01f);

  Tap("Btn_Rename");
  // "Fighter 5" has 9 letters, and " II" brings it to 12 of 15.
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), "9/15");
  game.Type(" II");
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), "12/15");
  Tap("Popup_Input/Btn_Yes");
  TakeMessage();
  EXPECT_EQ(game.TextOf("Visual/Txt_Name"), "Fighter 5 II");
  EXPECT_EQ(game.TextOf("Unit_5/Txt_Name"), "Fighter 5 II");
}

// Fifteen letters are kept of a longer name, and the window says so rather than drop the rest unseen.
TEST_F(UnitScreens, TheRenameWindowSaysWhenTheLimitCutsAName) {
  ShowUnit(1);
  Tap("Btn_Rename");
  game.Type(" the Unbreakable");
  // The 12 letters of "Human Fencer" leave room for three more, a space included. Removing one
  // letter brings the usual count back.
  EXPECT_EQ(game.TextOf("Popup_Input/InputField/Text"), "Human Fencer th");
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), Worded("Shell_NameCut", 15));
  game.engine().Edit(&TextField::Backspace);
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), "14/15");
}

// A rename takes fifteen letters, which need not leave a space to break a line at.
TEST_F(UnitScreens, ALongNameWithoutSpacesIsNeitherSplitNorClipped) {
  for (const auto& [unit_no, name] : {std::pair{5, "WWWWWWWWWWWWWWW"}, {6, "가나다라마바사아자차카타파하가"}}) {
    AddUnit(unit_no);
    UnitKeys(unit_no).Name().Set(store, name);
    UnitKeys(unit_no).TypedName().Set(store, name);
    // Puts units 5 and 6 at positions 1 and 2, so that their names also appear under the portraits
    // of the formation.
    keys::PositionUnitNo(unit_no - 4).Set(store, unit_no);
  }
  const auto expect_whole = [this](const std::string& path) {
    const auto& text = dynamic_cast<const Text&>(game.Shown(path));
    // Two separate faults: a text can fit its box and still have a word split over two lines.
    EXPECT_FALSE(text.IsClipped()) << path;
    EXPECT_FALSE(text.BreaksWord()) << path;
  };
  for (const int unit_no : {5, 6}) {
    ShowUnit(unit_no);
    expect_whole("Visual/Txt_Name");
    expect_whole(NumberedKey("Screen_Unit/Unit_List/Mask_UnitList/In/Unit_", unit_no, "/Txt_Name"));
  }
  EnterLobby();
  Tap("Btn_DungeonList");
  for (const int unit_no : {5, 6}) {
    expect_whole(NumberedKey("Portrait/Portrait_", unit_no - 4, "/Txt_Name"));
    expect_whole(NumberedKey("Screen_Position/Roster/Unit_List/Mask_UnitList/In/Unit_", unit_no, "/Txt_Name"));
  }
  game.ExpectNothingMissing();
}

TEST_F(UnitScreens, OpenOnTheNextFighterWhenTheFirstIsLostToDamage) {
  store.SetString("Unit_1_SkinType", "Nope");
  store.SetString("Unit_1_Tribe", "Nope");
  Tap("Btn_UnitManage");
  // Stops here if unit 2 is missing, as NameOf would then give "" and the comparison below would
  // mean little.
  ASSERT_TRUE(UnitKeys(2).InUse(store));
  EXPECT_EQ(game.TextOf("Visual/Txt_Name"), NameOf(2));
  game.ExpectNothingMissing();
}

TEST_F(UnitScreens, AnUnknownSkinTypeHasNoIllustration) {
  Image& image = game.scene().world().Add<Image>("Img");
  PlaceIllustration(image, UnitSkinType::Parse("Dragon_Spearer"), kViewerIllusts);
  EXPECT_EQ(image.position, (Vec2{23.7f, -1.6f}));
  EXPECT_EQ(image.scale, (Vec2{0.58f, 0.58f}));
  // Skin type names are case-sensitive, so this one is unknown. The image still holds the
  // illustration placed above, and has to lose both its scale and its sprite.
  PlaceIllustration(image, UnitSkinType::Parse("dragon_spearer"), kViewerIllusts);
  EXPECT_EQ(image.scale, Vec2{});
  EXPECT_EQ(image.sprite(), "");
}

TEST_F(UnitScreens, ASwapExchangesRecordsEquipmentAndWeaponLooks) {
  AddUnit(7, "Vampire_Gunner", 6);
  UnitKeys(7).HatNo().Set(store, 12);
  UnitKeys(7).Skill_LV(12).Set(store, 3);
  UnitKeys(7).WeaponSkin_Code(2).Set(store, WeaponCode::Parse("Gun_9"));
  Weapon gun = menu().items().WeaponOptionSettingByData(WeaponCode::Parse("Gun_80"), 5);
  gun.Slot = WeaponSlot::Worn(7, 10);
  gun.SaveWeapon(store);
  // Both units are read before the swap, to build the expected result from.
  Unit gunner = Unit::Load(store, 7);
  Unit archer = Unit::Load(store, 2);
  const std::string bow = CodeAt(store, WeaponSlot::Worn(2, 9));

  ShowUnit(7);
  MoveTo(7);
  EXPECT_TRUE(game.IsShown("Manage/Btn_Cancel")) << "its own place leaves the mode on";
  // The mode is still on after the tap on the unit's own place, so the target is tapped directly,
  // without MoveTo.
  Tap("In/Unit_2");
  EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_170"));

  // Exchanges nothing but the numbers in the expected values, so the comparisons below require
  // every other field to travel with its unit.
  std::swap(gunner.UnitNo, archer.UnitNo);
  gun.Slot = WeaponSlot::Worn(2, 10);
  EXPECT_EQ(Unit::Load(store, 2), gunner);
  EXPECT_EQ(Unit::Load(store, 7), archer);
  EXPECT_EQ(Weapon::Load(store, gun.Slot), gun);
  EXPECT_EQ(CodeAt(store, WeaponSlot::Worn(7, 9)), bow);
  // The gunner wore nothing in slot 9 and the archer had no second weapon look. Empty entries must
  // change places too, or the old ones would stay behind.
  EXPECT_EQ(CodeAt(store, WeaponSlot::Worn(2, 9)), "");
  EXPECT_EQ(store.GetString("Unit_2_WeaponSkin_2_Code"), "Gun_9");
  EXPECT_EQ(store.GetString("Unit_7_WeaponSkin_2_Code"), "");
  EXPECT_THAT(Formation(), ElementsAre(0, 0, 0));
  // The screen follows the moved unit to its new number.
  EXPECT_EQ(menu().Screen_Unit_UnitNo, 2);
  EXPECT_TRUE(game.IsShown("Btn_UnitNoChange"));
}

TEST_F(UnitScreens, OnlyALaterUnitMayMoveToAFreeNumber) {
  AddUnit(5);
  // Unit 3 is refused the free number 8, and unit 5 may take it.
  ShowUnit(3);
  const auto before = Snapshot();
  MoveTo(8);
  EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_1") + "\n" + Worded("Menu_Manager_2"));
  EXPECT_EQ(Snapshot(), before);

  ShowUnit(5);
  MoveTo(8);
  EXPECT_EQ(NameOf(5), "");
  EXPECT_EQ(NameOf(8), "Fighter 5");
}

TEST_F(UnitScreens, ADismissalPaysAndLeavesNothingBehind) {
  AddUnit(5, "Human_Sworder", 6);
  UnitKeys(5).WeaponSkin_Code(1).Set(store, WeaponCode::Parse("Sword_9"));
  // The helmet is locked and finds an empty inventory, while all 24 sword slots are taken. So the
  // helmet must go to its first slot and lose its lock, and the sword must go to the overflow.
  PutPiece(store, WeaponSlot::Worn(5, 1), {.code = "HelmetLeather_3", .locked = true});
  PutPiece(store, WeaponSlot::Worn(5, 9), {.code = "Sword_9"});
  FillSwordInventory(store);
  keys::SoulStone().Set(store, 0);

  ShowUnit(5);
  Tap("Btn_Fire");
  // Grade 6 pays 6 * 250 = 1500.
  EXPECT_THAT(Agree(), testing::StartsWith(Worded("Menu_Manager_153") + "\n" + Worded("Menu_Manager_154", 1500)));
  EXPECT_EQ(keys::SoulStone().Get(store), 1500);
  EXPECT_EQ(NameOf(5), "");
  const WeaponSlot helmet = WeaponSlot::Inven(WeaponType::HelmetLeather, 1);
  EXPECT_EQ(CodeAt(store, helmet), "HelmetLeather_3");
  EXPECT_FALSE(helmet.Lock_YN().Get(store));
  EXPECT_EQ(CodeAt(store, WeaponSlot::TempInven(1)), "Sword_9");
  EXPECT_EQ(CodeAt(store, WeaponSlot::Worn(5, 9)), "");
  EXPECT_EQ(store.GetString("Unit_5_WeaponSkin_1_Code"), "");
  EXPECT_THAT(Formation(), ElementsAre(0, 0, 0));
  EXPECT_EQ(menu().Screen_Unit_UnitNo, 1);
}

TEST(DismissalRefund, IsAQuarterStarAGradeAndSurvivesADamagedGrade) {
  EXPECT_EQ(DismissalRefund(1), 250);
  EXPECT_EQ(DismissalRefund(5), 1250);
  // Multiplying the largest int by 250 would overflow, so the refund stops at the largest int; a
  // negative grade pays 0 rather than taking stones away.
  EXPECT_EQ(DismissalRefund(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  EXPECT_EQ(DismissalRefund(-4), 0);
}

TEST_F(UnitScreens, AStarUpgradeCostsAndCelebratesByGrade) {
  const struct {
    int grade;
    int cost;
    const char* clip;
    const char* line;
  } kCases[] = {{3, 3000, "Grade_4", "Menu_Manager_189"},
                {4, 4000, "Grade_5", "Menu_Manager_190"},
                {5, 10000, "Grade_5", "Menu_Manager_190"},
                {9, 360000, "Grade_5", "Menu_Manager_189"}};
  ShowUnit(1);
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.grade);
    // Sets the grade anew for each case, since the upgrade before it has raised it. The stones
    // match the cost exactly, so the count ends at 0.
    UnitKeys(1).Grade().Set(store, test.grade);
    keys::SoulStone().Set(store, test.cost);
    // Counted from here because three of the cases share the clip Grade_5.
    const int played = TimesPlayed(test.clip);
    Tap("Btn_SoulStone");
    Agree("Popup_ImgConfirm");
    EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_188") + "\n" + Worded(test.line));
    EXPECT_EQ(UnitKeys(1).Grade().Get(store), test.grade + 1);
    EXPECT_EQ(game.TextOf("Btn_SoulStone/Txt_Count"), "X 0");
    EXPECT_EQ(TimesPlayed(test.clip), played + 1);
  }
}

TEST_F(UnitScreens, ATicketRaisesTheDeepestFloorUpToThePlayersOwn) {
  keys::Floor10Ticket().Set(store, 2);
  keys::Diamond_Floor().Set(store, 100);
  UnitKeys(1).Max_Floor().Set(store, 85);
  ShowUnit(1);
  Tap("Btn_Floor10");
  EXPECT_EQ(Agree(), Worded("Menu_Manager_177", 10, 2));
  TakeMessage();
  EXPECT_EQ(game.TextOf("Max_Floor/Txt_Value"), "95F");
  // The first ticket took 85 to 95. This one would reach 105 and is held at the player's own 100,
  // yet it is used up all the same.
  Tap("Btn_Floor10");
  EXPECT_THAT(Agree(), HasSubstr(Worded("Menu_Manager_174", 100)));
  EXPECT_EQ(UnitKeys(1).Max_Floor().Get(store), 100);
  EXPECT_EQ(keys::Floor10Ticket().Get(store), 0);
}

TEST_F(UnitScreens, RefusalsChangeNothing) {
  // Each value prepares one refusal: unit 2 is at grade 10 and level with the player's deepest
  // floor of 40, unit 3 is already beyond it at 41, there is no ticket for 100 floors, and 999
  // stones are too few for unit 1.
  UnitKeys(2).Grade().Set(store, 10);
  UnitKeys(2).Max_Floor().Set(store, 40);
  UnitKeys(3).Max_Floor().Set(store, 41);
  keys::Diamond_Floor().Set(store, 40);
  keys::Floor10Ticket().Set(store, 1);
  keys::Floor100Ticket().Set(store, 0);
  keys::SoulStone().Set(store, 999);
  const struct {
    int unit_no;
    std::vector<const char*> taps;
    std::string message;
  } kCases[] = {
      {1, {"In/Unit_6"}, Worded("Menu_Manager_3")},
      {4, {"Btn_Fire"}, Worded("Menu_Manager_161") + "\n" + Worded("Menu_Manager_162")},
      {2, {"Btn_SoulStone"}, Worded("Menu_Manager_183") + "\n" + Worded("Menu_Manager_184")},
      {1, {"Btn_SoulStone", "Popup_ImgConfirm/Btn_Yes"}, Worded("Menu_Manager_187")},
      {1, {"Btn_Floor100"}, Worded("Menu_Manager_171", 100) + "\n" + Worded("Menu_Manager_172", 100)},
      {2, {"Btn_Floor10"}, Worded("Menu_Manager_173")},
      {3, {"Btn_Floor10"}, Worded("Menu_Manager_173")},
  };
  // One snapshot serves all the cases, as none of them may change the store.
  const auto before = Snapshot();
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.message);
    ShowUnit(test.unit_no);
    for (const char* path : test.taps) Tap(path);
    EXPECT_EQ(TakeMessage(), test.message);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(UnitScreens, ASkillIsDescribedThenEquippedAndLeavesItsOldSlot) {
  // Slots 1 to 5 hold skills 2 to 6, so slot and skill numbers differ and cannot be mistaken for
  // each other.
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) UnitKeys(1).SetSkill_No(slot).Set(store, slot + 1);
  UnitKeys(1).Skill_LV(4).Set(store, 5);
  ShowUnit(1);
  Tap("Info/Skill/Skill_1");
  EXPECT_FALSE(game.IsShown("Screen_Skill/Skill/Skill_11"));

  Tap("Screen_Skill/Skill/Skill_4");
  EXPECT_THAT(game.TextOf("Txt_Skill_LV"), testing::StartsWith("LV.1 (Max : "));
  EXPECT_THAT(SkillSlots(), ElementsAre(2, 3, 4, 5, 6));
  // The first tap described skill 4 and this one equips it in slot 1, which was chosen on the way
  // in. It replaces skill 2 and leaves slot 3 empty, since a skill may sit in one slot alone.
  Tap("Screen_Skill/Skill/Skill_4");
  EXPECT_THAT(SkillSlots(), ElementsAre(4, 3, 0, 5, 6));

  Tap("Skill_Slot_4/Btn_Remove");
  EXPECT_FALSE(game.IsShown("Txt_Skill_Name"));
  EXPECT_FALSE(game.IsShown("Screen_Skill/Skill/Skill_4/Img_Check"));
  EXPECT_TRUE(game.IsShown("Skill_Slot_4/Img_Skill_Top"));
  Tap("Screen_Skill/Skill/Skill_1");
  // Choosing another slot keeps the skill on show, so the button then puts skill 1 into slot 3.
  // Slot 4 stays empty after the removal above.
  Tap("Skill_Slot_3");
  Tap("SkillDesc/Btn_Equip");
  EXPECT_THAT(SkillSlots(), ElementsAre(4, 3, 1, 0, 6));

  game.Back();
  EXPECT_TRUE(game.IsShown("Info/Skill/Skill_4/Img_Skill/Img_Plus"));
  EXPECT_FALSE(game.IsShown("Info/Skill/Skill_3/Img_Skill/Img_Plus"));
}

// Only the skill that the chosen slot holds is marked, even on the screen's first showing.
TEST_F(UnitScreens, OpeningOnAnEmptySlotMarksNoSkill) {
  UnitKeys(1).SetSkill_No(5).Set(store, 0);
  ShowUnit(1);
  Tap("Info/Skill/Skill_5");
  for (int skill_no = 1; skill_no <= 10; ++skill_no)
    EXPECT_FALSE(game.IsShown(NumberedKey("Screen_Skill/Skill/Skill_", skill_no, "/Img_Check"))) << skill_no;
  game.Back();
  // Slot 2 holds skill 3, so the mark shows whether the screen goes by the skill held or by the
  // slot's number.
  UnitKeys(1).SetSkill_No(2).Set(store, 3);
  Tap("Info/Skill/Skill_2");
  EXPECT_TRUE(game.IsShown("Screen_Skill/Skill/Skill_3/Img_Check"));
  EXPECT_FALSE(game.IsShown("Screen_Skill/Skill/Skill_2/Img_Check"));
}

// The equip control is off wherever it would change nothing, and on again as soon as it would.
TEST_F(UnitScreens, TheEquipControlIsOffForWhatTheChosenSlotHoldsAlready) {
  // Slots 1 to 4 hold the skill of their own number, and slot 5 is empty.
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) UnitKeys(1).SetSkill_No(slot).Set(store, slot < 5 ? slot : 0);
  ShowUnit(1);
  Tap("Info/Skill/Skill_2");
  EXPECT_FALSE(game.CanTap("SkillDesc/Btn_Equip")) << "skill 2 is in slot 2 already";
  EXPECT_EQ(game.TextOf("SkillDesc/Btn_Equip/Txt"), TextOfKey("Units_SkillInSlot"));

  Tap("Skill_Slot_1");
  EXPECT_TRUE(game.CanTap("SkillDesc/Btn_Equip")) << "skill 2 would move to slot 1";
  Tap("Skill_Slot_2");
  Tap("Screen_Skill/Skill/Skill_3");
  EXPECT_TRUE(game.CanTap("SkillDesc/Btn_Equip"));
  // Moves skill 3 from slot 3 to slot 2, so slot 3 becomes empty and skill 2 drops out. The
  // control then goes off, as the slot holds the skill on show.
  Tap("SkillDesc/Btn_Equip");
  EXPECT_THAT(SkillSlots(), ElementsAre(1, 3, 0, 4, 0));
  EXPECT_FALSE(game.CanTap("SkillDesc/Btn_Equip"));

  Tap("Skill_Slot_4/Btn_Remove");
  EXPECT_FALSE(game.IsShown("Txt_Skill_Name"));
  EXPECT_FALSE(game.CanTap("SkillDesc/Btn_Equip")) << "slot 4 is empty already";
  // No skill is on show after the removal, so equipping means emptying the chosen slot: pointless
  // for slot 4, but a change for slot 1, which holds skill 1.
  Tap("Skill_Slot_1");
  EXPECT_TRUE(game.CanTap("SkillDesc/Btn_Equip")) << "it would empty slot 1";
}

TEST_F(UnitScreens, TheViewerShowsFiveSilverStarsAboveGradeFive) {
  UnitKeys(1).Grade().Set(store, 7);
  ShowUnit(1);
  EXPECT_THAT(SpriteOf("Visual/Star/Img_Star_2"), HasSubstr("Purple"));
  Tap("Btn_Illust");
  EXPECT_THAT(SpriteOf("Grade/Star_5"), HasSubstr("Silver"));
  Tap("Screen_Illust/Btn_Close");
  EXPECT_FALSE(game.IsShown("Screen_Illust"));
}

TEST_F(UnitScreens, ACosmeticIsBoughtForTheWholeSkinType) {
  // Unit 5 has the same skin type as unit 1, so it must profit from what unit 1 buys.
  AddUnit(5, "Human_Sworder");
  const int price = CosmeticPrice(CosmeticKind::Hat, UnitSkinType::Parse("Human_Sworder"), 100);
  keys::Diamond().Set(store, price - 1);
  // From no hat, a step back wraps round to the last one, hat 100.
  const auto browse_to_last_hat = [this](int unit_no) {
    ShowUnit(unit_no);
    Tap("Btn_Hat");
    Tap("Screen_Hat/Visual/Btn_Prev");
  };

  browse_to_last_hat(1);
  const auto before = Snapshot();
  Tap("Btn_Purchase");
  EXPECT_EQ(game.TextOf("Popup_Confirm/Btn_Yes/Txt_Price"), std::to_string(price));
  Agree();
  EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_85"));
  EXPECT_EQ(Snapshot(), before);

  keys::Diamond().Set(store, price);
  Tap("Btn_Purchase");
  Agree();
  EXPECT_EQ(game.TextOf("Screen_Unit/TopBar/Diamond/Txt_Count"), "0");
  // Ownership is stored under the skin type and not under the unit; wearing it is stored per unit,
  // and the buyer does so at once.
  EXPECT_EQ(store.GetString("Human_Sworder_Hat_100_YN"), "Y");
  EXPECT_EQ(UnitKeys(1).HatNo().Get(store), 100);
  EXPECT_FALSE(game.IsShown("Screen_Hat"));

  browse_to_last_hat(5);
  EXPECT_THAT(game.TextOf("Txt_Skin_Desc"),
              HasSubstr(Worded("Menu_Manager_77", static_cast<float>(price) * 0.02f, 30)));
  Tap("Item/Btn_Equip");
  EXPECT_EQ(UnitKeys(5).HatNo().Get(store), 100);
  // Unit 2 is of another skin type, so the same hat is still for sale to it.
  browse_to_last_hat(2);
  EXPECT_TRUE(game.IsShown("Btn_Purchase"));
}

TEST_F(UnitScreens, TheLookAlreadyWornIsMarkedAndCannotBeWornAgain) {
  ShowUnit(1);
  Tap("Btn_Hat");
  // A unit without a hat wears "no hat", which therefore counts as the look already worn.
  EXPECT_EQ(game.TextOf("Item/Btn_Equip/Txt"), Worded("Cosmetics_Worn"));
  EXPECT_FALSE(game.CanTap("Item/Btn_Equip"));

  // Grants hat 1 without a purchase; the screen is then closed and opened again to show it as
  // owned.
  store.SetString("Human_Sworder_Hat_1_YN", "Y");
  game.Back();
  Tap("Btn_Hat");
  Tap("Screen_Hat/Visual/Btn_Next");
  EXPECT_EQ(game.TextOf("Item/Btn_Equip/Txt"), Worded("Cosmetics_Wear"));
  Tap("Item/Btn_Equip");
  EXPECT_EQ(UnitKeys(1).HatNo().Get(store), 1);
}

// The card shows the item itself, never a picture that could be taken for another item; a costume is the whole
// figure, and no hat or one's own hair is nothing to show.
TEST_F(UnitScreens, TheCosmeticCardShowsTheItemOnShow) {
  ShowUnit(1);
  Tap("Btn_Hat");
  EXPECT_FALSE(game.IsShown("Item/Picture"));
  // The empty entry lies between the last and the first: a step back shows item 100, and a step
  // on, as for the hair below, shows item 1.
  Tap("Screen_Hat/Visual/Btn_Prev");
  EXPECT_EQ(SpriteOf("Item/Picture/Img"), "Sprite/Accessory/Hat_100");
  game.Back();
  Tap("Btn_Hair");
  Tap("Screen_Hair/Visual/Btn_Next");
  EXPECT_EQ(SpriteOf("Item/Picture/Img"), "Sprite/Accessory/Hair_1");
  game.Back();
  Tap("Btn_Skin");
  Tap("Screen_Skin/Visual/Btn_Next");
  EXPECT_FALSE(game.IsShown("Screen_Skin/Item/Picture"));
  game.ExpectNothingMissing();
}

TEST_F(UnitScreens, AccessoriesAreFreeForThoseTheySuit) {
  const struct {
    const char* skin_type;
    int grade;
    const char* screen;
    std::vector<std::string> groups;
  } kCases[] = {{"Human_Thief", 5, "Btn_Skin", {}},         {"Undead_Thief", 6, "Btn_Skin", {"Cape"}},
                {"Vampire_Thief", 1, "Btn_Skin", {"Wing"}}, {"Vampire_Thief", 6, "Btn_Hair", {}},
                {"Dragon_Thief", 1, "Btn_Hair", {"Horn"}},  {"Dragon_Thief", 6, "Btn_Skin", {"Cape", "Tail"}}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.skin_type);
    // Saves unit 5 afresh for each case, which has to clear what the previous one put on: the cape
    // of Undead_Thief must be gone when Vampire_Thief follows.
    AddUnit(5, test.skin_type, test.grade);
    ShowUnit(5);
    Tap(test.screen);
    // Tries all four groups, those not offered included, so TryTap is used where Tap would expect
    // a button.
    for (const std::string group : {"Cape", "Wing", "Horn", "Tail"}) game.TryTap(group + "/Btn_3");
    game.Back();
    for (const std::string group : {"Cape", "Wing", "Horn", "Tail"}) {
      // The count is 1 for a listed group and 0 otherwise, so the stored number must be 3 or 0.
      // For Dragon_Thief at grade 6 that is 3 for Cape and Tail, and 0 for Wing and Horn.
      EXPECT_EQ(store.GetInt("Unit_5_" + group + "No"), 3 * std::ranges::count(test.groups, group)) << group;
    }
  }
}

}  // namespace
}  // namespace tormalune
