/*
 * Plays the equipment and overflow screens through taps and checks both the drawn texts and the
 * store behind them. A test puts pieces into slots first, then opens the screen, because the
 * screen draws what the store holds at that time. One group measures the button row in several
 * languages. The last test taps at random and keeps a ledger of prices to show that each piece
 * exists once or has been sold for its price.
 */
#include "lobby/equipment/equipment_screen.h"

#include <map>

#include "lobby/equipment/inventory_rules.h"
#include "lobby_fixture.h"
#include "pieces.h"
#include "platform/text.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Equipment : public LobbyTest {
 protected:
  // Unit 1 starts with no gold and one sword in the front hand, so gold seen later comes from the
  // test itself. The price of 24 sets the upgrade costs used below.
  Equipment() {
    keys::Gold().Set(store, 0);
    PutPiece(store, front_hand, {.code = "Sword_1", .value = 10, .price = 24});
  }

  // Calls the menu directly and lets 0.4 seconds of game time pass before the first tap. Pieces
  // have to be stored before this call to be drawn.
  void Open(int slot_no) {
    menu().LoadScreenUnit();
    menu().equipment().ClickUnitWeaponSlot(slot_no);
    game.Wait(0.4f);
  }

  // Entering the selling mode raises a message. It is taken here so that the test's next
  // TakeMessage reads its own.
  void StartSelling() {
    Tap("Btn_SelectSell");
    TakeMessage();
  }

  // For buttons that ask first. A button that refuses with a message needs a plain Tap, since no
  // Yes button appears.
  void Confirm(std::string_view button) {
    Tap(button);
    Tap("Popup_Confirm/Btn_Yes");
  }

  // The text ends in a space while there is no change to report; after one it carries a mark that
  // begins with "(+" or "(-".
  std::string Attack() { return game.TextOf("UnitInfo/Main_Rows/Txt_Damage"); }
  int Gold() { return keys::Gold().Get(store); }

  const WeaponSlot front_hand = WeaponSlot::Worn(1, 9);
};

TEST_F(Equipment, EquippingSwapsThePiecesAndMarksTheChange) {
  PutPiece(store, WeaponSlot::Worn(1, 10), {.code = "Sword_1", .value = 10});
  PutPiece(store, SwordSlot(2), {.code = "Sword_2", .value = 41.2f, .is_new = true});
  PutPiece(store, SwordSlot(3), {.code = "Sword_3", .value = 12.3f});
  Open(9);
  EXPECT_THAT(Attack(), EndsWith(" "));
  // The inventory list rounds values up, 41.2 to 42 and 12.3 to 13, whereas the worn slot shows
  // 41.2 as it is.
  EXPECT_EQ(game.TextOf("Inven/Slot_2/Img_Weapon/Txt_Value"), "42");
  EXPECT_EQ(game.TextOf("Btn_Equip"), TextOfKey("Menu_Manager_20"));
  // Redrawing one slot keeps the list's rounding.
  Tap("Inven/Slot_3");
  Tap("Btn_Lock");
  EXPECT_EQ(game.TextOf("Inven/Slot_3/Img_Weapon/Txt_Value"), "13");

  Tap("Inven/Slot_2");
  // Opening the card is enough to clear the new mark; nothing has been equipped yet.
  EXPECT_FALSE(SwordSlot(2).New_YN().Get(store));
  Tap("Btn_Equip");
  EXPECT_EQ(game.TextOf("Screen_Weapon/Visual/Slot_9/Img_Weapon/Txt_Value"), "41.2");
  // The old sword of value 10 now sits in the slot that the new one came from.
  EXPECT_EQ(game.TextOf("Inven/Slot_2/Img_Weapon/Txt_Value"), "10");
  EXPECT_THAT(Attack(), HasSubstr("(+"));
  EXPECT_FALSE(game.IsShown("Screen_Weapon/Info"));
  EXPECT_EQ(TimesPlayed("EquipWeapon"), 1);

  Tap("Screen_Weapon/Visual/Btn_UnAutoEquip");
  EXPECT_THAT(Attack(), HasSubstr("(-"));
  Tap("Screen_Weapon/Visual/Btn_AutoEquip");
  EXPECT_EQ(CodeAt(store, front_hand), "Sword_2");
  EXPECT_THAT(Attack(), HasSubstr("(+"));
}

