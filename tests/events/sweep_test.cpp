/*
 * Opens each event that has a screen and taps each of its targets once, starting from a freshly
 * prepared state every time. Prepare sets the bag, coins and walk count and opens the event,
 * Targets lists what can be tapped, and TapAndCheck taps one and checks payment, bag and that the
 * player can go on. The tests repeat this for poor and rich parties, for small and full bags, and
 * for every language.
 */
#include "content/lang_manager.h"
#include "event_fixture.h"
#include "events/upgrade_recipes.h"

namespace tormalune {
namespace {

using A = ArtifactCode;

/// Opens every event and taps everything on it.
class EventSweepSoak : public EventTest {
 protected:
  /// Answers how many taps it made.
  int Sweep(int coins, bool full_bag) {
    int taps = 0;
    for (const MapEventCode code : AllOf<MapEventCode>()) {
      if (!OpensEventScreen(code)) continue;
      Prepare(code, coins, full_bag);
      // Counted once up front, because each tap may change the screen and is followed by a new
      // preparation.
      const std::size_t target_count = Targets().size();
      for (std::size_t index = 0; index < target_count; ++index) {
        Prepare(code, coins, full_bag);
        const std::vector<Node*> targets = Targets();
        // The event is opened anew for each tap and may then show fewer targets than were counted.
        if (index >= targets.size()) break;
        SCOPED_TRACE(ToString(code) + " " + targets[index]->Path());
        TapAndCheck(*targets[index]);
        ++taps;
      }
    }
    return taps;
  }

 private:
  void Prepare(MapEventCode code, int coins, bool full_bag) {
    CloseAll();
    std::vector<A> wanted = {A::FreshMeat, A::PutridMeat, A::FullWaterBag, A::CopyRune, A::CopyRock};
    if (const UpgradeRecipe* recipe = FindUpgradeRecipe(code)) wanted = {recipe->input, recipe->second_input};
    // A recipe with a single input has None as its second, which must not get into the bag.
    std::erase(wanted, A::None);
    if (full_bag) {
      SetBag(FullBag(wanted));
    } else {
      SetBag(FindUpgradeRecipe(code) ? wanted : std::vector<A>());
    }
    // A thief shows his hoard only to a party with room for it.
    if (full_bag && (code == MapEventCode::HPThief_3 || code == MapEventCode::ManaThief_3)) {
      stage().artifacts.RemoveArtifact(A::CopyRock, 0);
    }
    Set({{"DungeonCoin", coins}, {"Dungeon_Floor", 120}, {"Diamond_Floor", 400}});
    // WalkChange takes a difference, so this brings the count to 60 from wherever it stood: at 12
    // it adds 48.
    stage().walk.WalkChange(60 - stage().Walk_Count);
    for (Unit_Cntr* unit : Party()) {
      for (const StageBuffTime& blessing : unit->buffs.StageBuffs()) unit->buffs.RemoveBuff(blessing.code);
    }
    stage().saves.SaveStageData(StageData::UnitBuff);
    events().Temp_Artifact = {};
    // Opening a level-up event directly names no unit, so one is set here.
    events().UC_LevelUpUnit = Party().front();
    Open(code);
    CheckTexts();
  }

  std::vector<Node*> Targets() {
    std::vector<Node*> targets;
    for (const PlacedNode& placed : game.Screen()) {
      // The slash keeps out the screen's own node and takes only what lies inside it.
      if (placed.node->IsTappable() && placed.node->Path().find("Screen_Event/") != std::string::npos) {
        targets.push_back(placed.node);
      }
    }
    return targets;
  }

  void CheckTexts() {
    game.NoteClippedTexts();
    game.NoteSmallButtons();
    for (const PlacedNode& placed : game.Screen()) {
      if (const auto* text = dynamic_cast<const Text*>(placed.node)) {
        // Finds what formatting left behind: placeholders such as {0}, stray tags, empty brackets,
        // and Korean particles still in parentheses.
        EXPECT_THAT(StripMarkup(text->text()),
                    testing::Not(testing::ContainsRegex("[{}<>]|\\[\\]|\\((을|이|은|으)\\)")));
      }
    }
  }

  /// All that the store holds but the coins and the record of the event.
  std::vector<std::string> Belongings() {
    std::vector<std::string> entries;
    for (const std::string& key : store.Keys()) {
      if (key == "DungeonCoin" || key == "RunEventCode" || key.starts_with("ArtifactBook_")) continue;
      entries.push_back(key + "=" + store.GetAsText(key));
    }
    // Sorted so that two snapshots differ only by content, not by the order of the keys.
    std::ranges::sort(entries);
    return entries;
  }

  void TapAndCheck(Node& target) {
    // Read before the tap, which may end the event and reset the code.
    const MapEventCode code = events().DoingEventCode;
    const int coins = store.GetInt("DungeonCoin");
    const std::vector<std::string> before = Belongings();
    game.Tap(target);
    CheckTexts();
    game.TryTap("Popup_ImgConfirm/Btn_Yes");

    // A gamble may be lost, and Btn_2 renews the offer, so both may take coins and leave the
    // belongings as they were.
    const bool may_buy_nothing = code == MapEventCode::Gambler_1 || target.name() == "Btn_2";
    if (store.GetInt("DungeonCoin") < coins && !may_buy_nothing) {
      EXPECT_TRUE(Belongings() != before) << "paid for nothing";
    }
    EXPECT_THAT(Bag(), testing::AllOf(testing::SizeIs(testing::Le(16U)), testing::Not(testing::Contains(A::None))));

    // A tap that starts a battle is followed no further; loading the scene gets back to the stage
    // for the next one.
    if (stage().views.IsBattleUnderWay()) return Enter();
    if (stage().shell.system.touch_status() == TouchStatus::NextFloor) game.Wait(1.1f);
    for (const char* way_back : {"Btn_TouchLock", "Btn_Get", "Btn_Close"}) game.TryTap(way_back);
    // Either the event still offers a way on, or it has closed and the map takes taps again.
    if (IsOpen()) {
      EXPECT_TRUE(game.CanTap("Screen_Event/Btn") || game.CanTap(Select(2))) << "the screen is locked";
      EXPECT_FALSE(events().EventButtonClick_YN);
    } else {
      EXPECT_TRUE(game.CanTap("Btn_Screen")) << "the map is locked";
    }
  }
};

TEST_F(EventSweepSoak, NoTapLocksTheScreenOrTakesCoinsForNothing) {
  for (const int coins : {0, 100}) {
    // The lower bound on taps keeps a sweep that finds hardly any targets from passing.
    for (const bool full_bag : {false, true}) EXPECT_GT(Sweep(coins, full_bag), 200);
  }
  game.ExpectNothingMissing();
}

TEST_F(EventSweepSoak, EveryTextIsFilledAndFitsInEveryLanguage) {
  for (const GameLanguage& language : kGameLanguages) {
    SCOPED_TRACE(language.locale);
    store.SetString("Lang", std::string(language.code));
    // Loads the scene again so that it is built in the language just stored.
    Enter();
    Sweep(100, true);
  }
  game.ExpectNothingMissing();
}

}  // namespace
}  // namespace tormalune
