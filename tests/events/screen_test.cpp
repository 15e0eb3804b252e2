/*
 * Plays single events from opening to settlement and checks what the player sees, hears and keeps.
 * Most tests write to the store or to live units, open an event, tap through it, and compare the
 * screen, the units and the store. Calling Enter in the middle of a test stands for quitting and
 * coming back, so it shows what was really saved. The last tests walk through the level-up offers
 * in every language to see that their texts fit.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <string_view>

#include "content/lang_manager.h"
#include "content/skills.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "event_fixture.h"
#include "platform/audio.h"

namespace tormalune {
namespace {

using enum MapEventCode;
using A = ArtifactCode;
using testing::ElementsAre;
using testing::HasSubstr;

class EventScreenTest : public EventTest {
 protected:
  bool IsTyping() { return game.audio().IsLooping("Sound/Effect/Text"); }

  // Music changes with a fade, so this moves the game on by 1.1 seconds before it reads the track.
  // Anything else that is timed moves on as well.
  std::string MusicAfterItsFade() {
    game.Wait(1.1f);
    return std::string(game.audio().Music());
  }

  /// Lets the countdown pass, fells `loser`, and taps through the result until the map is back.
  void FightUntilFallen(Unit_Cntr& loser) {
    while (!stage().battle.IsFighting()) game.Step();
    // The loser is felled directly, so the outcome doesn't hang on the course of the fight.
    loser.HP = 0;
    loser.fate.Die(nullptr);
    // Ten rounds of one second at most, so a result that never closes fails the test instead of
    // hanging it.
    for (int second = 0; second < 10 && stage().views.IsBattleUnderWay(); ++second) {
      game.TryTap("Btn_TouchLock");
      game.Wait(1);
    }
    // A failure here returns from this helper only; the calling test runs on.
    ASSERT_FALSE(stage().views.IsBattleUnderWay());
  }

  // Needs a battle whose enemies are set up, as the leader is dereferenced unchecked.
  Unit_Cntr& Enemy() { return *stage().battle.enemies().Leader; }
  // Stores a total, not a gain. An offer that follows from it comes with the next reward check.
  void GiveExperience(const Unit_Cntr& unit, float total) { UnitKeys(unit.UnitNo).EXP().Set(store, total); }

  /// Opens the front unit's level-up choice with every skill of every class on its cards, in every language. The
  /// visit is told which: "RU_Hammerer_6" has the Hammerer's skills from the sixth on.
  void ForEveryLevelUpOffer(const std::function<void(std::string_view offer)>& visit) {
    const UnitKeys unit(Party()[0]->UnitNo);
    const UnitTribe tribe = unit.Tribe().Get(store);
    for (const GameLanguage& language : kGameLanguages) {
      keys::Lang().Set(store, std::string(language.code));
      for (const UnitClass unit_class : AllOf<UnitClass>()) {
        unit.Class().Set(store, unit_class);
        unit.SkinType().Set(store, {tribe, unit_class});
        for (int first = 1; first <= Data_Manager_Cntr::MaxSkillType; first += kSkillSlotCount) {
          for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
            // The last page repeats the final skill when the count doesn't divide evenly: 8 skills
            // on 3 slots would give 1 to 3, 4 to 6, then 7, 8, 8.
            unit.SetSkill_No(slot).Set(store, std::min(first + slot - 1, Data_Manager_Cntr::MaxSkillType));
          }
          // The unit has to be loaded again from the changed keys, and is therefore fetched anew
          // from the party below.
          Enter();
          events().OfferLevelUp(*Party()[0]);
          visit(Format("{0}_{1}_{2}", language.code, ToString(unit_class), first));
          // A failed ASSERT inside `visit` leaves only the visitor, so the loops have to be
          // stopped here.
          if (testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
};

TEST_F(EventScreenTest, CoversTheRunWhileItIsOpenAndLeavesNothingBehind) {
  SetBag({A::Feather1, A::Feather2});
  Meet(FeatherUpgrade);
  for (const char* covered : {"Tile/0_0", "Arti_1", "Btn_Screen"}) EXPECT_FALSE(game.CanTap(covered)) << covered;
  EXPECT_TRUE(game.CanTap("Btn_Option"));
  EXPECT_TRUE(IsTyping());
  EXPECT_EQ(MusicAfterItsFade(), "Sound/BGM/Event");

  Choose(3);
  Dismiss();
  EXPECT_FALSE(IsTyping());
  EXPECT_EQ(events().DoingEventCode, None);
  EXPECT_EQ(MusicAfterItsFade(), "Sound/BGM/Dungeon");
  EXPECT_TRUE(game.CanTap("Tile/0_0"));
}

TEST_F(EventScreenTest, OnlyTheNewStoryEndsTheTypingSound) {
  store.SetInt("DungeonCoin", 30);
  Open(ArtifactMerchant_1);
  game.Wait(1.5f);
  Choose(kRenewButton);
  game.Wait(1.5f);
  // By now 3 seconds have passed since the opening but only 1.5 since the renewal. The first
  // story's end must not silence the second, which stops within the next 0.6 seconds.
  EXPECT_TRUE(IsTyping());
  game.Wait(0.6f);
  EXPECT_FALSE(IsTyping());
}

TEST_F(EventScreenTest, TakesNoChoiceWhileOneIsHandledOrOnceTheRunIsOver) {
  store.SetInt("DungeonCoin", 5);
  Open(KeyMerchant);
  events().EventButtonClick_YN = true;
  Choose(1);
  // Cleared so that only the end of the run can refuse the second choice. Coins still at 5 show
  // that neither was taken.
  events().EventButtonClick_YN = false;
  stage().Stage_End_YN = true;
  Choose(1);
  ExpectStored({{"DungeonCoin", 5}});
}

TEST_F(EventScreenTest, AFlightIsPaidForOnceAndQuittingIsNoWayPast) {
  store.SetInt("DungeonCoin", 5);
  Meet(OneVsOne);
  // Quits with the event still open. This alone costs every flight's price of 15 stress.
  Enter();
  EXPECT_EQ(Party()[0]->Stress, 15);

  game.Tap("Tile/0_1");
  game.Wait(0.4f);
  EXPECT_EQ(game.TextOf(Select(1) + "/Mask/Slider_Stress/Txt_Value"), "15");
  Choose(kLeaveButton);
  Enter();
  // 15 from quitting and 15 from leaving make 30; loading again after the settled flight adds
  // nothing.
  for (const Unit_Cntr* unit : Party()) EXPECT_EQ(unit->Stress, 30);
  // The cell is empty again, so the same event can't be met twice.
  EXPECT_EQ(stage().map.MapDetail[(MapCell{0, 1})], MapDetailInfo());
}

TEST_F(EventScreenTest, ABeastTellsTheStressThatThePipesLeave) {
  SetBag({A::Pipe1, A::Pipe2});
  Open(HungryDog);
  Choose(3);
  // The message names whole points, while the unit itself carries the fraction: 4 against 4.5.
  EXPECT_THAT(Message(), HasSubstr("Stress +4"));
  EXPECT_FLOAT_EQ(Party()[2]->Stress, 4.5f);
}

TEST_F(EventScreenTest, AWonDuelIsSettledAfterTheLevelUpsWithThePartyRestored) {
  // These pointers are compared again after the duel, so the same unit objects must come back to
  // the party.
  const std::vector<Unit_Cntr*> before = Party();
  store.SetInt("DungeonCoin", 7);
  Open(DamageMoreBuff);
  Choose(1);
  Dismiss();
  // Scripted before the event opens, so that its draws come from this list.
  game.random().Script({0, 0, 6});
  Open(OneVsOne);
  game.Tap(Select(3));
  EXPECT_THAT(Party(), ElementsAre(before[2]));
  EXPECT_EQ(stage().battle.ToTal_Enemy_Power, 6);
  ExpectStored({{"RunEventCode", "1vs1"}});
  EXPECT_EQ(MusicAfterItsFade(), "Sound/BGM/Battle_Event");

  // This unit sits the duel out. Its level-up is due once the fight ends, and the duel's winnings
  // have to wait behind it.
  GiveExperience(*before[0], 280);
  FightUntilFallen(Enemy());
  // Read after the fight but before the level-ups are answered. The 2 coins expected below must
  // therefore arrive after this point.
  const int coins = store.GetInt("DungeonCoin");
  EXPECT_TRUE(IsOpen());
  while (IsOpen()) {
    game.TryTap("Btn_TouchLock");
    Choose(kLeaveButton);
    Dismiss();
  }
  ExpectStored({{"DungeonCoin", coins + 2}, {"RunEventCode", ""}});
  // The duellist now stands in front, with the other two behind in their old order.
  EXPECT_THAT(Party(), ElementsAre(before[2], before[0], before[1]));
  EXPECT_EQ(MusicAfterItsFade(), "Sound/BGM/Dungeon");
  Enter();
  // The blessing was taken before the duel and is read after a reload, so it must have been saved
  // for all three units.
  for (const Unit_Cntr* unit : Party()) EXPECT_TRUE(unit->HasBuff(Boon::DamageMoreBuff));
}

TEST_F(EventScreenTest, AFallenDuellistLosesTheStake) {
  store.SetInt("DungeonCoin", 5);
  game.random().Script({0, 0, 7});
  Open(OneVsOne);
  // Sends a unit that isn't the leader. Cards count from 1 and the party from 0, so Party()[1] is
  // card 2.
  game.Tap(Select(Party()[1]->Leader_YN ? 3 : 2));
  // During the duel the party holds the duellist alone, hence index 0.
  FightUntilFallen(*Party()[0]);
  // The stake is 3 of the 5 coins.
  ExpectStored({{"DungeonCoin", 2}});
  EXPECT_EQ(Party().size(), 2U);
}

TEST_F(EventScreenTest, APrincessYieldsTheUpgradeButKeepsTheArtifactOfWhoeverQuits) {
  SetBag({A::DangerHPPotion, A::DragonMolar});
  Open(DangerHPPotionUpgrade);
  EXPECT_EQ(MusicAfterItsFade(), "Sound/BGM/Event_Battle");
  Choose(1);
  EXPECT_EQ(ToString(Enemy().SkinType), "Vampire_Princess");
  EXPECT_EQ(stage().battle.ToTal_Enemy_Power, 9);
  FightUntilFallen(Enemy());
  // Messages and level-up offers may alternate, so this goes on until there is neither a message
  // to tap away nor an open screen.
  while (game.TryTap("Btn_TouchLock") || IsOpen()) {
    if (IsOpen()) Choose(kLeaveButton);
  }
  EXPECT_THAT(Bag(), ElementsAre(A::HPPotion, A::DragonMolar));

  Open(DragonMolarUpgrade);
  Choose(1);
  // Loading the scene during the battle counts as quitting: the molar is gone and no upgrade has
  // come for it.
  Enter();
  EXPECT_THAT(Bag(), ElementsAre(A::HPPotion));
}

TEST_F(EventScreenTest, LevelUpsFollowEachOtherAndASkillRisesWithItsUnit) {
  Unit_Cntr& unit = *Party()[1];
  const UnitKeys stored(unit.UnitNo);
  const SkillSlot& slot = unit.skills.Slot(2);
  // Emptied so that the last check can tell that the raised skill also got its count refilled.
  unit.skills.Slot(2).Count = 0;
  // Enough for two levels, from 1 to 3, and so for two offers in a row.
  GiveExperience(unit, 480);
  stage().rewards.CheckBattleReward();
  EXPECT_EQ(game.TextOf(Select(2) + "/Txt_Name"), SkillName(stage().shell.lang, slot.Code));

  game.Tap(Select(2));
  EXPECT_THAT(game.TextOf("Left/Txt_Desc"), HasSubstr("(LV. 1)"));
  EXPECT_THAT(game.TextOf("Right/Txt_Desc"), HasSubstr("(LV. 2)"));
  // Going back closes the comparison only; the offer beneath still takes the choice.
  game.Back();
  Choose(2);
  Dismiss();
  EXPECT_EQ(game.TextOf(Select(2) + "/Mask/BG_LV"), "LV.2");
  Choose(kLeaveButton);

  EXPECT_FALSE(IsOpen());
  // The second offer was left without a skill, yet the unit's level rose: level 3, with the skill
  // at 2.
  EXPECT_EQ(stored.LV().Get(store), 3);
  EXPECT_EQ(stored.Skill_LV(slot.No).Get(store), 2);
  EXPECT_EQ(slot.Count, SkillValuesAt(slot.Code, 2).Count);
}

TEST_F(EventScreenTest, EachLevelUpIsAnsweredBeforeTheNextOfferOpens) {
  Unit_Cntr& unit = *Party()[0];
  const std::string skill = SkillName(stage().shell.lang, unit.skills.Slot(1).Code);
  GiveExperience(unit, 480);
  stage().rewards.CheckBattleReward();

  Choose(kLeaveButton);
  // The screen must close for the answer's message; the second offer opens only when that is
  // dismissed.
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Message(), Wording("Event_Manager_213"));
  Dismiss();
  ASSERT_TRUE(IsOpen());

  Choose(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(Message(), HasSubstr(stage().shell.lang.Format("Event_Manager_214", skill)));
  Dismiss();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(UnitKeys(unit.UnitNo).LV().Get(store), 3);
}

TEST_F(EventScreenTest, ASkillAtItsMaximumCannotBeChosen) {
  Unit_Cntr& unit = *Party()[0];
  const SkillSlot& slot = unit.skills.Slot(1);
  UnitKeys(unit.UnitNo).Skill_LV(slot.No).Set(store, SkillValuesAt(slot.Code, 1).Max_LV);
  // The unit reads the raised skill level back from the store; without this it would still hold
  // the old one.
  unit.LoadInfo_UC();
  events().OfferLevelUp(unit);
  EXPECT_FALSE(game.CanTap(Select(1) + "/Btn"));
  // Goes round the blocked button, so the handler itself has to refuse the choice.
  events().ClickEventButton(1);
  EXPECT_EQ(unit.LV, 1);
  Choose(2);
  EXPECT_EQ(unit.LV, 2);
}

TEST_F(EventScreenTest, TheGuardiansHPPassiveHealsEverybodyByWhatItAdds) {
  int passive_no = 1;
  // Looks the passive's number up instead of fixing it. The loop ends only if this class has the
  // skill.
  while (SkillCodeOf(UnitTribe::Human, UnitClass::ShieldSworder, passive_no, false) != SkillCode::ShieldSworder_HPUp) {
    ++passive_no;
  }
  const UnitKeys guardian(Party()[0]->UnitNo);
  guardian.Class().Set(store, UnitClass::ShieldSworder);
  guardian.SkinType().Set(store, {guardian.Tribe().Get(store), UnitClass::ShieldSworder});
  guardian.SetSkill_No(1).Set(store, passive_no);
  // Loads the changed class and skill. The ally must be fetched after this, not before.
  Enter();
  Unit_Cntr& ally = *Party()[2];
  const float maximum = ally.Max_HP;
  ally.HP = 10;

  events().OfferLevelUp(*Party()[0]);
  EXPECT_FALSE(game.IsShown(Select(1) + "/Mask/Img_SkillCount"));
  Choose(1);
  EXPECT_GT(ally.Max_HP, maximum);
  // The ally gains as much HP as its maximum does: if that rose from 100 to 120, 10 HP would
  // become 30.
  EXPECT_FLOAT_EQ(ally.HP, 10 + (ally.Max_HP - maximum));
}

TEST_F(EventScreenTest, TheComparisonMarksWhatTheNextLevelChanges) {
  Enter();
  events().OfferLevelUp(*Party()[0]);
  game.Tap(Select(1));
  if (const char* folder = std::getenv("TORMALUNE_SHOTS")) {
    game.Wait(1);
    game.Shot(std::string(folder) + "/levelup_comparison.png");
  }
  const auto lines = [this](std::string_view column) {
    // Takes the text with its markup, because the colour tag at the start of a line is what the
    // test looks for.
    const std::string& text = dynamic_cast<Text&>(game.Shown(Format("Popup_SkillUpgrade/{0}/Txt_Desc", column))).text();
    std::vector<std::string> split;
    for (const auto line : std::views::split(text, '\n')) split.emplace_back(line.begin(), line.end());
    return split;
  };
  const std::vector<std::string> now = lines("Left");
  const std::vector<std::string> next = lines("Right");
  // Fatal, because the loop below indexes both columns by the same number.
  ASSERT_EQ(next.size(), now.size());
  // The name line carries the level, which always rises; the kind of skill never changes.
  EXPECT_THAT(next[0], testing::StartsWith("<Color=#8FE87A>"));
  EXPECT_EQ(next[1], now[1]);
  for (std::size_t i = 0; i < next.size(); ++i) {
    EXPECT_EQ(next[i].starts_with("<Color=#8FE87A>"), next[i] != now[i]) << next[i];
  }
}

TEST_F(EventScreenTest, EverySkillsComparisonFitsItsTextsInEveryLanguage) {
  ForEveryLevelUpOffer([this](std::string_view offer) {
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
      if (!game.IsShown(Select(slot))) continue;
      SCOPED_TRACE(Format("{0} slot {1}", offer, slot));
      game.Tap(Select(slot));
      ASSERT_TRUE(game.IsShown("Popup_SkillUpgrade"));
      // Only takes notes; they pile up over all offers and are judged once, after the last one.
      game.NoteClippedTexts();
      // Between the status bar and the foot of the window, with its title ribbon.
      const Node* shown = &game.Shown("Popup_SkillUpgrade/Frame");
      // Screen() lists nodes with their placement, so the frame is looked up there by its address
      // to get its rectangle.
      const Rect frame = game.WindowRect(*std::ranges::find(game.Screen(), shown, &PlacedNode::node));
      EXPECT_GE(frame.y, 64 + 20);
      EXPECT_LE(frame.y + frame.height, 720);
      game.Tap("Popup_SkillUpgrade/Btn_Close");
    }
  });
  // Limited to the comparison window, since the cards behind it are noted too and have a test of
  // their own.
  EXPECT_THAT(game.diagnostics().clipped_texts(), testing::Not(testing::Contains(HasSubstr("Popup_SkillUpgrade"))));
  EXPECT_THAT(game.diagnostics().missing_texts(), testing::IsEmpty());
}

TEST_F(EventScreenTest, EverySkillCardOfTheLevelUpFitsItsTextsInEveryLanguage) {
  const char* folder = std::getenv("TORMALUNE_SHOTS");
  ForEveryLevelUpOffer([&](std::string_view offer) {
    game.NoteClippedTexts();
    // Without a folder for pictures, the wait and the shot are skipped for every offer.
    if (!folder) return;
    game.Wait(2);
    game.Shot(Format("{0}/levelup_{1}.png", folder, offer));
  });
  EXPECT_THAT(game.diagnostics().clipped_texts(), testing::IsEmpty());
  EXPECT_THAT(game.diagnostics().broken_words(), testing::IsEmpty()) << "a word split across two lines";
}

}  // namespace
}  // namespace tormalune