TEST_F(Equipment, TheTribeAndClassReadInTheWordOrderOfTheLanguage) {
  for (const auto& [language, text] :
       {std::pair{"EN", "Human Fencer"}, {"RU", "Мечник людей"}, {"VI", "Kiếm sĩ loài người"}, {"JP", "人間の剣士"}}) {
    // The language is stored before the lobby is entered again, so the screen is built with it.
    // Russian and Vietnamese put the class before the tribe.
    keys::Lang().Set(store, language);
    EnterLobby();
    Open(9);
    EXPECT_EQ(game.TextOf("UnitInfo/Txt_TribeClass"), text) << language;
  }
}

TEST_F(Equipment, RefusalsSayWhyAndLeaveTheCardOpen) {
  const std::string gear = menu().shell().lang.Format("Menu_Manager_63", TextOfKey("Sworder"));
  const struct {
    WeaponType type;
    int floor_limit;
    std::string message;
  } cases[] = {
      {WeaponType::Sword, 35, menu().shell().lang.Format("Menu_Manager_48", 35)},
      {WeaponType::GreatSword, 1, TextOfKey("Menu_Manager_50") + "\n" + gear},
      {WeaponType::BeltMail, 1, TextOfKey("Menu_Manager_62") + "\n" + gear},
      {WeaponType::Spear, 1, gear},
  };
  Open(1);
  for (const auto& [type, floor_limit, message] : cases) {
    PutPiece(store, WeaponSlot::Inven(type, 1), {.code = ToString(WeaponCode{type, 1}), .floor_limit = floor_limit});
    Tap("Btn_WeaponType");
    // The count covers the inventory alone; the sword in the unit's hand isn't part of it.
    EXPECT_THAT(game.TextOf("Btn_" + ToString(type)), EndsWith("(1)"));
    Tap("Btn_" + ToString(type));
    Tap("Inven/Slot_1");
    Tap("Btn_Equip");
    EXPECT_EQ(TakeMessage(), message);
    EXPECT_TRUE(game.IsShown("Screen_Weapon/Info"));
  }
}

TEST_F(Equipment, SellingAWornPieceRedrawsItsSetAndTheStats) {
  PutPiece(store, WeaponSlot::Worn(1, 1), {.code = "HelmetLeather_5", .price = 70, .locked = true});
  PutPiece(store, WeaponSlot::Worn(1, 6), {.code = "BeltLeather_5"});
  Open(1);
  // Helmet and belt share set number 5, so the text counts two pieces. Selling the helmet leaves
  // one, and the set text becomes empty.
  EXPECT_THAT(game.TextOf("SetOption/Txt_SetOption_Value"), StartsWith("[L5 2"));
  Tap("Btn_Sell");
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_45"));

  // The piece was stored locked, so this tap unlocks it and the same sale can go through.
  Tap("Btn_Lock");
  Confirm("Btn_Sell");
  EXPECT_EQ(game.TextOf("Screen_Main/Gold/Txt_Count"), "70");
  EXPECT_EQ(game.TextOf("SetOption/Txt_SetOption_Value"), "");
  EXPECT_THAT(game.TextOf("UnitInfo/Main_Rows/Txt_Defence"), HasSubstr("(-"));
}

TEST_F(Equipment, ABulkSaleTakesPicksAndMarkedGradesOnceAndSparesLockedPieces) {
  // Each price fills a decimal place of its own, so the total tells which pieces were sold.
  PutPiece(store, SwordSlot(1), {.grade = 1, .price = 1});
  PutPiece(store, SwordSlot(2), {.grade = 1, .price = 20, .locked = true});
  PutPiece(store, SwordSlot(3), {.grade = 2, .price = 300});
  PutPiece(store, SwordSlot(4), {.grade = 2, .price = 4000});
  PutPiece(store, SwordSlot(5), {.grade = 1, .price = 50000});
  Open(9);
  StartSelling();
  // The second tap on slot 4 takes its pick back, and the locked slot 2 refuses to be picked.
  for (const char* tile : {"Inven/Slot_1", "Inven/Slot_3", "Inven/Slot_4", "Inven/Slot_4", "Inven/Slot_2"}) Tap(tile);
  EXPECT_EQ(TakeMessage(), TextOfKey("Equipment_LockedPick"));
  EXPECT_FALSE(game.IsShown("Btn_Equip"));
  Tap("Btn_WeaponGrade_1");
  TakeMessage();
  Tap("Inven/Btn_Confirm");

  // 1 + 300 + 50000: slot 1 was picked and also has the marked grade, yet it is paid once. Slot 2
  // is spared by its lock although its grade matches.
  EXPECT_EQ(Gold(), 50301);
  EXPECT_EQ(HeldSlots(store, WeaponType::Sword), (std::vector{SwordSlot(2), SwordSlot(4)}));
  EXPECT_FALSE(front_hand.IsFree(store));
}

