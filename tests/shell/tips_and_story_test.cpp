/*
 * Drives tip pages and the story chat through the shell and checks when they appear, what they
 * hold up and how they end. The tip schedule runs against a bare Store, while the other tests use
 * a running game with taps and waits. Story tests that depend on the day, a saved map or the party
 * write these to the store before they call ChatStart.
 */
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "platform/widgets.h"
#include "shell/shell_fixture.h"

namespace tormalune {
namespace {

using testing::ElementsAre;

// Returns which of thirty visits had a page due. One Store serves all the visits so that progress
// can carry over, and the number of pages seen so far is the index of the page expected next, so a
// skipped or repeated page fails.
std::vector<int> VisitsWithAPage(TipTopic topic) {
  Store store;
  std::vector<int> visits;
  for (int visit = 0; visit < 30; ++visit) {
    const TipPage* page = TakeDueTip(store, topic);
    if (!page) continue;
    EXPECT_EQ(page, &TipPages(topic)[visits.size()]);
    visits.push_back(visit);
  }
  return visits;
}

TEST(TipSchedule, ShowsEachPageOnceInOrder) {
  EXPECT_THAT(VisitsWithAPage(TipTopic::Home), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(VisitsWithAPage(TipTopic::Dungeon), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  // Battle pages come on the first eight visits and then on every second one, so the thirteenth
  // and last is shown on visit 17 and the remaining visits yield nothing.
  EXPECT_THAT(VisitsWithAPage(TipTopic::Battle), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17));
}

using Tutorial = ShellTest;

TEST_F(Tutorial, APageHoldsTheClockButNotTheFadeThatRevealsIt) {
  system().BlackOnOff(false, 2);
  system().ResumeClock();
  system().OpenTipScreen(TipTopic::Dungeon);
  // The wait outlasts the fade that began before the page opened, so the black screen must be gone
  // although the game's time scale is 0.
  game.Wait(3);
  EXPECT_EQ(game.clock().time_scale(), 0);
  EXPECT_FALSE(game.IsShown("Black"));

  game.Tap("Btn_Ok");
  EXPECT_EQ(game.clock().time_scale(), 1);
  EXPECT_EQ(keys::Tuto_Dungeon_No().Get(game.store()), 1);
}

using Story = ShellTest;

TEST_F(Story, IsToldTapByTapWithTheStatusBarOutOfTheWay) {
  Enter("Stage");
  shell().Connect(run);
  shell().chat.ChatStart();
  EXPECT_TRUE(run.status_up);
  game.Tap("Btn_TouchLock");
  EXPECT_EQ(game.TextOf("Txt_Line"), TextFor("Story_Stage_1_2"));
  EXPECT_FALSE(shell().chat.HasEnded());

  // This story has two lines: the first tap brought up the second line, and this one ends the
  // chat. Ending must also lower the status flag, free the touch lock and stop the looping text
  // sound.
  game.Tap("Btn_TouchLock");
  EXPECT_TRUE(shell().chat.HasEnded());
  EXPECT_FALSE(run.status_up);
  EXPECT_FALSE(system().IsTouchLocked());
  EXPECT_FALSE(game.audio().IsLooping("Sound/Effect/Text"));
}

TEST_F(Story, EndsAtOnceOnADayWithoutLinesAndInAResumedRun) {
  for (const auto& [day, saved_map] : {std::pair{40, ""}, {1, "saved"}}) {
    keys::Day().Set(game.store(), day);
    keys::StageData_MapDetail().Set(game.store(), saved_map);
    Enter("Stage");
    shell().chat.ChatStart();
    EXPECT_TRUE(shell().chat.HasEnded());
    EXPECT_FALSE(system().IsTouchLocked());
  }
}

TEST_F(Story, IsToldInTheLobbyOnceADayUnlessItWasCutShort) {
  const auto starts_on_day = [this](int day) {
    keys::Day().Set(game.store(), day);
    Enter("Home");
    shell().chat.ChatStart();
    return !shell().chat.HasEnded();
  };
  EXPECT_TRUE(starts_on_day(1));
  // The first telling was cut short by entering the scene again, so it does not count and the
  // story starts anew. The taps below need a running story, hence the ASSERT.
  ASSERT_TRUE(starts_on_day(1));
  for (int line = 0; line < 3; ++line) game.Tap("Btn_TouchLock");
  EXPECT_FALSE(starts_on_day(1));
  EXPECT_TRUE(starts_on_day(2));
}

TEST_F(Story, IsSpokenByTheFirstFighterLeftWhenTheLeaderIsGone) {
  UnitKeys(1).SkinType().Delete(game.store());
  game.store().SetString("Unit_2_SkinType", "Vampire_Archer");
  UnitKeys(2).Name().Set(game.store(), "Bea");
  // With position 1 vacant, the unit at position 2 has to supply both the name and the portrait.
  keys::PositionUnitNo(1).Set(game.store(), 0);
  keys::PositionUnitNo(2).Set(game.store(), 2);
  keys::Day().Set(game.store(), 1);
  shell().chat.ChatStart();
  game.Tap("Btn_TouchLock");
  EXPECT_EQ(game.TextOf("Story/Panel/Txt_Name"), "Bea");
  EXPECT_EQ(dynamic_cast<Image&>(game.Shown("Img_Portrait")).sprite(), "Sprite/Portrait/Vampire_Archer");

  // With no unit left at all, the portrait falls back to EmptyUnit.
  for (int unit_no = 1; unit_no <= Data_Manager_Cntr::Max_UnitCount; ++unit_no) {
    UnitKeys(unit_no).SkinType().Delete(game.store());
  }
  Enter("Home");
  shell().chat.ChatStart();
  game.Tap("Btn_TouchLock");
  EXPECT_EQ(dynamic_cast<Image&>(game.Shown("Img_Portrait")).sprite(), "Sprite/Portrait/EmptyUnit");
}

TEST_F(Story, SurvivesAMessageBeforeItAndOneInTheMiddle) {
  Enter("Stage");
  system().OpenSystemMessage("Before");
  shell().chat.ChatStart();
  EXPECT_FALSE(game.IsShown("Story"));
  game.Tap("Btn_TouchLock");
  game.Wait(1);

  system().OpenSystemMessage("In the middle");
  // Tapping a point instead of a named button lets whatever lies on top take the tap: one closes
  // the message and two finish the story.
  for (int tap = 0; tap < 3; ++tap) game.TapAt({640, 360});
  EXPECT_TRUE(shell().chat.HasEnded());
}

}  // namespace
}  // namespace tormalune
