/*
 * Each test opens an event, presses one of its buttons and compares the outcome with the store,
 * the bag, the party and the words on screen. A large table covers events whose answer is settled
 * by one press, and the later tests follow purchases, popups, floor changes and resumed games.
 * Scripted rolls are used up in order, so it matters whether they are set before an event draws
 * its goods or before its button is pressed. Entering the game again rebuilds the run from the
 * store, which shows what was really saved.
 */
#include <set>

#include "content/artifacts.h"
#include "core/weapon_slot.h"
#include "event_fixture.h"

namespace tormalune {
namespace {

using enum MapEventCode;
using A = ArtifactCode;
using testing::ElementsAre;
using testing::HasSubstr;
using EventChoices = EventTest;

// The key of the line that an event shows when the coins do not suffice.
constexpr std::string_view kShortOfCoins = "Stage_Manager_54";

struct Tap {
  MapEventCode code;
  // Buttons count from 1. In the rows below, 0 leaves the event and -1 asks for new goods.
  int button;
  int coins;
  int coins_left;
};

/// What else the run holds before and after a tap, and how the event answers.
struct Circumstances {
  std::vector<A> bag;
  // The order counts as well. Left out, it demands an empty bag, as after the sale of the only
  // ring.
  std::vector<A> bag_left;
  // It is scripted once the event is open, so it decides the press and not the goods on offer.
  std::optional<double> roll;
  std::vector<StoreEntry> stored;
  // When true, the event must remain on screen and also stay recorded as the running one.
  bool stays = false;
  /// The key of a line of the message.
  std::string_view says;
};

struct Choice {
  Tap tap;
  Circumstances with;
};

// The rows pin prices, chances and the order of checks. The artifact merchant looks at the coins
// before the bag: 9 coins and a full bag bring the line about coins, 10 the line about the bag.
// The wandering merchant looks at the bag first. A gambler's half stake turns 11 coins into 5 on a
// loss and 13 into 19 on a win, both rounded down.
TEST_F(EventChoices, EndInTheStoreAsPromised) {
  // The cheap upgrade succeeds at a roll of 50 and fails at 51, and both feathers are gone either
  // way. The dear one succeeds even at 100.
  const std::vector<A> feathers = {A::Feather1, A::Pick, A::Feather2};
  const std::vector<A> full = FullBag();
  // clang-format off
  const Choice choices[] = {
      {{KeyMerchant, 3, 3, 0}, {.stored = {{"WeaponKey_3_Count", 1}}, .stays = true}},
      {{KeyMerchant, 6, 3, 0}, {.stored = {{"ArtifactKey_1_Count", 1}}, .stays = true}},
      {{KeyMerchant, 5, 4, 4}, {.stored = {{"WeaponKey_5_Count", 0}}, .stays = true, .says = kShortOfCoins}},
      {{KeyMerchant, 0, 4, 4}},
      {{UpgradeRockMerchant_1, 4, 5, 1}, {.stored = {{"Upgrade_Rock_Grade_4_Count", 1}}, .stays = true}},
      {{UpgradeRockMerchant_1, 5, 5, 0},
       {.bag = {A::CopyRock}, .bag_left = {A::CopyRock}, .stored = {{"Upgrade_Rock_Grade_5_Count", 2}}, .stays = true, .says = "Event_Manager_185"}},
      {{FloorMerchant_1, 2, 29, 29}, {.stored = {{"Dungeon_Floor", 1}}, .stays = true, .says = kShortOfCoins}},
      {{ArtifactMerchant_1, 1, 9, 9}, {.bag = full, .bag_left = full, .stays = true, .says = kShortOfCoins}},
      {{ArtifactMerchant_1, 1, 10, 10}, {.bag = full, .bag_left = full, .stays = true, .says = "Event_Manager_129"}},
      {{ArtifactMerchant_1, -1, 29, 29}, {.stays = true, .says = kShortOfCoins}},
      {{ArtifactMerchant_2, 1, 29, 29},
       {.stored = {{"ArtifactMerchant_2_Count", 0}}, .stays = true, .says = kShortOfCoins}},
      {{ArtifactMerchant_2, -1, 50, 0}, {.stays = true}},
      {{ArtifactBuyer, 1, 10, 0}, {.bag = {A::GoldRing}, .stays = true}},
      {{RandomArtifactBuyer, 1, 0, 10}, {.bag = feathers, .bag_left = {A::Feather1, A::Feather2}, .roll = 2}},
      {{RandomArtifactBuyer, 2, 0, 0}, {.bag = feathers, .bag_left = feathers}},
      {{WanderingMerchant, 1, 0, 0}, {.bag = full, .bag_left = full, .stays = true, .says = "Event_Manager_129"}},
      {{WanderingMerchant, 1, 4, 4}, {.stays = true, .says = kShortOfCoins}},
      {{WanderingMerchant, 1, 5, 0}, {.roll = 1, .stored = {{"ArtifactBook_NecroCup_YN", "Y"}}}},
      {{WanderingMerchant, 2, 5, 5}, {.bag = full, .bag_left = full, .stays = true, .says = "Event_Manager_131"}},
      {{WanderingMerchant, 2, 5, 5}, {.roll = 2, .says = "Event_Manager_133"}},
      {{FeatherUpgrade, 1, 2, 2}, {.bag = feathers, .bag_left = feathers, .stays = true, .says = kShortOfCoins}},
      {{FeatherUpgrade, 1, 3, 0}, {.bag = feathers, .bag_left = {A::Pick, A::ThreepleFeather}, .roll = 50}},
      {{FeatherUpgrade, 1, 3, 0}, {.bag = feathers, .bag_left = {A::Pick}, .roll = 51, .says = "Event_Manager_201"}},
      {{FeatherUpgrade, 2, 9, 9}, {.bag = feathers, .bag_left = feathers, .stays = true, .says = kShortOfCoins}},
      {{FeatherUpgrade, 2, 10, 0}, {.bag = feathers, .bag_left = {A::Pick, A::ThreepleFeather}, .roll = 100}},
      {{FeatherUpgrade, 3, 10, 10}, {.bag = feathers, .bag_left = feathers}},
      {{PipeUpgrade, 1, 3, 0}, {.bag = {A::Pipe1, A::Pick}, .bag_left = {A::Pipe2, A::Pick}, .roll = 0}},
      {{PipeUpgrade, 1, 3, 0}, {.bag = {A::Pipe1, A::Pick}, .bag_left = {A::Pick}, .roll = 100}},
      {{SkillReFillGemUpgrade, 2, 10, 0},
       {.bag = {A::SkillReFillGem1, A::DefenceKit}, .bag_left = {A::SkillReFillGem2}}},
      {{ElecGlovesUpgrade, 2, 10, 0}, {.bag = {A::ElecGloves, A::ElecLine}, .bag_left = {A::ElecGloves_2}}},
      {{BleedingRingUpgrade, 2, 10, 0}, {.bag = {A::BleedingStone, A::EmptyRing}, .bag_left = {A::BleedingHealRing}}},
      {{PoisonRingUpgrade, 2, 10, 0}, {.bag = {A::PoisonStone, A::EmptyRing}, .bag_left = {A::PoisonHealRing}}},
      {{ManaShieldPendantUpgrade, 2, 10, 0},
       {.bag = {A::ManaShieldStone, A::EmptyPendant}, .bag_left = {A::ManaShieldPendant}}},
      {{DoublePendantUpgrade, 2, 10, 0}, {.bag = {A::HPPendant, A::DamagePendant}, .bag_left = {A::DoublePendant}}},
      {{DangerHPPotionUpgrade, 2, 0, 0}, {.bag = {A::DangerHPPotion}}},
      {{ManaThief_1, 1, 0, 0}, {.stored = {{"ManaThief_1_YN", "Y"}}}},
      {{ManaThief_2, 3, 0, 0}, {.stored = {{"ManaThief_1_YN", "E"}, {"ManaThief_2_YN", "Y"}}}},
      {{ManaThief_2, 2, 0, 0}, {.stored = {{"ManaThief_2_YN", "E"}}}},
      {{ManaThief_3, 0, 0, 0}, {.stored = {{"ManaThief_3_YN", "E"}}, .says = "Event_Manager_151"}},
      {{HPThief_1, 2, 0, 0}, {.stored = {{"HPThief_1_YN", "E"}}}},
      {{HPThief_1, 1, 0, 0}, {.stored = {{"HPThief_1_YN", "Y"}}}},
      {{HPThief_2, 1, 0, 0}, {.stored = {{"HPThief_1_YN", "E"}, {"HPThief_2_YN", "Y"}}}},
      {{HPThief_2, 2, 0, 0}, {.stored = {{"HPThief_2_YN", "E"}}}},
      {{EXPMoreBuff, 1, 2, 0}},
      {{EXPMoreBuff, 2, 3, 3}, {.stays = true, .says = kShortOfCoins}},
      {{Gambler_1, 1, 11, 22}, {.roll = 50}},
      {{Gambler_1, 1, 11, 0}, {.roll = 51}},
      {{Gambler_1, 2, 11, 5}, {.roll = 51}},
      {{Gambler_1, 2, 13, 19}, {.roll = 1}},
      {{HungryDog, 1, 0, 0}, {.bag = {A::PutridMeat}, .bag_left = {A::PutridMeat}, .stays = true}},
      {{HungryDog, 1, 0, 0}, {.bag = {A::FreshMeat}, .roll = 8, .stored = {{"ArtifactBook_OverLV_YN", "Y"}}}},
      {{HungryDog, 2, 0, 0}, {.bag = {A::PutridMeat}, .roll = 0, .stored = {{"ArtifactBook_NecroBook_YN", "Y"}}}},
      {{HungryZombie, 1, 0, 0}, {.bag = {A::PutridMeat, A::Pick}, .bag_left = {A::FreshMeat, A::Pick}}},
      {{HungryZombie, 2, 0, 0}, {.stays = true}},
      {{HungryZombie, 2, 0, 0}, {.bag = {A::FullWaterBag}, .bag_left = {A::FullWaterBag}, .says = "Event_Manager_163"}},
      {{OneVsOne, 0, 5, 5}},
  };
  // clang-format on
  for (int row = 0; const auto& [tap, with] : choices) {
    SCOPED_TRACE(testing::Message() << "row " << ++row << ", " << ToString(tap.code));
    // Coins, bag and offers are set anew for each row, but other keys keep what earlier rows
    // wrote. The order of the rows therefore counts wherever a stored count or a thief's mark is
    // checked.
    store.SetInt("DungeonCoin", tap.coins);
    SetBag(with.bag);
    // A draw skips what is already on offer, so leftovers from the last row would shift the result
    // of a scripted roll.
    events().Temp_Artifact = {};
    Open(tap.code);
    if (with.roll) game.random().Script({*with.roll});
    Choose(tap.button);

    // The running event's code is cleared when the event ends. While it stays open the code must
    // remain.
    ExpectStored({{"DungeonCoin", tap.coins_left}, {"RunEventCode", with.stays ? ToString(tap.code) : ""}});
    ExpectStored(with.stored);
    EXPECT_EQ(Bag(), with.bag_left);
    EXPECT_EQ(IsOpen(), with.stays);
    if (!with.says.empty()) {
      EXPECT_THAT(Message(), HasSubstr(Wording(with.says)));
    }
    CloseAll();
  }
}

TEST_F(EventChoices, AWeaponCanBeLookedAtForFreeButTakenOnlyForItsPrice) {
  // Only the first slot of each type is looked at. That suffices because one merchant sells attack
  // weapons and the other does not, so the two purchases never share a type.
  const auto weapons_owned = [this] {
    return std::ranges::count_if(
        AllOf<WeaponType>(), [this](WeaponType type) { return !WeaponSlot::Inven(type, 1).Code().Get(store).empty(); });
  };
  for (const auto& [code, coins_per_grade] : {std::pair(AttackMerchant_1, 3), std::pair(DefenceMerchant_1, 2)}) {
    const auto before = weapons_owned();
    Open(code);
    const int price = std::stoi(game.TextOf(Select(2) + "/Btn"));
    // The purse holds exactly the price shown on the button, so a purchase must leave 0.
    store.SetInt("DungeonCoin", price);
    game.Tap(Select(2) + "/Img_Weapon");
    EXPECT_FALSE(game.CanTap("Screen_Event/Btn"));
    // Leaving the closer look with this button must not hand over the weapon, although the coins
    // would suffice.
    game.Tap("Btn_Get");
    EXPECT_EQ(weapons_owned(), before);

    Choose(2);
    Dismiss();
    EXPECT_EQ(weapons_owned(), before + 1);
    EXPECT_FALSE(game.IsShown(Select(2)));
    ExpectStored({{"DungeonCoin", 0}});
    for (const WeaponType type : AllOf<WeaponType>()) {
      const Weapon bought = Weapon::Load(store, WeaponSlot::Inven(type, 1));
      // The weapon bought from the first merchant is still in the inventory during the second
      // round and has to be passed over.
      if (bought.Code.empty() || Common::IsAttackWeapon(type) != (code == AttackMerchant_1)) continue;
      // A grade 4 weapon costs 12 coins from the first merchant and 8 from the second.
      EXPECT_EQ(price, bought.Grade * coins_per_grade);
    }
    CloseAll();
  }
}

TEST_F(EventChoices, RunesCostTheirGradeAndTheirCountsAreReadAtTheTap) {
  store.SetInt("DungeonCoin", 3);
  SetBag({A::CopyRune});
  // The goods are drawn as the event opens, so the rolls come before it. Each pair is a rune and
  // its grade roll: 73 gives grade 3 and 72 gives grade 2.
  game.random().Script({2, 73, 2, 72});
  Open(RuneMerchant_1);
  Choose(1);
  Dismiss();
  // The artifact for copying turns the one rune paid for into two.
  ExpectStored({{"DungeonCoin", 0}, {"Rune_2_Grade_3_Count", 2}});
  EXPECT_EQ(game.TextOf(Select(2) + "/Btn"), "2");
  game.Tap(Select(2) + "/Img_Weapon");
  // The purchase was made while the event was open, so this count is right only if it is read at
  // the tap and not at the opening.
  EXPECT_THAT(Message(), HasSubstr("Rare Frost Rune : 2"));
}

TEST_F(EventChoices, StepsAreTradedOnceAndWithinTheirBounds) {
  const int most = stage().Max_Walk_Count;
  const auto trade = [this](int steps, int coins, int button) {
    CloseAll();
    // The steps are moved by the difference to the current number, since the stage changes them by
    // an amount and does not set them.
    stage().walk.WalkChange(steps - stage().Walk_Count);
    store.SetInt("DungeonCoin", coins);
    Open(WalkMerchant_1);
    Choose(button);
    return std::tuple(store.GetInt("WalkCount"), store.GetInt("DungeonCoin"), IsOpen());
  };
  // The trade is 50 steps for 3 coins. With 49 steps nothing changes and the event stays open; a
  // successful trade closes it.
  EXPECT_EQ(trade(49, 0, 1), std::tuple(49, 0, true));
  EXPECT_EQ(trade(50, 0, 1), std::tuple(0, 3, false));
  EXPECT_EQ(trade(0, 2, 2), std::tuple(0, 2, true));
  EXPECT_EQ(trade(0, 3, 2), std::tuple(50, 0, false));
  // Buying at the maximum still costs the coins, but the steps do not rise above it.
  EXPECT_EQ(trade(most, 3, 2), std::tuple(most, 0, false));
}

TEST_F(EventChoices, GuidesLeadToAnotherFloor) {
  Set({{"Dungeon_Floor", 57}, {"Diamond_Floor", 300}, {"DungeonCoin", 40}});
  Open(FloorMerchant_1);
  Choose(2);
  // The change of floor completes only after a delay, so the store is read once that has passed.
  game.Wait(1.1f);
  // Thirty coins lead 30 floors down, from 57 to 87. The guide below takes 10 coins for 10 floors
  // back up and counts the visit.
  ExpectStored({{"Dungeon_Floor", 87}, {"DungeonCoin", 10}, {"FloorMerchant_2_Count", 0}});
  Open(FloorMerchant_2);
  Choose(1);
  game.Wait(1.1f);
  ExpectStored({{"Dungeon_Floor", 77}, {"DungeonCoin", 0}, {"FloorMerchant_2_Count", 1}});
  EXPECT_TRUE(game.CanTap("Btn_Screen"));

  // A damaged record of the deepest floor does not lead past the last one.
  Set({{"Dungeon_Floor", 99'990}, {"Diamond_Floor", 5'000'000}, {"DungeonCoin", 30}});
  Open(FloorMerchant_1);
  Choose(2);
  game.Wait(1.1f);
  // From 99990 the 30 floors would lead to 100020. The move stops at 100000 and the full price is
  // paid.
  ExpectStored({{"Dungeon_Floor", 100'000}, {"DungeonCoin", 0}});
}

TEST_F(EventChoices, AGameClosedOnTheWayToAnotherFloorHasNeitherPaidNorMoved) {
  Set({{"Dungeon_Floor", 120}, {"DungeonCoin", 30}});
  const std::string floor_left = store.GetString("StageData_MapDetail");
  Open(FloorMerchant_2);
  Choose(2);
  // This stops in the middle of the delay. Price, floor and visit count must be written together
  // at its end, or a game closed here would come back with only a part of them.
  game.Wait(0.3f);
  Enter();
  ExpectStored({{"Dungeon_Floor", 120}, {"DungeonCoin", 30}, {"FloorMerchant_2_Count", 0}});
  // The old map must survive too, as the run resumes on the floor it never left.
  EXPECT_EQ(store.GetString("StageData_MapDetail"), floor_left);
}

TEST_F(EventChoices, ARenewalRefillsSoldSlotsWithGoodsNotSeenJustBefore) {
  store.SetInt("DungeonCoin", 45);
  Open(ArtifactMerchant_1);
  const auto first = events().Temp_Artifact;
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 6U);
  Choose(4);
  Dismiss();
  // Button 4 sells the offer at index 3.
  EXPECT_THAT(Bag(), ElementsAre(first[3]));

  Choose(kRenewButton);
  // One artifact for 10 and the renewal for 30 leave 5 of the 45 coins.
  ExpectStored({{"DungeonCoin", 5}});
  EXPECT_TRUE(game.IsShown(Select(4)));
  // Each slot must change, including the one that was sold and had disappeared.
  for (std::size_t slot = 0; slot < first.size(); ++slot) EXPECT_NE(events().Temp_Artifact[slot], first[slot]);
}

TEST_F(EventChoices, TheCollectorAndTheThiefPartWithOneArtifact) {
  store.SetInt("DungeonCoin", 60);
  for (const MapEventCode code : {ArtifactMerchant_2, HPThief_3}) {
    Open(code);
    Choose(1);
    // The artifact is already in the bag when the event closes; the popup dismissed afterwards
    // only shows it.
    EXPECT_EQ(Bag().back(), events().Temp_Artifact[0]);
    EXPECT_FALSE(IsOpen());
    Dismiss();
  }
  // The collector takes 30 coins and the thief none. Only the collector's visit is counted.
  ExpectStored({{"DungeonCoin", 30}, {"ArtifactMerchant_2_Count", 1}, {"Artifact_Have_Count", 2}});
}

TEST_F(EventChoices, OffersEnterTheBagOnlyWhenTheyAreAccepted) {
  SetBag({A::Pick, A::GoldRing});
  // The first roll picks the artifact to give away, here the first in the bag, and the second
  // picks the one offered for it.
  game.random().Script({1, 0});
  Open(ArtifactRandomChange);
  game.Tap("Desc_Type_2/Img_2");
  EXPECT_THAT(game.TextOf("Popup_ImgMessage/Txt_Message"), HasSubstr(ArtifactName(stage().shell.lang, A::NecroBook)));
  Dismiss();
  Choose(1);
  Dismiss();
  // Looking at the offer changed nothing. Accepting it puts the new artifact in the place of the
  // pick, not at the end.
  EXPECT_THAT(Bag(), ElementsAre(A::NecroBook, A::GoldRing));

  Open(WanderingMerchant);
  // Here the first roll decides whether the merchant gives anything, 1 for yes and 2 for no, and
  // the second chooses the gift. It joins the bag only after the confirmation.
  game.random().Script({1, 1});
  Choose(2);
  game.Tap("Popup_ImgConfirm/Btn_Yes");
  EXPECT_THAT(Bag(), ElementsAre(A::NecroBook, A::GoldRing, A::NecroCup));
}

TEST_F(EventChoices, AnEmptyDrawTakesNothingAndGivesNothing) {
  store.SetInt("DungeonCoin", 50);
  SetBag({A::FreshMeat});
  // Marking both pools as held leaves nothing to draw, without filling the bag itself.
  for (const A code : ArtifactPool(1)) store.SetString("Artifact_" + ToString(code) + "_YN", "Y");
  for (const A code : ArtifactPool(2)) store.SetString("Artifact_" + ToString(code) + "_YN", "Y");

  for (const MapEventCode code : {ArtifactMerchant_1, HPThief_3, ArtifactRandomChange}) {
    Open(code);
    EXPECT_FALSE(game.IsShown(Select(1))) << ToString(code);
    // The choice is hidden, so the button's handler is called directly. It must change nothing
    // even then.
    events().ClickEventButton(1);
    CloseAll();
  }
  for (const MapEventCode code : {WanderingMerchant, HungryDog}) {
    Open(code);
    Choose(1);
    // The event ends without an offer. Neither the merchant's price nor the dog's meat may be
    // taken for it, as the checks at the end show.
    EXPECT_FALSE(IsOpen() || game.IsShown("Popup_ImgConfirm")) << ToString(code);
    CloseAll();
  }
  store.SetInt("ArtifactKey_1_Count", 1);
  stage().boxes.Meet({MapBoxCode::ArtifactBox, 1});
  game.Tap("Popup_Confirm/Btn_Yes");
  EXPECT_FALSE(game.IsShown("Popup_ImgConfirm"));
  // The box keeps its key as well when there is nothing to give.
  ExpectStored({{"DungeonCoin", 50}, {"ArtifactKey_1_Count", 1}});
  EXPECT_THAT(Bag(), ElementsAre(A::FreshMeat));
}

TEST_F(EventChoices, WhatThievesTakeAndGiveSurvivesAResume) {
  // Entering again builds the party from the store, so the values read afterwards are the saved
  // ones and not those left in memory.
  const auto choose_and_resume = [this](MapEventCode code, int button) {
    Open(code);
    Choose(button);
    Enter();
  };
  choose_and_resume(HPThief_1, 1);
  for (const Unit_Cntr* unit : Party()) EXPECT_EQ(unit->HP, 1);
  choose_and_resume(ManaThief_2, 1);
  // The first thief left everybody at 1, so full health here can only come from this event.
  for (const Unit_Cntr* unit : Party()) EXPECT_EQ(unit->HP, unit->Max_HP);
  choose_and_resume(ManaThief_2, 2);
  for (const Unit_Cntr* unit : Party()) EXPECT_EQ(unit->Behavior, unit->Max_Behavior);
  choose_and_resume(ManaThief_1, 1);
  for (const Unit_Cntr* unit : Party()) EXPECT_EQ(unit->Behavior, 0);
}

TEST_F(EventChoices, AnArtifactOfferedByAnEventComesBackWithTheEventsWordsAfterARestart) {
  struct Offer {
    MapEventCode code;
    int button;
    std::vector<A> bag;
    std::string_view says;
  };
  for (const Offer& offer : {Offer{WanderingMerchant, 1, {}, "Event_Manager_130"},
                             Offer{HungryDog, 1, {A::FreshMeat}, "Event_Manager_158"}}) {
    SCOPED_TRACE(ToString(offer.code));
    SetBag(offer.bag);
    store.SetInt("DungeonCoin", 5);
    Open(offer.code);
    Choose(offer.button);
    ASSERT_TRUE(game.IsShown("Popup_ImgConfirm"));
    const std::string shown = game.TextOf("Popup_ImgConfirm/Txt_Message");
    // The popup opens with the event's own words, followed by the text about the artifact.
    ASSERT_THAT(shown, testing::StartsWith(Wording(offer.says)));

    Enter();
    EXPECT_EQ(game.TextOf("Popup_ImgConfirm/Txt_Message"), shown);
    // A save from before the words were kept offers the artifact alone.
    store.SetString("StageData_ArtifactOfferLine", "");
    Enter();
    // One more character than the words is cut off, the separator between them and the rest.
    EXPECT_EQ(game.TextOf("Popup_ImgConfirm/Txt_Message"), shown.substr(Wording(offer.says).size() + 1));
    // Refusing the offer clears it away before the next event is opened.
    game.Tap("Popup_ImgConfirm/Btn_No");
  }
}

TEST_F(EventChoices, ABlessingReachesEverybodyAndSurvivesAResume) {
  const float critical = Party().back()->Critical_Percent;
  store.SetInt("DungeonCoin", 4);
  Open(CriticalMoreBuff);
  // The expression has to match the whole text; the plain dots at both ends each stand for one
  // character.
  EXPECT_THAT(game.TextOf(Select(2) + "/Txt_Desc"), testing::MatchesRegex(".Pay 4 coins. - .*10% for 600 s."));
  Choose(2);
  Enter();
  EXPECT_EQ(Party().back()->Critical_Percent, critical + 10);
  for (const Unit_Cntr* unit : Party()) {
    // Exactly one blessing per unit may be there after the resume, with its full 600 seconds. A
    // second entry would mean that it was applied again on loading.
    EXPECT_THAT(unit->buffs.StageBuffs(), ElementsAre(testing::Field(&StageBuffTime::duration, 600)));
  }
}

TEST_F(EventChoices, TheScrollRefillsOnlyItsReader) {
  for (Unit_Cntr* unit : Party()) unit->skills.Slot(1).Count = 0;
  Open(Scroll2);
  // The choice itself is tapped, as it stands for the member who reads the scroll. The second
  // choice is the second member, at index 1.
  game.Tap(Select(2));
  EXPECT_FALSE(IsOpen());
  // Everybody's count was set to 0 before, so a refill that reached the whole party would show
  // here.
  EXPECT_EQ(Party()[0]->skills.Slot(1).Count, 0);
  EXPECT_GT(Party()[1]->skills.Slot(1).Count, 0);
}

}  // namespace
}  // namespace tormalune