TEST_F(Equipment, ChoosingAnotherSlotDropsThePicks) {
  PutPiece(store, SwordSlot(1), {});
  Open(9);
  StartSelling();
  Tap("Inven/Slot_1");
  Tap("Screen_Weapon/Visual/Slot_1");
  EXPECT_FALSE(game.IsShown("Btn_SelectSell"));
  Tap("Screen_Weapon/Visual/Slot_9");
  EXPECT_TRUE(game.IsShown("Btn_Equip"));
  StartSelling();
  Tap("Inven/Btn_Confirm");
  // Confirming with nothing picked sells nothing, so zero gold shows that the earlier pick of slot
  // 1 is gone.
  EXPECT_EQ(Gold(), 0);
}

TEST_F(Equipment, AnUpgradeIsStoredAtOnceAndHoldsItsWindowUntilShown) {
  // Enough for one attempt: a second tap while the bar fills must neither pay nor complain.
  keys::Gold().Set(store, 100);
  keys::UpgradeRockCount(1).Set(store, 5);
  Open(9);
  Tap("Btn_Upgrade");
  EXPECT_THAT(game.TextOf("WeaponUpgrade/Txt_Damage"), EndsWith("10 ▶ 10.3"));
  Tap("Btn_Attempt");
  // Read before any waiting: the result is in the store while the bar still fills, so leaving
  // early couldn't undo it.
  EXPECT_EQ(front_hand.UpgradeCount().Get(store), 1);
  Tap("Btn_Attempt");
  EXPECT_FALSE(game.IsShown("Popup_Message"));
  game.Back();
  // Back is ignored while the bar runs; after the wait, the same key closes the window.
  EXPECT_TRUE(game.IsShown("WeaponUpgrade"));
  EXPECT_FALSE(game.IsShown("Popup_Message"));

  game.Wait(1.5f);
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_145"));
  // The first attempt cost 24 x 2 = 48 of the 100 gold. The next costs 24 x 1.1 x 2 = 52.8, shown
  // as 53, so 52 is one short.
  EXPECT_EQ(game.TextOf("Need_1/Txt_Count"), "52 / 53");
  game.Back();
  EXPECT_EQ(game.TextOf("Screen_Weapon/Visual/Slot_9/Txt_Upgrade"), "+1");
  EXPECT_THAT(Attack(), Not(EndsWith(" ")));
}

TEST_F(Equipment, TheRuneWindowWorksOnTheCardsPieceAndClosesWithIt) {
  front_hand.Rune_Code(1).Set(store, 2);
  keys::RuneCount(2, 3).Set(store, 1);
  Open(9);
  Tap("Rune/Slot_1");
  game.Back();
  Open(9);
  // The rune window must not come back with the reopened card, where it could still refer to the
  // earlier choice.
  EXPECT_FALSE(game.IsShown("InsertRune"));

  Tap("Rune/Slot_1");
  Tap("Rune_Grade_1");
  // One rune of grade 3 is owned and none of grade 1, so this choice ends in a message without
  // asking for confirmation.
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_138"));
  Confirm("Rune_Grade_3");
  EXPECT_EQ(front_hand.Rune_Grade(1).Get(store), 3);
  EXPECT_TRUE(game.IsShown("Txt_Rune_1"));
}

