/*
 * The event lists, the conditions under which an event may appear, the figures drawn for it on the
 * map and the draw of artifacts are checked here. Each test writes the state of a run into the
 * store or the bag and then asks the event manager or the stage. Scripted rolls steer a draw to
 * one chosen entry, so a refusal shows as a different result.
 */
#include <set>

#include "content/artifacts.h"
#include "event_fixture.h"
#include "events/event_catalogue.h"

namespace tormalune {
namespace {

using enum MapEventCode;
using A = ArtifactCode;
using EventCatalogue = EventTest;

TEST(EventLists, HoldEveryCodeThatACellCanHave) {
  std::vector<std::size_t> sizes;
  std::set<MapEventCode> codes;
  for (int power = 0; power <= 6; ++power) {
    sizes.push_back(EventsOfPower(power).size());
    codes.insert(EventsOfPower(power).begin(), EventsOfPower(power).end());
  }
  // Powers 0 and 6 lie outside the range and give empty lists. The others hold 66 entries for 64
  // different codes, so two entries repeat a code.
  EXPECT_THAT(sizes, testing::ElementsAre(0, 11, 31, 8, 11, 5, 0));
  EXPECT_EQ(codes.size(), 64U);
  EXPECT_FALSE(codes.contains(UnitMerchant_1) || codes.contains(UnitLevelUp));
}

TEST_F(EventCatalogue, EachConditionTurnsAtItsBound) {
  struct Case {
    MapEventCode code;
    std::vector<StoreEntry> allowed;
    // Its key must also stand in the allowed list, because that list is what undoes the refusal
    // before the next one is tried.
    std::vector<StoreEntry> refusals;  // Each alone turns the answer.
  };
  // The pairs stand right at the bounds: 29 floors refuse and 30 allow. For story events the empty
  // value, Y and E are different answers, so HPThief_2 needs Y from the first thief and is refused
  // on E as well as on the empty value.
  const Case cases[] = {
      {SurpriseAttack, {{"Dungeon_Floor", 30}}, {{"Dungeon_Floor", 29}}},
      {EnemyTeamAttack, {{"Dungeon_Floor", 30}}, {{"Dungeon_Floor", 29}}},
      {Diamond, {{"Dungeon_Floor", 5}}, {{"Dungeon_Floor", 4}}},
      {OneVsOne, {{"DungeonCoin", 5}}, {{"DungeonCoin", 4}}},
      {Gambler_1, {{"DungeonCoin", 10}}, {{"DungeonCoin", 9}}},
      {ArtifactBuyer, {{"Artifact_Have_Count", 10}}, {{"Artifact_Have_Count", 9}}},
      {ArtifactRandomChange, {{"Artifact_Have_Count", 1}}, {{"Artifact_Have_Count", 0}}},
      {RandomArtifactBuyer, {{"Artifact_Have_Count", 1}}, {{"Artifact_Have_Count", 0}}},
      {ArtifactMerchant_1, {{"Artifact_Have_Count", 15}}, {{"Artifact_Have_Count", 16}}},
      {ArtifactMerchant_2, {{"ArtifactMerchant_2_Count", 1}}, {{"ArtifactMerchant_2_Count", 2}}},
      {FloorMerchant_1,
       {{"Dungeon_Floor", 50}, {"Diamond_Floor", 250}, {"DungeonCoin", 10}},
       {{"Diamond_Floor", 249}, {"DungeonCoin", 9}}},
      {FloorMerchant_2,
       {{"Dungeon_Floor", 100}, {"FloorMerchant_2_Count", 2}, {"DungeonCoin", 10}},
       {{"Dungeon_Floor", 99}, {"FloorMerchant_2_Count", 3}, {"DungeonCoin", 9}}},
      {HungryZombie, {{"Artifact_FreshMeat_YN", ""}}, {{"Artifact_FreshMeat_YN", "Y"}}},
      {HPThief_1, {{"HPThief_1_YN", ""}}, {{"HPThief_1_YN", "Y"}, {"HPThief_1_YN", "E"}}},
      {HPThief_2, {{"HPThief_1_YN", "Y"}, {"HPThief_2_YN", "E"}}, {{"HPThief_1_YN", "E"}, {"HPThief_1_YN", ""}}},
      {ManaThief_3,
       {{"ManaThief_2_YN", "Y"}, {"ManaThief_3_YN", ""}, {"Artifact_Have_Count", 15}},
       {{"ManaThief_2_YN", "E"}, {"ManaThief_3_YN", "E"}, {"Artifact_Have_Count", 16}}},
      {FeatherUpgrade,
       {{"Artifact_Feather1_YN", "Y"}, {"Artifact_Feather2_YN", "Y"}, {"Artifact_ThreepleFeather_YN", ""}},
       {{"Artifact_Feather1_YN", ""}, {"Artifact_Feather2_YN", ""}, {"Artifact_ThreepleFeather_YN", "Y"}}},
      {ExitUnderAttackUpgrade,
       {{"Artifact_ExitUnderAttack1_YN", "Y"}, {"Artifact_ExitUnderAttack2_YN", ""}},
       {{"Artifact_ExitUnderAttack1_YN", ""}, {"Artifact_ExitUnderAttack2_YN", "Y"}}},
  };
  for (const auto& [code, allowed, refusals] : cases) {
    for (const StoreEntry& refusal : refusals) {
      // The allowed state is written again for each refusal, so just one key differs when the
      // answer is expected to turn.
      Set(allowed);
      EXPECT_TRUE(events().CheckEventEnable(code)) << ToString(code);
      Set({refusal});
      EXPECT_FALSE(events().CheckEventEnable(code)) << ToString(code) << " by " << refusal.key;
    }
  }
}

TEST_F(EventCatalogue, ARefusedCodeIsRolledAgainForTheFigureAloneAndMarksTheBook) {
  const MapCell cell{0, 1};
  const MapDetailInfo detail = EventDetail{PipeUpgrade, 2};
  stage().map.MapDetail[cell] = detail;
  game.random().Script({10, 11});  // The duel, which needs coins, and then the dog.
  stage().map.MapObjectSetting();

  const auto& figure = dynamic_cast<Image&>(stage().map.CellHolder(cell).Child(0));
  EXPECT_EQ(figure.name(), "HungryDog");
  EXPECT_EQ(figure.sprite(), "Sprite/UI/Icon/Event/Question");
  // Only the picture changes. The cell keeps its own code, and the book is marked for that event
  // although it was refused.
  EXPECT_EQ(stage().map.MapDetail[cell], detail);
  ExpectStored({{"ArtifactBook_Pipe2_YN", "Y"}});
}

TEST_F(EventCatalogue, EveryEventAndBoxHasAFigure) {
  store.SetInt("Dungeon_Floor", 30);
  Node& holder = stage().map.CellHolder({1, 1});
  for (int power = 1; power <= kMaxEventPower; ++power) {
    for (const MapEventCode code : EventsOfPower(power)) events().MakeMapEventObject(holder, {code, power});
    events().MakeMapBoxObject(holder, {MapBoxCode::WeaponBox, power});
  }
  events().MakeMapBoxObject(holder, {MapBoxCode::ArtifactBox, 1});
  // The lists give 66 events. Five weapon boxes, one for each power, and one artifact box add 6
  // more, all under one holder.
  EXPECT_EQ(holder.ChildCount(), 66 + 6);
  for (const auto& figure : holder.children()) EXPECT_GT(figure->size.x, 40) << figure->name();
}

TEST_F(EventCatalogue, ADrawSkipsWhatIsOfNoUseAndMarksTheRestAsSeen) {
  const auto is_drawn = [this](A code) {
    const auto pool = ArtifactPool(1);
    // The roll is the code's place in the pool, so the draw meets this code first. If it is of no
    // use, the draw moves on and returns another.
    game.random().Script({static_cast<double>(std::ranges::find(pool, code) - pool.begin())});
    return events().GetRandomArtiCode(1) == code;
  };
  SetBag({A::Pick, A::ElecGloves_2, A::BleedingHealRing});
  // What is on offer counts like what is in the bag, so the bomb must not be drawn a second time.
  events().Temp_Artifact[5] = A::Bomb;
  store.SetInt("Dungeon_Floor", 10);
  // The pick is held and the bomb is on offer. The line and the stone are parts of the gloves and
  // the ring already in the bag. The diamond stone is refused up to floor 10.
  for (const A refused : {A::Pick, A::Bomb, A::ElecLine, A::BleedingStone, A::DiamondStone}) {
    EXPECT_FALSE(is_drawn(refused)) << ToString(refused);
  }
  // A refused artifact must not be marked as seen; the mark comes only with a successful draw.
  ExpectStored({{"ArtifactBook_DiamondStone_YN", ""}});

  store.SetInt("Dungeon_Floor", 11);
  EXPECT_TRUE(is_drawn(A::DiamondStone));
  ExpectStored({{"ArtifactBook_DiamondStone_YN", "Y"}});
  EXPECT_TRUE(is_drawn(A::EmptyRing));
  SetBag({A::BleedingHealRing, A::PoisonHealRing});
  // The empty ring is a part of both healing rings. It stays useful while one of them is lacking
  // and is refused once both are held.
  EXPECT_FALSE(is_drawn(A::EmptyRing));
}

}  // namespace
}  // namespace tormalune
