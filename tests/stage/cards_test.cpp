/*
 * Opens the cards for weapons and units that turn up during a run and checks what selling, taking
 * or closing leaves in the store. A find is sold or kept from its card, while a merchant's goods
 * are only looked at there and enter the inventory through GetWeapon.
 */
#include "run_fixture.h"

namespace tormalune {
namespace {

class RunCardsTest : public RunTest {
 protected:
  RunCardsTest() {
    EnterEmptyFloor();
    helmet = stage().items.WeaponOptionSettingByData({WeaponType::HelmetCloth, 35}, 3);
  }

  bool HelmetIsStored() { return store.GetString("Inven_HelmetCloth_1_Code") == "HelmetCloth_35"; }

  Weapon helmet;
};

TEST_F(RunCardsTest, AFoundWeaponIsSoldForItsPriceAndNotKept) {
  const int gold = Stored("Gold");
  stage().weapon_card.OpenWeaponInfoDetail(helmet);
  game.Tap("Btn_Sell");
  game.Tap("Popup_Confirm/Btn_Yes");
  EXPECT_EQ(Stored("Gold") - gold, helmet.Price);
  EXPECT_FALSE(game.IsShown("Screen_ItemInfo"));
  EXPECT_FALSE(HelmetIsStored());
}

TEST_F(RunCardsTest, AMerchantsGoodsAreOnlyShown) {
  // While a merchant's event is running, the same card offers no sale, and its button merely
  // closes it.
  ports.DoingEventCode = MapEventCode::DefenceMerchant_1;
  stage().weapon_card.OpenWeaponInfoDetail(helmet);
  EXPECT_FALSE(game.IsShown("Btn_Sell"));
  game.Tap("Btn_Get");
  EXPECT_FALSE(game.IsShown("Screen_ItemInfo"));
  EXPECT_FALSE(HelmetIsStored());

  stage().weapon_card.GetWeapon(helmet);
  EXPECT_TRUE(HelmetIsStored());
}

TEST_F(RunCardsTest, AFindIsNotLostToWhatAWalkMeetsUnderItsCard) {
  stage().weapon_card.OpenFoundWeapon(helmet);
  ports.DoingEventCode = MapEventCode::DefenceMerchant_1;
  // The second find replaces a card that nobody has answered, so the helmet must go into the
  // inventory at that moment. The axe still counts as a find despite the merchant's event, because
  // it came through OpenFoundWeapon.
  stage().weapon_card.OpenFoundWeapon(stage().items.WeaponOptionSettingByData({WeaponType::Axe, 7}, 1));
  EXPECT_TRUE(HelmetIsStored());
  game.Tap("Btn_Get");
  EXPECT_EQ(store.GetString("Inven_Axe_1_Code"), "Axe_7");
}

TEST_F(RunCardsTest, TheSetScreenNeverOutlastsItsWeapon) {
  stage().weapon_card.OpenWeaponInfoDetail(helmet);
  game.Tap("Btn_SetOption");
  EXPECT_THAT(game.TextOf("SetInfo/Txt_Name"), testing::HasSubstr("C35"));
  // The helmet is taken while its set screen is still open, and the next weapon's card must not
  // inherit that screen.
  stage().weapon_card.GetWeapon(helmet);
  stage().weapon_card.OpenWeaponInfoDetail(stage().items.WeaponOptionSettingByData({WeaponType::Sword, 1}, 1));
  EXPECT_FALSE(game.IsShown("SetInfo"));
}

TEST_F(RunCardsTest, AnOfferedUnitShowsItsPriceAndTakesTheFirstFreeNumber) {
  // A newcomer carries number 0 until GetUnit assigns the first free one, which is 5 here.
  const Unit thief = Unit::Newcomer(0, {UnitTribe::Human, UnitClass::Thief}, 3, "Ash");
  stage().unit_card.OpenUnitInfoDetail(thief);
  EXPECT_EQ(game.TextOf("Btn_1/Txt"), "12");
  // The negative x scale mirrors the picture without changing its size.
  EXPECT_EQ(game.Shown("Illust").scale, (Vec2{-0.8f, 0.8f}));

  stage().unit_card.GetUnit(thief);
  EXPECT_EQ(store.GetString("Unit_5_SkinType"), "Human_Thief");
  EXPECT_FALSE(game.IsShown("Screen_UnitInfo"));
}

}  // namespace
}  // namespace tormalune