TEST_F(Equipment, ARerollNeedsATicket) {
  keys::OptionTicket().Set(store, 1);
  Open(9);
  Confirm("Btn_ChangeOption");
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_182"));
  EXPECT_EQ(game.TextOf("Btn_ChangeOption/Txt_Count"), "X 0");
  // The only ticket is spent, so the button now answers with a message and no confirmation, hence
  // the plain Tap.
  Tap("Btn_ChangeOption");
  EXPECT_THAT(TakeMessage(), StartsWith(TextOfKey("Menu_Manager_179")));
}

TEST_F(Equipment, TheNextUnitStartsWithNothingChosenAndNoMarks) {
  // Fixes a design in unit 4's second hand before its screen opens. The check mark below has to
  // come from this stored code, as nobody tapped the button for that unit.
  UnitKeys(4).WeaponSkin_Code(2).Set(store, WeaponCode::Parse("Wand_3"));
  Open(9);
  Tap("Screen_Weapon/Visual/Btn_Prev");
  EXPECT_EQ(menu().Screen_Unit_UnitNo, 4);
  EXPECT_EQ(game.TextOf("Inven/Txt_Empty"), TextOfKey("Add_2"));
  EXPECT_FALSE(game.IsShown("Screen_Weapon/Visual/Slot_10"));
  EXPECT_TRUE(game.IsShown("Btn_WeaponSkin/Img/Img_Check"));
  // The stats differ from those of unit 1, but changing units is no change of equipment and must
  // leave no mark.
  EXPECT_THAT(Attack(), EndsWith(" "));
}

TEST_F(Equipment, KeepLookIsABoxInsideItsButtonThatTicksAndClears) {
  Open(9);
  // Finds where a shown node is placed in the window. A lambda that returns a value can't use
  // ASSERT, so a missing node is recorded by EXPECT and an empty rectangle is returned, which
  // keeps the end iterator from being dereferenced.
  const auto window_rect = [this](std::string_view path) {
    Node* const shown = &game.Shown(path);
    const auto placed = std::ranges::find(game.Screen(), shown, &PlacedNode::node);
    EXPECT_NE(placed, game.Screen().end()) << path;
    return placed == game.Screen().end() ? Rect{} : game.WindowRect(*placed);
  };
  const Rect button = window_rect("Btn_WeaponSkin");
  const Rect box = window_rect("Btn_WeaponSkin/Img/Box");
  const Rect label = window_rect("Btn_WeaponSkin/Txt");
  EXPECT_GE(box.x, button.x);
  EXPECT_GE(box.y, button.y);
  EXPECT_LE(box.Max().x, label.x);
  EXPECT_LE(box.Max().y, button.Max().y);

  EXPECT_FALSE(game.IsShown("Btn_WeaponSkin/Img/Img_Check"));
  Tap("Btn_WeaponSkin");
  EXPECT_EQ(TakeMessage(), TextOfKey("Menu_Manager_41"));
  EXPECT_TRUE(game.IsShown("Btn_WeaponSkin/Img/Img_Check"));
  Tap("Btn_WeaponSkin");
  EXPECT_FALSE(game.IsShown("Btn_WeaponSkin/Img/Img_Check"));
}

class KeepLookLabel : public LobbyTest, public testing::WithParamInterface<const char*> {};

