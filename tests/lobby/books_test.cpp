/*
 * Opens the lobby's book, tip, shop, option and unit screens by tapping named nodes, then compares
 * what they show with the store and the translations. The tests share the fixture's store, game
 * and menu, so a value stored before a tap decides what the next screen draws. A message is taken
 * right after the tap that raised it.
 */
#include "content/artifacts.h"
#include "roster_fixture.h"

namespace tormalune {
namespace {

using Books = RosterTest;

TEST_F(Books, TheArtifactBookTellsOnlyOfWhatWasDiscovered) {
  const ArtifactCode last = arti_All_List.back();
  keys::ArtifactBook(last).Set(store, true);
  Tap("Btn_ArtifactBook");
  Tap("Inven/Slot_89");
  EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_195"));

  Tap("Page/Btn_Next");
  // This tap may find nothing to press, hence TryTap, and the page must stay at 2 / 2. With 90
  // slots a page, slot 89 here is entry 90 + 89 = 179, the last one, so slot 90 is hidden.
  game.TryTap("Page/Btn_Next");
  EXPECT_EQ(game.TextOf("Page/Txt_Page"), "2 / 2");
  EXPECT_EQ(game.TextOf("Slot_89/Txt_Name"), "No.179");
  EXPECT_FALSE(game.IsShown("Inven/Slot_90"));
  EXPECT_EQ(SpriteOf("Slot_88/Img_Frame/Img"), "Sprite/UI/Icon/Question_Png");
  Tap("Inven/Slot_89");
  EXPECT_THAT(game.TextOf("Txt_Message"), testing::StartsWith(ArtifactName(menu().shell().lang, last) + "\n"));
}

TEST_F(Books, TheTipBrowserKeepsItsTopic) {
  Tap("Btn_Tip");
  EXPECT_EQ(game.AllShown("Txt_Tip").size(), 4u);
  Tap("Select/Btn_Battle");
  game.Back();
  Tap("Btn_Tip");
  // Thirteen tips instead of the first four show that the chosen topic outlived the closed screen.
  EXPECT_EQ(game.AllShown("Txt_Tip").size(), 13u);
  Tap("Tip_5");
  EXPECT_EQ(TakeMessage(), Worded("System_Manager_98") + "\n" + Worded("System_Manager_99"));
}

TEST_F(Books, TheBackKeyLeavesEveryScreenOfTheHall) {
  constexpr std::pair<const char*, const char*> kScreens[] = {
      {"Btn_ArtifactBook", "Screen_ArtifactBook"},
      {"Btn_TempInven", "Screen_TempInven"},
      {"Btn_UnitManage", "Screen_Unit"},
      {"Btn_DungeonList", "Screen_Position"},
      {"Btn_Shop", "Screen_Shop"},
      {"Btn_Tip", "Screen_Tip"},
  };
  for (const auto& [door, screen] : kScreens) {
    Tap(door);
    // Asserted, because Back on a screen that never opened would act on the hall itself.
    ASSERT_TRUE(game.IsShown(screen)) << screen;
    game.Back();
    EXPECT_FALSE(game.IsShown(screen)) << screen;
    EXPECT_FALSE(game.IsShown("Popup_Confirm")) << "the back key asked to quit over " << screen;
    // Closes a wrongly raised quit popup so that it can't cover the next door in the list.
    if (game.IsShown("Popup_Confirm")) game.Back();
  }
}

TEST_F(Books, AStatIsExplainedUntilTheScreenCloses) {
  menu().OpenUnitDetailScreen();
  Tap("Btn_Poison_Reg");
  EXPECT_EQ(game.TextOf("Txt_Stat_Name"), Worded("Menu_Manager_129"));
  EXPECT_EQ(game.TextOf("Txt_Stat_Desc"), Worded("Menu_Manager_124", TextOfKey("System_Manager_33")));
  Tap("Btn_DefenceWeapon");
  EXPECT_EQ(game.TextOf("Txt_Stat_Desc"),
            Worded("Menu_Manager_121") + "\n" + Worded("Menu_Manager_122") + "\n" + Worded("Menu_Manager_123") + "\n");
  game.Back();
  menu().OpenUnitDetailScreen();
  EXPECT_FALSE(game.IsShown("Stat_Desc"));
}

TEST_F(Books, TheLobbySpeaksTheLanguageChosenInIt) {
  UnitKeys(1).Max_Floor().Set(store, 0);
  AddUnit(1001);
  Tap("Btn_Option");
  Tap("Btn_Lang");
  Tap("Btn_KO");
  EXPECT_EQ(game.scene().name(), "Title");

  // Choosing a language ends in the title scene, so the lobby has to be entered again before its
  // texts can be read.
  EnterLobby();
  Tap("Btn_UnitManage");
  EXPECT_EQ(game.TextOf("Max_Floor/Txt_Value"), "기록 없음");
  game.Back();
  Tap("Btn_DungeonList");
  EXPECT_EQ(game.TextOf("Txt_Floor"), "최고 기록: 1층");
}

}  // namespace
}  // namespace tormalune
