/*
 * Drives the lobby from the hall to the start of a run, either through the dungeon window with its
 * party, start floor and supplies, or through the quick start. The tests put values into the
 * store, enter the lobby or tap, and then read the outcome from shown nodes, messages and the
 * store again. Entering the lobby a second time stands for coming back or starting the game anew.
 * The taps that set a run going use game.Tap directly, and ExpectRunStarts then follows the change
 * of scene.
 */
#include <limits>

#include "lobby_fixture.h"
#include "pieces.h"
#include "platform/assets.h"
#include "platform/image.h"
#include "platform/render/bitmap.h"
#include "platform/render/draw_order.h"

namespace tormalune {
namespace {

using testing::HasSubstr;

class WayIn : public LobbyTest {
 protected:
  // Looks at both sides of the delay: after 1 the hall is still there, after 2.2 in all the stage
  // has replaced it. Call it straight after the tap that starts the run, because time spent in
  // between counts towards the change and can fail the first check.
  void ExpectRunStarts() {
    game.Wait(1);
    EXPECT_EQ(game.scene().name(), "Home");
    game.Wait(1.2f);
    EXPECT_EQ(game.scene().name(), "Stage");
  }
};

TEST_F(WayIn, TheHallShowsTheFirstFourUnitsAndThePlainWallet) {
  keys::Gold().Set(store, 1234567);
  Unit::Load(store, 4).Delete(store);
  EnterLobby();
  // The amount is expected as bare digits, without separators between the thousands.
  EXPECT_EQ(game.TextOf("Screen_Main/Gold/Txt_Count"), "1234567");
  EXPECT_TRUE(game.IsShown("Team/Unit_3"));
  EXPECT_FALSE(game.IsShown("Team/Unit_4"));
}

TEST_F(WayIn, TheOverflowMustBeEmptiedFirstAndOnlyThenForgetsItsGaps) {
  // The count says 3 although a single piece is put in, at slot 3, so it covers gaps as well.
  keys::TempWeaponCount().Set(store, 3);
  PutPiece(store, WeaponSlot::TempInven(3), {});
  Tap("Btn_DungeonList");
  Tap("Screen_TempInven/Inven/Slot_3");
  Tap("Btn_Get");
  Tap("Btn_Close");
  // Taking out the last piece leaves the count alone. It drops to 0 on the next tap on the dungeon
  // button, which also opens the position screen.
  EXPECT_EQ(keys::TempWeaponCount().Get(store), 3);

  Tap("Btn_DungeonList");
  EXPECT_TRUE(game.IsShown("Screen_Position"));
  EXPECT_EQ(keys::TempWeaponCount().Get(store), 0);
}

TEST_F(WayIn, ADamagedOverflowCountNeitherHidesItsPiecesNorHoldsTheGate) {
  // Adding one to this value would overflow, and visiting that many slots would take far too long.
  // The piece in slot 2 must still be shown and be retrievable.
  keys::TempWeaponCount().Set(store, std::numeric_limits<int>::max());
  PutPiece(store, WeaponSlot::TempInven(2), {});
  Tap("Btn_DungeonList");
  EXPECT_TRUE(game.IsShown("Screen_TempInven"));
  Tap("Screen_TempInven/Inven/Slot_2");
  Tap("Btn_Get");
  Tap("Btn_Close");

  Tap("Btn_DungeonList");
  EXPECT_TRUE(game.IsShown("Screen_Position"));
  EXPECT_EQ(keys::TempWeaponCount().Get(store), 0);
}

TEST_F(WayIn, ThePartyIsChangedByTapsOnPortraitsAndTheRoster) {
  Unit::Newcomer(9, UnitSkinType::Parse("Dragon_Princess"), 1, "Ryllis").Save(store);
  Tap("Btn_DungeonList");
  // No position is open yet, so taps on the roster only bring up messages.
  Tap("In/Unit_4");
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_135"));
  Tap("In/Unit_5");
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_136"));
  Tap("Btn_PageDown");
  EXPECT_EQ(game.TextOf("Txt_Page"), "2/7");
  Tap("In/Unit_9");
  EXPECT_THAT(TakeMessage(), HasSubstr(TextOfKey("Sworder")));

  // Empties position 1: the enter button takes on the text that the quick start gives for a
  // missing leader. The next tap on unit 9 therefore fills the place, where the same tap gave only
  // a message before.
  Tap("Portrait_1");
  EXPECT_EQ(game.TextOf("Btn_Enter"), TextOfKey("Menu_Manager_166"));
  EXPECT_FALSE(game.CanTap("Btn_Enter"));
  Tap("In/Unit_9");
  EXPECT_EQ(keys::PositionUnitNo(1).Get(store), 9);
  EXPECT_EQ(TimesPlayed("Sworder/Princess/Sworder_Captain"), 1);

  // The page is kept when the window is closed and opened again.
  game.Back();
  Tap("Btn_DungeonList");
  EXPECT_EQ(game.TextOf("Txt_Page"), "2/7");
}

TEST_F(WayIn, AGunOrAStaffHeldOutAndAHatShowWholeInTheFormation) {
  // Fighters whose weapon or hat came within a few pixels of a card's edge. Longer blades are cut by design.
  constexpr std::string_view kSkins[] = {"Human_Gunner",     "Vampire_Gunner",    "Undead_Gunner", "Dragon_Gunner",
                                         "Undead_BlackMage", "Human_WhiteMage",   "Human_Shaman",  "Human_BlackMage",
                                         "Vampire_Archer",   "Vampire_WhiteMage", "Dragon_Thief",  "Dragon_Spearer",
                                         "Dragon_Shaman"};
  for (const int position : {1, 3}) {
    for (const std::string_view skin : kSkins) {
      // The fighter is saved under the position's own number, so the check needs unit 1 to stand
      // at position 1 and unit 3 at position 3. The lobby is entered afterwards to show the
      // replaced unit.
      Unit::Newcomer(position, UnitSkinType::Parse(skin), 1, "Fighter").Save(store);
      EnterLobby();
      Tap("Btn_DungeonList");
      Node* const shown_illust = &game.Shown(NumberedKey("Portrait_", position) + "/Mask/Illust/Img_Illust");
      const auto placed = std::ranges::find(game.Screen(), shown_illust, &PlacedNode::node);
      // Stops the test here, since the lines below read through the iterator.
      ASSERT_NE(placed, game.Screen().end());
      const auto& illust = static_cast<const Image&>(*placed->node);
      const Bitmap drawn = Rasterise(*game.services().assets.Find(illust.sprite()), 520, 440);
      const PixelRect ink = drawn.InkedArea();
      // The drawing has its own pixel size, so ink is scaled back to the box: a box 260 wide drawn
      // 520 pixels wide gives a scale of 0.5.
      const Rect box = illust.Box();
      const Vec2 scale{box.width / drawn.Size().x, box.height / drawn.Size().y};
      // Bitmap rows count downwards while the box counts upwards, so the lower edge comes from the
      // ink's last row. With a box top of 220, a scale of 0.5 and ink from row 40 with height 100,
      // the ink spans 150 to 200.
      const Rect inked{box.x + ink.x * scale.x, box.Max().y - (ink.y + ink.height) * scale.y, ink.width * scale.x,
                       ink.height * scale.y};
      // The card may cut the legs, a coat's tails and a wing behind, but not what is held out to the right, nor the
      // hat.
      const Rect shown = placed->to_canvas.Bounds(inked);
      EXPECT_LE(shown.Max().x, placed->clip.Max().x) << skin << " in " << position;
      EXPECT_LE(shown.Max().y, placed->clip.Max().y) << skin << " in " << position;
      game.Back();
    }
  }
}

TEST_F(WayIn, ADeeperStartIsAskedForAndPaid) {
  for (const int unit_no : {1, 2, 3}) UnitKeys(unit_no).Max_Floor().Set(store, 11);
  keys::Gold().Set(store, 300);
  Tap("Btn_DungeonList");
  // Two steps up, the button shows a different text. One step back is floor 11, which costs the
  // whole 300 gold.
  Tap("Floor/Btn_Next");
  Tap("Floor/Btn_Next");
  EXPECT_EQ(game.TextOf("Btn_Enter"), TextOfKey("Menu_Manager_167"));
  Tap("Floor/Btn_Prev");
  Tap("Btn_Enter");
  Tap("Popup_Confirm/Btn_No");
  EXPECT_EQ(keys::Gold().Get(store), 300);

  Tap("Btn_Enter");
  game.Tap("Popup_Confirm/Btn_Yes");
  EXPECT_EQ(keys::Gold().Get(store), 0);
  EXPECT_EQ(keys::Dungeon_Floor().Get(store), 11);
  // The entry is already under way, so a second departure is refused.
  EXPECT_FALSE(menu().LeaveForDungeon());
  ExpectRunStarts();

  // Paid once: the run that began keeps the price, whether it goes on or is ended from the hall.
  EnterLobby();
  Tap("Popup_Confirm/Btn_No");
  EXPECT_EQ(keys::Gold().Get(store), 0);
  EnterLobby();
  EXPECT_EQ(keys::Gold().Get(store), 0);
}

TEST_F(WayIn, AnEntryCutShortByClosingTheGameIsPaidBackOnce) {
  for (const int unit_no : {1, 2, 3}) UnitKeys(unit_no).Max_Floor().Set(store, 11);
  keys::Gold().Set(store, 350);
  keys::Selected_Floor().Set(store, 11);
  Tap("Btn_DungeonList");
  Tap("Btn_Enter");
  game.Tap("Popup_Confirm/Btn_Yes");
  // The price is taken at once, 350 - 300 = 50, while the hall is still on screen.
  EXPECT_EQ(game.TextOf("Screen_Main/Gold/Txt_Count"), "50");
  game.Wait(1);
  ASSERT_EQ(game.scene().name(), "Home");

  // The game closes in the fade, before any run was saved; the next start finds only the store.
  for (int start = 0; start < 2; ++start) {
    EnterLobby();
    EXPECT_EQ(game.scene().name(), "Home");
    EXPECT_FALSE(game.IsShown("Popup_Confirm"));
    EXPECT_EQ(keys::Gold().Get(store), 350);
    EXPECT_EQ(keys::Dungeon_Floor().Get(store), 1);
  }
  EXPECT_EQ(game.TextOf("Screen_Main/Gold/Txt_Count"), "350");
}

TEST_F(WayIn, ASupplyIsBoughtOnceAndJoinsTheBag) {
  keys::Diamond().Set(store, 3);
  // With one artifact counted already, the purchase lands in entry 2.
  keys::Artifact_Have_Count().Set(store, 1);
  Tap("Btn_DungeonList");
  Tap("Supply_1/Btn_Purchase");
  // The window covers the price on the slot, so the answer that pays it shows it.
  EXPECT_EQ(game.TextOf("Popup_ImgConfirm/Btn_Yes/Txt_Price"), "1");
  Tap("Popup_ImgConfirm/Btn_Yes");
  // Takes away the message of this purchase, so that the last check reads the one from Supply_4.
  TakeMessage();
  EXPECT_EQ(store.GetString("Artifact_2_Code"), "Corn");
  EXPECT_EQ(store.GetInt("Artifact_2_Count"), 5);
  EXPECT_EQ(store.GetString("Supply_CornYN"), "Y");
  EXPECT_EQ(game.TextOf("Screen_Main/Diamond/Txt_Count"), "2");
  EXPECT_FALSE(game.CanTap("Supply_1/Btn_Purchase"));

  Tap("Supply_4/Btn_Purchase");
  EXPECT_EQ(TakeMessage(), TextOfKey("System_Manager_9"));
}

TEST_F(WayIn, TheQuickStartNeedsALeader) {
  // Zero marks the position as empty.
  keys::PositionUnitNo(1).Set(store, 0);
  Tap("Btn_GoDungeon");
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_166"));
  keys::PositionUnitNo(1).Set(store, 1);
  game.Tap("Btn_GoDungeon");
  ExpectRunStarts();
}

TEST_F(WayIn, ASavedRunIsEndedOrContinued) {
  const auto return_with_saved_run = [this] {
    keys::StageData_MapDetail().Set(store, "saved");
    keys::Dungeon_Floor().Set(store, 7);
    UnitKeys(keys::PositionUnitNo(1).Get(store)).HP().Set(store, 100);
    EnterLobby();
  };
  return_with_saved_run();
  EXPECT_THAT(game.TextOf("Popup_Confirm/Txt_Message"), HasSubstr("7"));
  Tap("Popup_Confirm/Btn_No");
  // Ending the run clears its map text, so the second half has to store a run again before it can
  // continue one.
  EXPECT_EQ(keys::StageData_MapDetail().Get(store), "");

  return_with_saved_run();
  game.Tap("Popup_Confirm/Btn_Yes");
  ExpectRunStarts();
  EXPECT_EQ(keys::Dungeon_Floor().Get(store), 7);
}

}  // namespace
}  // namespace tormalune