TEST_P(KeepLookLabel, StaysOnOneLineAndNoButtonOfTheRowOverlapsAnother) {
  // Set before the screen loads, so that its labels are laid out with this language's texts.
  game.services().translations.SetLanguage(GetParam());
  menu().LoadScreenUnit();
  menu().equipment().ClickUnitWeaponSlot(9);
  game.Wait(0.4f);
  const auto window_rect = [this](std::string_view path) {
    Node* const shown = &game.Shown(path);
    const auto placed = std::ranges::find(game.Screen(), shown, &PlacedNode::node);
    EXPECT_NE(placed, game.Screen().end()) << path;
    return placed == game.Screen().end() ? Rect{} : game.WindowRect(*placed);
  };
  // A cast to a reference throws if the node is no Text, which fails the test at once.
  const auto& label = dynamic_cast<const Text&>(game.Shown("Btn_WeaponSkin/Txt"));
  // One line is about as high as the font size and two lines need at least twice that, so 1.5
  // separates them: at size 20 the limit is 30.
  EXPECT_LT(label.Measure().y, 1.5f * label.style().size) << label.text();
  EXPECT_FALSE(label.IsClipped()) << label.text();
  const Rect box = window_rect("Btn_WeaponSkin/Img/Box");
  EXPECT_LE(box.Max().x, window_rect("Btn_WeaponSkin/Txt").x);

  const Rect panel = window_rect("Screen_Weapon/Visual");
  // Starts as a rectangle without width at the panel's left edge, so the first button is held to
  // that edge and each later one to the button before it. The names must therefore be listed from
  // left to right.
  Rect last{panel.x, 0, 0, 0};
  for (const char* button : {"Btn_AutoEquip", "Btn_UnAutoEquip", "Btn_WeaponSkin"}) {
    const Rect drawn = window_rect(button);
    EXPECT_GE(drawn.x, last.Max().x) << button;
    EXPECT_LE(drawn.Max().x, panel.Max().x) << button;
    EXPECT_FALSE(dynamic_cast<const Text&>(game.Shown(std::string(button) + "/Txt")).IsClipped()) << button;
    last = drawn;
  }
  game.ExpectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Languages, KeepLookLabel, testing::Values("en-US", "ko", "ja", "zh-CN", "zh-TW", "ru", "vi"));

TEST_F(Equipment, AnEmptyOverflowShowsOnePage) {
  Tap("Btn_TempInven");
  // An empty list still counts as one page, so the page text never reads "1 / 0".
  EXPECT_EQ(game.TextOf("Txt_Page"), "1 / 1");
  EXPECT_EQ(game.TextOf("Inven/Txt_Empty"), TextOfKey("Equipment_OverflowEmpty"));
}

TEST_F(Equipment, TheOverflowIsSoldAPageAtATimeAndKeepsItsGaps) {
  FillSwordInventory(store);
  // The count reaches up to the highest slot, gaps included: 92, although just three slots are
  // filled.
  keys::TempWeaponCount().Set(store, 92);
  for (const int slot_no : {90, 91, 92}) PutPiece(store, WeaponSlot::TempInven(slot_no), {.price = slot_no});
  keys::WeaponSellGrade(1).Set(store, true);
  Tap("Btn_TempInven");
  Tap("Page/Btn_Next");
  // A page has 90 slots, so slot 2 of the second page is overflow slot 92, whose price of 92
  // appears in the gold below.
  Tap("Inven/Slot_2");
  Tap("Btn_Get");
  EXPECT_EQ(TakeMessage(), menu().shell().lang.Format("Menu_Manager_160", TextOfKey("Sword")));
  Confirm("Btn_Sell");
  EXPECT_EQ(Gold(), 92);
  EXPECT_FALSE(game.IsShown("TempWeaponInfo"));

  StartSelling();
  Tap("Inven/Btn_Confirm");
  // The sale takes the marked grade from the open page alone. It adds 91, while slot 90 on the
  // first page keeps its piece.
  EXPECT_EQ(Gold(), 92 + 91);
  // Selling closes no gaps and keeps the count, so the emptied second page remains and its text
  // points to pieces elsewhere.
  EXPECT_EQ(game.TextOf("Txt_Page"), "2 / 2");
  EXPECT_EQ(game.TextOf("Inven/Txt_Empty"), TextOfKey("Equipment_OverflowElsewhere"));
  EXPECT_FALSE(game.IsShown("Btn_SelectSell"));
  EXPECT_FALSE(WeaponSlot::TempInven(90).IsFree(store));
}

/// Every piece has a price of its own, by which it is known wherever it goes.
class RandomEquipment : public Equipment {
 protected:
  void GivePiece() {
    // Sword stands twice in the list to be picked more often, which helps to fill its inventory
    // and feed the overflow.
    const WeaponType type = dice.Pick(std::array{WeaponType::Sword, WeaponType::Sword, WeaponType::HelmetLeather});
    Weapon piece = menu().items().WeaponOptionSettingByData({type, dice.Range(1, 9)}, 1 + last_price % 5);
    // A floor limit of 1 removes depth as a reason for refusal.
    piece.Floor_Limit = 1;
    // Prices run 1, 2, 3 and so on, so no two pieces share one and the sum of all prices given out
    // is known.
    piece.Price = ++last_price;
    menu().items().GetWeapon(piece, false);
  }

