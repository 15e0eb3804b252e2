#include "run_fixture.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

// The game closed at the worst moment: something is paid for, and what it bought is not yet in the player's hands.
// Entering again stands for the restart, which finds only what the store holds.
class InterruptedRunTest : public RunTest {
 protected:
  int WeaponsStored() {
    return static_cast<int>(std::ranges::count_if(store.Keys(), [this](const std::string& key) {
      return (key.starts_with("Inven_") || key.starts_with("TempInven_")) && key.ends_with("_Code") &&
             !store.GetString(key).empty();
    }));
  }
};

TEST_F(InterruptedRunTest, AWeaponFromABoxIsKeptWhenTheGameClosesUnderItsCard) {
  EnterEmptyFloor();
  store.SetInt("WeaponKey_3_Count", 1);
  const int weapons = WeaponsStored();
  Meet(BoxDetail{MapBoxCode::WeaponBox, 3});
  game.Tap("Popup_Confirm/Btn_Yes");
  ASSERT_TRUE(game.IsShown("Screen_ItemInfo"));

  Enter();
  EXPECT_EQ(Stored("WeaponKey_3_Count"), 0);
  EXPECT_EQ(WeaponsStored(), weapons + 1);
}

TEST_F(InterruptedRunTest, AFoundWeaponIsEitherKeptOrSoldNeverBoth) {
  EnterEmptyFloor();
  const Weapon helmet = stage().items.WeaponOptionSettingByData({WeaponType::HelmetCloth, 35}, 3);
  const int weapons = WeaponsStored();
  const int gold = Stored("Gold");
  stage().weapon_card.OpenFoundWeapon(helmet);
  game.Tap("Btn_Get");
  EXPECT_EQ(WeaponsStored(), weapons + 1);

  stage().weapon_card.OpenFoundWeapon(helmet);
  game.Tap("Btn_Sell");
  game.Tap("Popup_Confirm/Btn_Yes");
  EXPECT_EQ(WeaponsStored(), weapons + 1);
  EXPECT_EQ(Stored("Gold") - gold, helmet.Price);
}

TEST_F(InterruptedRunTest, AnArtifactFromABoxIsOfferedAgainUntilItIsAnswered) {
  EnterEmptyFloor();
  store.SetInt("ArtifactKey_1_Count", 2);
  for (const bool taken : {true, false}) {
    SCOPED_TRACE(taken);
    Meet(BoxDetail{MapBoxCode::ArtifactBox, 1});
    game.Tap("Popup_Confirm/Btn_Yes");
    ASSERT_TRUE(game.IsShown("Popup_ImgConfirm"));

    Enter();
    ASSERT_TRUE(game.IsShown("Popup_ImgConfirm"));
    game.Tap(taken ? "Popup_ImgConfirm/Btn_Yes" : "Popup_ImgConfirm/Btn_No");
    EXPECT_EQ(UsesOf(Pick), 1);

    Enter();
    EXPECT_FALSE(game.IsShown("Popup_ImgConfirm"));
    EXPECT_EQ(UsesOf(Pick), 1);
  }
  EXPECT_EQ(Stored("ArtifactKey_1_Count"), 0);
}

}  // namespace
}  // namespace tormalune
