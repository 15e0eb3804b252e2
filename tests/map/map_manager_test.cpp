#include "map/map_manager.h"

#include "core/keys.h"
#include "platform/text.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

/// Every event cell holds a well; figures of events and boxes are plain markers.
class Wells : public MapEventPort {
 public:
  MapEventCode GetEventCode(int) override { return MapEventCode::Well; }
  void MakeMapEventObject(Node& holder, const EventDetail&) override { holder.Add("Event"); }
  void MakeMapBoxObject(Node& holder, const BoxDetail&) override { holder.Add("Box"); }
};

class FloorMapTest : public testing::Test {
 protected:
  /// A new floor map on that floor, with that layout number stored beforehand.
  Map_Manager_Cntr& Open(int floor, int stored_layout) {
    keys::Dungeon_Floor().Set(game.store(), floor);
    keys::MapTypeNo().Set(game.store(), stored_layout);
    map.emplace(game.scene());
    map->Connect(wells);
    return *map;
  }

  int StoredLayout() const { return keys::MapTypeNo().Get(game.store()); }

  TestGame game;
  Wells wells;
  std::optional<Map_Manager_Cntr> map;
};

TEST_F(FloorMapTest, KeepsTheStoredLayoutAndStoresADrawnOneAtOnce) {
  EXPECT_EQ(Open(1, 57).MapData, LayoutByNumber(57));
  EXPECT_EQ(StoredLayout(), 57);

  // The highest draw each floor allows: a floor's range ends at 10, 20, 30, 40 or 100.
  for (const auto& [floor, last] : {std::pair{0, 10}, {10, 10}, {11, 20}, {31, 40}, {41, 100}, {100000, 100}}) {
    game.random().Script({1000});
    EXPECT_EQ(Open(floor, 0).MapData, LayoutByNumber(last)) << floor;
    EXPECT_EQ(StoredLayout(), last) << floor;
    // A second choice on the same floor reads the stored number again.
    map->SelectMapData();
    EXPECT_EQ(map->MapData, LayoutByNumber(last)) << floor;
  }
  game.random().Script({-5});
  Open(40, 0);
  EXPECT_EQ(StoredLayout(), 1);
}

TEST_F(FloorMapTest, FillsOnlyTheCellsThatHoldSomething) {
  // Layout 1, row 0: o1 o1 t2 o2 o1 o1 t3 e3 o1; row 2 ends in b3 x1 t1 a1. The first draw is the class at e3.
  Open(1, 1);
  game.random().Script({1});
  map->MapDetailInfoSetting();
  EXPECT_EQ(MapDetailText(map->MapDetail[{0, 7}]),
            "Tribe:Undead^Class:Archer^SkinType:Undead_Archer^FrontWeaponType:Bow^FrontWeaponCode:Bow_1^"
            "BackWeaponType:Arrow^BackWeaponCode:Arrow_1^EnemyPower:3^");
  EXPECT_EQ(MapDetailText(map->MapDetail[{0, 2}]), "EventCode:Well^EventPower:2^");
  EXPECT_EQ(MapDetailText(map->MapDetail[{2, 5}]), "BoxPower:3^BoxCode:WeaponBox^");
  EXPECT_EQ(MapDetailText(map->MapDetail[{2, 8}]), "BoxPower:1^BoxCode:ArtifactBox^");
  for (const MapCell bare : {MapCell{0, 0}, {0, 3}, {1, 0}, kExitCell}) {
    EXPECT_EQ(map->MapDetail[bare], MapDetailInfo()) << bare.TileNo();
  }
}

TEST_F(FloorMapTest, EveryTenthFloorHasItsBossOnTheExit) {
  // On floor 90 an Axer leads; the enemy at e3 draws its class first.
  Open(90, 1);
  game.random().Script({0, 9});
  map->MapDetailInfoSetting();
  EXPECT_EQ(MapDetailText(map->MapDetail[kExitCell]),
            "Tribe:Undead^Class:Axer^SkinType:Undead_Princess^FrontWeaponType:Axe^FrontWeaponCode:Axe_5^"
            "BackWeaponType:^BackWeaponCode:^EnemyPower:9^");

  for (const int floor : {1, 10, 99999, 100000}) {
    Open(floor, 1);
    map->MapDetailInfoSetting();
    map->MapTileSetting();
    map->MapObjectSetting();
    const auto* boss = std::get_if<EnemyDetail>(&map->MapDetail[kExitCell]);
    ASSERT_EQ(boss != nullptr, floor % 10 == 0) << floor;
    if (!boss) continue;
    EXPECT_EQ(boss->SkinType, UnitSkinType::Princess(boss->Tribe)) << floor;
    EXPECT_EQ(boss->EnemyPower, 9);
    const Node* figure = map->CellHolder(kExitCell).Find("EnemyDoll_9");
    ASSERT_NE(figure, nullptr) << floor;
    EXPECT_EQ(figure->Find<Text>("Power/Txt")->text(), "9");
  }
}

}  // namespace
}  // namespace tormalune