  // Walks through unit 1's worn slots, the overflow and the inventories of the two types that
  // GivePiece hands out. A lost piece is missing from the map and a doubled one counts 2. Another
  // type given out would need adding here.
  std::map<int, int> CountByPrice() {
    std::vector<WeaponSlot> slots;
    for (int k = 1; k <= kEquipmentSlotCount; ++k) slots.push_back(WeaponSlot::Worn(1, k));
    for (int k = 1; k <= keys::TempWeaponCount().Get(store); ++k) slots.push_back(WeaponSlot::TempInven(k));
    for (const WeaponType type : {WeaponType::Sword, WeaponType::HelmetLeather}) {
      for (const WeaponSlot& slot : HeldSlots(store, type)) slots.push_back(slot);
    }
    std::map<int, int> counts;
    for (const WeaponSlot& slot : slots) {
      // Worn and overflow slots can be empty, and an empty slot must not enter the count.
      if (!slot.IsFree(store)) ++counts[slot.Price().Get(store)];
    }
    return counts;
  }

  std::string RandomButton() {
    constexpr std::string_view kButtons[] = {"Visual/Slot_1", "Visual/Slot_9", "Visual/Slot_10",   "Btn_Equip",
                                             "Btn_Equip",     "Btn_Get",       "Btn_AutoEquip",    "Btn_UnAutoEquip",
                                             "Btn_Lock",      "Btn_Sell",      "Btn_SelectSell",   "Inven/Btn_Confirm",
                                             "Btn_Cancel",    "Btn_Sort",      "Btn_WeaponGrade_2"};
    if (dice.Range(0, 3) == 0) return NumberedKey("Inven/Slot_", dice.Range(1, 25));
    return std::string(dice.Pick(kButtons));
  }

  // Several nodes can match a path, so it stops at the first that accepts the tap. It must not go
  // on after that, since the tap may have redrawn the screen and the list was made before it. No
  // match is no failure here.
  void TapIfPossible(std::string_view path) {
    for (Node* node : game.AllShown(path)) {
      if (game.TryTap(*node)) return game.Wait(0.3f);
    }
  }

  // A fixed seed gives the same dice in each run, so a failing sequence can be repeated.
  Random dice{5};
  int last_price = 0;
};

TEST_F(RandomEquipment, RandomTapsNeverLoseOrDoubleAPiece) {
  // Empties both hands, because the fixture's sword costs 24 and was not handed out by GivePiece;
  // it would upset the sums.
  for (const int slot_no : {9, 10}) Weapon::Load(store, WeaponSlot::Worn(1, slot_no)).DeleteWeapon(store);
  for (int round = 0; round < 16; ++round) {
    EnterLobby();
    for (int i = 0; i < 20; ++i) GivePiece();
    // Rounds 3, 7, 11 and 15 play on the overflow screen, the others on the equipment screen.
    round % 4 == 3 ? Tap("Btn_TempInven") : Open(9);

    for (int tap = 0; tap < 120; ++tap) {
      const std::string button = RandomButton();
      TapIfPossible(button);
      TapIfPossible(dice.Range(0, 2) == 0 ? "Btn_Value" : "Btn_SetCode");
      TapIfPossible("Popup_Confirm/Btn_Yes");
      TapIfPossible("Btn_TouchLock");

      long long worth = Gold();
      for (const auto& [price, count] : CountByPrice()) {
        // Checked apart from the sum, since a doubled piece and a lost one could cancel out there.
        ASSERT_EQ(count, 1) << button;
        worth += price;
      }
      // Gold plus the prices of all held pieces equals 1 + 2 + ... + n. After the first 20 pieces
      // that is 20 x 21 / 2 = 210, however many have been sold.
      ASSERT_EQ(worth, last_price * (last_price + 1) / 2) << button;
    }
  }
  // Guards against an idle run: the sums would also hold if nothing had ever been sold or had
  // overflowed.
  EXPECT_GT(Gold(), 0);
  EXPECT_GT(keys::TempWeaponCount().Get(store), 0);
}

}  // namespace
}  // namespace tormalune
