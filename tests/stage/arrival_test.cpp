/*
 * Lets the party arrive at enemies, boxes, events and finds, and checks the effect on the store,
 * the units and the messages. A typical test enters an empty floor, hands out artifacts or keys,
 * and calls Meet to trigger the arrival. Random draws are scripted where the outcome hangs on
 * them. Values that the party is built from are written to the store before the floor is entered,
 * while later changes go straight to the members.
 */
#include "run_fixture.h"

#include "platform/text.h"
#include "stage/run_reset.h"

namespace tormalune {
namespace {

using enum MapEventCode;
using Artifact = ArtifactCode;
using testing::ElementsAre;

class ArrivalTest : public RunTest {
 protected:
  // Counts weapons by scanning the stored inventory codes, so a test need not know which slot a
  // weapon lands in. A code that parses to number 0 does not count.
  int WeaponsInInventory() {
    return static_cast<int>(std::ranges::count_if(store.Keys(), [this](const std::string& key) {
      return key.starts_with("Inven_") && key.ends_with("_Code") && WeaponCode::Parse(store.GetString(key)).no > 0;
    }));
  }
};

// The map in memory loses the detail on every arrival, but the store drops it and moves the party
// only once the arrival is settled. Until then the saved state still describes the party before
// its step, with the encounter ahead of it.
TEST_F(ArrivalTest, OnlyASettledArrivalIsSaved) {
  struct Case {
    const char* name;
    MapDetailInfo detail;
    Artifact held;
    bool saved;
    bool battle;
    // The event code can outlive a settled arrival, as with the well and the merchant, but an
    // escaped ambush leaves none.
    const char* run_event_code;
  };
  // ExitUnderAttack1 is tried against two events: it settles SurpriseAttack without a battle, but
  // does not help against EnemyTeamAttack.
  const Case cases[] = {
      {"enemy", kTestEnemy, Artifact::None, false, true, ""},
      {"enemy passed by scroll", kTestEnemy, Artifact::PassScroll, true, false, ""},
      {"box", BoxDetail{MapBoxCode::WeaponBox, 1}, Artifact::None, true, false, ""},
      {"well", EventDetail{Well, 1}, Artifact::None, true, false, "Well"},
      {"merchant", EventDetail{KeyMerchant, 4}, Artifact::None, true, false, "KeyMerchant"},
      {"duel", EventDetail{OneVsOne, 2}, Artifact::None, false, false, "1vs1"},
      {"dog", EventDetail{HungryDog, 2}, Artifact::None, false, false, "HungryDog"},
      {"ambush", EventDetail{SurpriseAttack, 2}, Artifact::None, false, true, "SurpriseAttack"},
      {"ambush escaped", EventDetail{SurpriseAttack, 2}, Artifact::ExitUnderAttack1, true, false, ""},
      {"band, wrong artifact", EventDetail{EnemyTeamAttack, 2}, Artifact::ExitUnderAttack1, false, true,
       "EnemyTeamAttack"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Clears the artifacts and the event code of the previous case. It has to precede entering the
    // floor, so that the new stage starts from the cleared store.
    ResetStageData(store);
    EnterEmptyFloor();
    if (test.held != Artifact::None) Give(test.held);
    // The scroll must be used before the step, whereas the escape artifact works by merely being
    // held.
    if (test.held == Artifact::PassScroll) stage().artifact_use.UseArtifact_Step_1(test.held);
    Meet(test.detail);

    EXPECT_EQ((stage().map.MapDetail[{0, 1}]), MapDetailInfo());
    EXPECT_EQ(SavedDetail({0, 1}), test.saved ? MapDetailInfo() : test.detail);
    EXPECT_EQ(store.GetString("StageData_DollPosition"), test.saved ? "DollPosition:0:1^" : "DollPosition:0:0^");
    EXPECT_EQ(stage().battle.Battle_Status == BattleStatus::ReadyBattle, test.battle);
    EXPECT_EQ(store.GetString("RunEventCode"), test.run_event_code);
    // The reset leaves this flag at N, so a Y here would mean that the scroll had been used
    // without the step consuming it.
    EXPECT_NE(store.GetString("Artifact_PassScroll_Use"), "Y");
  }
  // The calls add up over the whole table, so this also shows that wells, boxes and ambushes never
  // reach the port.
  EXPECT_THAT(ports.calls, ElementsAre("KeyMerchant", "1vs1", "HungryDog"));
}

TEST_F(ArrivalTest, FindsFillTheirStock) {
  struct Case {
    MapEventCode code;
    int floor;
    Artifact held;
    double draw;
    const char* key;
    int gain;
  };
  const Case cases[] = {
      {Gold, 1, Artifact::None, 99, "Gold", 30},
      {Gold, 13, Artifact::GoldRing, 0, "Gold", 39},
      {SoulStone, 50, Artifact::None, 0, "SoulStone", 2},
      {SoulStone, 150, Artifact::SoulRing, 99, "SoulStone", 21},
      {Diamond, 500, Artifact::None, 99, "Diamond", 2},
      {Diamond, 2500, Artifact::None, 99, "Diamond", 4},
      {Diamond, 3500, Artifact::DiamondStone, 99, "Diamond", 15},
      {Ruin, 1, Artifact::MineHat, 51, "Diamond", 0},
      {DungeonCoin, 1, Artifact::None, 0, "DungeonCoin", 1},
      {WeaponKey_4, 1, Artifact::None, 0, "WeaponKey_4_Count", 1},
      {ArtifactKey_1, 1, Artifact::None, 0, "ArtifactKey_1_Count", 1},
      {TombStone1, 1, Artifact::UndeadLeaderHelmet, 0, "Tomb_Count", 1},
  };
  // The floor is entered only once, so artifacts given in one case are still there in the next.
  // The order of the table matters: a case that expects the plain amount must come before the one
  // that hands out the artifact raising it, as with Gold before GoldRing.
  EnterEmptyFloor();
  for (const Case& test : cases) {
    SCOPED_TRACE(ToString(test.code) + " on floor " + std::to_string(test.floor));
    store.SetInt("Dungeon_Floor", test.floor);
    if (test.held != Artifact::None) Give(test.held);
    // Stocks carry over between cases, so only the difference counts: the diamond finds add 2, 4
    // and 15 to the same key.
    const int before = Stored(test.key);
    game.random().Script({test.draw});
    Meet(test.code);
    EXPECT_EQ(Stored(test.key) - before, test.gain);
  }
  EXPECT_EQ(UsesOf(Artifact::DiamondStone), 0);
}

TEST_F(ArrivalTest, RefreshmentsActOnTheWholeParty) {
  struct Case {
    MapEventCode code;
    // The expected share of Max_HP afterwards. Everyone starts at half, so 0.65 means that a Tree
    // heals 15 percent of the maximum.
    float hp_share;
    // The expected stress from a start of 50: Substance3 takes off 30 and leaves 20, while Ruin
    // adds 15 and gives 65.
    float stress;
  };
  // PitCamp changes nothing here because the party has no FireSton, yet it must still say
  // something.
  const Case cases[] = {{Tree, 0.65f, 50},      {Meat2, 0.8f, 50}, {Substance1, 0.5f, 40}, {Substance2, 0.5f, 30},
                        {Substance3, 0.5f, 20}, {Ruin, 0.5f, 65},  {PitCamp, 0.5f, 50}};
  EnterEmptyFloor();
  for (const Case& test : cases) {
    SCOPED_TRACE(ToString(test.code));
    // Resetting both values for each case keeps the effects from adding up.
    for (Unit_Cntr* unit : stage().battle.party().Units()) {
      unit->HP = unit->Max_HP / 2;
      unit->Stress = 50;
    }
    Meet(test.code);
    EXPECT_NE(Said(), "");
    for (const Unit_Cntr* unit : stage().battle.party().Units()) {
      EXPECT_NEAR(unit->HP, unit->Max_HP * test.hp_share, 1);
      EXPECT_FLOAT_EQ(unit->Stress, test.stress);
    }
  }
  game.ExpectNothingMissing();
}

TEST_F(ArrivalTest, ARefusedEventIsDrawnAgain) {
  ports.refused = {Diamond};
  EnterEmptyFloor();
  Meet(Diamond);
  // The replacement must be recorded as the run's event as well as paid out, so that the stored
  // code matches what the party received.
  EXPECT_EQ(store.GetString("RunEventCode"), "DungeonCoin");
  EXPECT_EQ(Stored("DungeonCoin"), 1);
}

TEST_F(ArrivalTest, AWellRefillsAndGrowsCropsButNeverLowersOne) {
  EnterEmptyFloor();
  store.SetInt("Max_Walk_Count", 55);
  for (const Artifact code : {Artifact::EmptyWaterBag, Artifact::PortableGarden, Artifact::Manure}) Give(code);
  Give(Artifact::Corn, 5);
  Give(Artifact::Onion);
  stage().walk.WalkChange(-54);

  // The draws lead the three visits to three different crops. Corn keeps its 5 uses because a
  // harvest of 2 would lower it, while Onion and the Beet that the party did not own both end at
  // 2.
  game.random().Script({0, 1, 2});
  Meet(Well);
  EXPECT_EQ(stage().Walk_Count, 16);
  Meet(Well);
  Meet(Well);
  EXPECT_EQ(UsesOf(Artifact::FullWaterBag), 1);
  EXPECT_EQ(UsesOf(Artifact::Corn), 5);
  EXPECT_EQ(UsesOf(Artifact::Onion), 2);
  EXPECT_EQ(UsesOf(Artifact::Beet), 2);
}

TEST_F(ArrivalTest, ACampFireCostsAFireStoneAndRestoresEverything) {
  EnterEmptyFloor();
  Give(Artifact::FireSton);
  Member(1).HP = 1;
  Member(1).Stress = 100;
  Meet(PitCamp);
  // The stone is spent and the party restored only on this confirmation.
  game.Tap("Popup_ImgConfirm/Btn_Yes");
  EXPECT_EQ(Member(1).HP, Member(1).Max_HP);
  EXPECT_EQ(Member(1).Stress, 0);
  EXPECT_EQ(stage().Walk_Count, stage().Max_Walk_Count);
  EXPECT_EQ(UsesOf(Artifact::FireSton), 0);
}

TEST_F(ArrivalTest, ATombBringsBackTheFallenButNobodyForAnEmptyPosition) {
  const int fallen = Stored("Position_2_UnitNo");
  store.SetInt("Position_3_UnitNo", 0);
  EnterEmptyFloor();
  store.SetFloat(Format("Unit_{0}_HP", fallen), 0);
  // Entering again rebuilds the party from the store, now without the unit whose HP was set to 0.
  Enter();
  Give(Artifact::NecroBook);

  Meet(TombStone1);
  EXPECT_EQ(Said(), Format(Wording("Team_Manager_2"), 1));
  // Only position 1 is still standing, so the unit that returns becomes the second member, index
  // 1.
  EXPECT_EQ(Member(1).UnitNo, fallen);
  EXPECT_NEAR(Member(1).HP, Member(1).Max_HP / 2, 1);

  Meet(TombStone1);
  EXPECT_EQ(Said(), Format(Wording("Team_Manager_1"), 1));
  // Position 3 holds unit number 0, and a second tomb must not turn that into a third member.
  EXPECT_EQ(stage().battle.party().Units().size(), 2u);
}

TEST_F(ArrivalTest, ACampFireHealsEveryMemberThatIsThereAndSaysSo) {
  store.SetInt("Position_3_UnitNo", 0);
  EnterEmptyFloor();
  Give(Artifact::FireSton);
  Meet(PitCamp);
  // Drops the sounds of the arrival itself, so that the counts below belong to the confirmation
  // alone.
  game.audio().ClearHistory();
  game.Tap("Popup_ImgConfirm/Btn_Yes");

  // One heal sound for each of the two members present, but a single one for the fire.
  EXPECT_EQ(game.audio().TimesPlayed("Sound/Effect/Heal"), 2);
  EXPECT_EQ(game.audio().TimesPlayed("Sound/Effect/CampFire"), 1);
  EXPECT_EQ(Said(), Wording("Stage_Manager_80"));
  std::vector<std::string> notices;
  for (Node* text : game.AllShown("Screen_Map/DamageValue/Text_Damage_Value")) {
    notices.push_back(dynamic_cast<Text&>(*text).text());
  }
  EXPECT_THAT(notices, ElementsAre("[" + Wording("Stage_Manager_28") + "]", "[" + Wording("Stage_Manager_81") + "]",
                                   "[" + Wording("Stage_Manager_82") + "]"));
}

TEST_F(ArrivalTest, TheFallenReturnToTheLastFreeSlotWithTheHpOfTheirNecromancy) {
  EnterEmptyFloor();
  struct Case {
    int position;
    std::vector<Artifact> held;
    // The share of Max_HP on return. A vampire gets 0.2 unaided, the book adds 0.3 and the cup
    // 0.5, so both together give 1.
    float hp_share;
  };
  // Position 2 is a vampire, position 3 one of the undead, who need no necromancy.
  for (const auto& [position, held, hp_share] :
       {Case{2, {}, 0.2f}, Case{2, {Artifact::NecroBook}, 0.5f}, Case{2, {Artifact::NecroCup}, 0.7f},
        Case{2, {Artifact::NecroBook, Artifact::NecroCup}, 1}, Case{3, {}, 1}}) {
    SCOPED_TRACE(testing::Message() << position << " with " << held.size());
    const int fallen = Stored(Format("Position_{0}_UnitNo", position));
    store.SetFloat(Format("Unit_{0}_HP", fallen), 0);
    store.SetFloat(Format("Unit_{0}_Stress", fallen), 50);
    // The party has to be rebuilt after the writes above, so that the unit is missing from it when
    // the tomb is met.
    Enter();
    for (const Artifact code : held) Give(code);

    Meet(TombStone1);
    // The risen unit comes last and stands at the back, whichever position it fell from.
    Unit_Cntr& risen = Member(2);
    EXPECT_EQ(risen.UnitNo, fallen);
    EXPECT_EQ(risen.Position, FormationPosition::Back);
    EXPECT_NEAR(store.GetFloat(Format("Unit_{0}_HP", fallen)), risen.Max_HP * hp_share, 1);
    EXPECT_EQ(risen.Stress, 40);
    // Without this the book from the second case would still count in the third, which expects the
    // share of the cup alone.
    for (const Artifact code : held) stage().artifacts.RemoveArtifact(code, 0);
  }
}

TEST_F(ArrivalTest, AWeaponBoxTakesItsKeyOnlyWhenOpened) {
  const BoxDetail box{MapBoxCode::WeaponBox, 3};
  EnterEmptyFloor();
  const int weapons = WeaponsInInventory();
  Meet(box);
  EXPECT_NE(Said(), "");

  store.SetInt("WeaponKey_3_Count", 2);
  Meet(box);
  // Declining must cost nothing: of the two keys, only the later opening takes one, which leaves
  // 1.
  game.Tap("Popup_Confirm/Btn_No");
  Meet(box);
  EXPECT_EQ(Question(), "OpenWeaponBox_3");
  game.Tap("Popup_Confirm/Btn_Yes");
  // While the card is open, the map beneath it must not accept taps.
  EXPECT_FALSE(game.CanTap("Tile/0_0"));
  game.Tap("Btn_Get");
  EXPECT_EQ(Stored("WeaponKey_3_Count"), 1);
  EXPECT_EQ(WeaponsInInventory(), weapons + 1);

  // In this mode the box opens without a question, so the card is there at once and the last key
  // is gone.
  store.SetInt("KeyMode", 1);
  Meet(box);
  EXPECT_TRUE(game.IsShown("Screen_ItemInfo"));
  EXPECT_EQ(Stored("WeaponKey_3_Count"), 0);
}

TEST_F(ArrivalTest, AnArtifactBoxNeedsAKeyAndRoom) {
  const BoxDetail box{MapBoxCode::ArtifactBox, 1};
  EnterEmptyFloor();
  Meet(box);
  EXPECT_EQ(Said(), Wording("Stage_Manager_44"));

  store.SetInt("ArtifactKey_1_Count", 2);
  // Fifteen of the sixteen places are filled, leaving room for exactly one find.
  for (int i = 0; i < 15; ++i) Give(Artifact::EmptyRing);
  Meet(box);
  game.Tap("Popup_Confirm/Btn_Yes");
  game.Tap("Popup_ImgConfirm/Btn_Yes");
  EXPECT_EQ(UsesOf(Artifact::Pick), 1);
  EXPECT_EQ(game.TextOf("Artifact/Txt"), "16/16");

  // With a full bag the box is refused before the key is taken, so the second key remains.
  Meet(box);
  EXPECT_EQ(Said(), Wording("Stage_Manager_45"));
  EXPECT_EQ(Stored("ArtifactKey_1_Count"), 1);
}

}  // namespace
}  // namespace tormalune
