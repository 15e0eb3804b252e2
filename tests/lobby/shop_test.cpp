/*
 * Tests buying in the shop, drawing units and handling the recruits who wait for a place. Most
 * tests put an exact sum or a chosen pool entry in the store, tap through the purchase, and then
 * compare messages, screens and stored values. Draw skips the screens and the payment, for tests
 * of the pool alone. A bought unit is stored at once, while its reveal runs on for five seconds
 * and has to be ended or waited out before the picture closes.
 */
#include "lobby/shop/shop_manager.h"
#include "roster_fixture.h"

namespace tormalune {
namespace {

using testing::HasSubstr;

class Shop : public RosterTest {
 protected:
  // Opens the shop if need be and picks the tab first: products 1 to 6 are under Btn_Gold and the
  // later ones under Btn_ETC.
  void TapProduct(int button_no) {
    if (!game.IsShown("Screen_Shop")) Tap("Btn_Shop");
    Tap(button_no <= 6 ? "Tabs/Btn_Gold" : "Tabs/Btn_ETC");
    Tap(NumberedKey("Btn_Select_", button_no, "/Btn"));
  }

  // Also moves the cursor to the entry, so of several calls the last decides what is drawn. The
  // skin type goes in as raw text, which lets a test store one that does not exist.
  void SetNextDraw(int entry, const std::string& skin_type, int grade) {
    keys::RandomCharacter_No().Set(store, entry);
    store.SetString(keys::RandomCharacterSkinType(entry).name(), skin_type);
    keys::RandomCharacterGrade(entry).Set(store, grade);
  }

  // Gives exactly the price, so the purse ends at 0, and returns with the reveal still running.
  void BuyDraw() {
    keys::Diamond().Set(store, 50);
    TapProduct(11);
    Agree();
  }

  Unit Draw() { return DrawCharacter(store, menu().shell().data, menu().shell().lang); }
};

TEST_F(Shop, EachProductNeedsExactlyItsPrice) {
  const struct {
    int button_no;
    const char* purse;
    int price;
    const char* goods;
    int amount;
  } kCases[] = {{1, "Diamond", 1, "Gold", 200},
                {2, "Diamond", 5, "Gold", 1000},
                {3, "Diamond", 25, "Gold", 5000},
                {4, "Diamond", 100, "Gold", 20000},
                {5, "Diamond", 250, "Gold", 50000},
                {6, "Diamond", 500, "Gold", 100000},
                {7, "Diamond", 10, "OptionTicket", 1},
                {8, "Gold", 500, "Floor10Ticket", 1},
                {9, "Gold", 5000, "Floor100Ticket", 1},
                {10, "Gold", 50000, "Product_ArtifactPlus", 1},
                {10, "Gold", 100000, "Product_ArtifactPlus", 1}};
  // The cases share one store, so goods are compared with what was held just before. Each is tried
  // one coin short and then with the exact price. Product 10 appears twice because it gets dearer
  // with each one owned: 50000, then 100000, and 150000 is shown after the loop.
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.button_no);
    const int held = store.GetInt(test.goods);
    store.SetInt(test.purse, test.price - 1);
    TapProduct(test.button_no);
    EXPECT_EQ(TakeMessage(), Worded(test.button_no <= 7 ? "Shop_Manager_3" : "Menu_Manager_144"));

    store.SetInt(test.purse, test.price);
    TapProduct(test.button_no);
    EXPECT_EQ(game.TextOf("Popup_Confirm/Btn_Yes/Txt_Price"), std::to_string(test.price));
    EXPECT_THAT(SpriteOf("Popup_Confirm/Btn_Yes/Img_Price"), HasSubstr(test.purse));
    Agree();
    EXPECT_EQ(TakeMessage(), Worded("Shop_Manager_2"));
    EXPECT_EQ(game.TextOf(Format("Screen_Shop/TopBar/{0}/Txt_Count", test.purse)), "0");
    EXPECT_EQ(store.GetInt(test.goods), held + test.amount);
  }
  EXPECT_EQ(game.TextOf("Btn_Select_10/Btn/Txt_Price"), "150000");
}

TEST_F(Shop, TheBackKeyEndsTheRevealOfADrawAndThenItsPicture) {
  BuyDraw();
  game.Back();
  EXPECT_TRUE(game.IsShown("Screen_Illust")) << "the first press only ends the reveal";
  game.Back();
  EXPECT_FALSE(game.IsShown("Screen_Illust"));
  EXPECT_TRUE(game.IsShown("Screen_Shop")) << "the shop behind the picture stays open";
}

TEST_F(Shop, ThereAreOnlyFiveArtifactSlots) {
  // With five owned the purchase is refused although the gold would cover the 300000 shown, which
  // is 50000 * (5 + 1).
  keys::Product_ArtifactPlus().Set(store, 5);
  keys::Gold().Set(store, 1000000);
  TapProduct(10);
  EXPECT_EQ(TakeMessage(), Worded("Shop_Manager_14"));
  game.Back();
  Tap("Btn_Shop");
  EXPECT_EQ(game.TextOf("Btn_Select_10/Btn/Txt_Price"), "300000") << "it reopens on the same tab";
}

TEST_F(Shop, ADrawIsStoredAtOnceAndRevealedInFiveSeconds) {
  SetNextDraw(7, "Dragon_Princess", 5);
  // Left over from an earlier holder of number 5; the draw has to clear it.
  UnitKeys(5).WeaponSkin_Code(1).Set(store, WeaponCode::Parse("Bow_4"));
  BuyDraw();

  const Unit unit = Unit::Load(store, 5);
  EXPECT_EQ(store.GetString("Unit_5_Class"), "Sworder");
  EXPECT_EQ(unit.Name, TextOfKey("Dragon_Princess"));
  EXPECT_EQ(unit.Grade, 5);
  EXPECT_EQ(unit.Max_Floor, 1);
  EXPECT_THAT(unit.Skill_LV, testing::Each(1));
  EXPECT_EQ(store.GetString("Unit_5_WeaponSkin_1_Code"), "");
  EXPECT_EQ(keys::RandomCharacter_No().Get(store), 8);
  EXPECT_EQ(keys::Diamond().Get(store), 0);
  EXPECT_FALSE(game.IsShown("Background_Text"));
  EXPECT_FALSE(game.CanTap("Btn_Select_11"));

  // The tap on "yes" already waited 0.4 seconds, so this checks at 4.8 seconds, just before the
  // reveal ends, and the wait of 0.4 below at 5.2, just after.
  game.Wait(4.4f);
  EXPECT_THAT(SpriteOf("Grade/Star_5"), HasSubstr("Silver"));
  EXPECT_TRUE(game.audio().IsLooping("Sound/Effect/Drum"));
  EXPECT_FALSE(game.IsShown("Screen_Illust/Txt_Hint")) << "a tap would only end the reveal";
  game.Wait(0.4f);
  EXPECT_THAT(SpriteOf("Grade/Star_5"), HasSubstr("Gold"));
  EXPECT_TRUE(game.IsShown("Screen_Illust/Txt_Hint"));
  EXPECT_FALSE(game.audio().IsLooping("Sound/Effect/Drum"));
  EXPECT_EQ(TimesPlayed("Grade_5"), 1);
}

TEST_F(Shop, ARevealTakesNoSecondPaymentAndATapEndsItOnce) {
  SetNextDraw(1, "Human_Archer", 3);
  BuyDraw();
  // Refills the purse, so that a second payment would succeed if the running reveal did not block
  // it.
  keys::Diamond().Set(store, 50);
  const auto before = Snapshot();
  menu().shop().PurchaseSuccess(kProducts.back());
  EXPECT_EQ(Snapshot(), before);

  Tap("Screen_Illust/Btn_Close");
  EXPECT_EQ(game.Shown("Illust/Img_Illust").color, kWhite);
  game.Wait(6);
  EXPECT_EQ(TimesPlayed("Grade_3"), 1);
  Tap("Screen_Illust/Btn_Close");
  EXPECT_FALSE(game.IsShown("Screen_Illust"));
}

TEST_F(Shop, TheLastEntryIsReadBeforeThePoolIsRolledAnew) {
  // Empties entry 1 before the cursor goes to 50, the last entry. Finding entry 1 filled
  // afterwards shows that the pool was rolled again.
  SetNextDraw(1, "", 0);
  SetNextDraw(50, "Undead_Shaman", 4);
  const Unit unit = Draw();
  EXPECT_EQ(ToString(unit.SkinType), "Undead_Shaman");
  EXPECT_EQ(unit.Grade, 4);
  EXPECT_EQ(keys::RandomCharacter_No().Get(store), 1);
  EXPECT_FALSE(keys::RandomCharacterSkinType(1).Get(store).empty());
}

TEST_F(Shop, ADamagedPoolStillGivesAUnit) {
  const struct {
    int cursor;
    const char* skin_type;
    int grade;
  } kCases[] = {{0, "Human_Archer", 1}, {51, "Human_Archer", 1}, {3, "", 1},
                {3, "Other_Archer", 1}, {3, "Human_Archer", 0},  {3, "Human_Archer", 6}};
  // Cursors 0 and 51 lie just outside the entries 1 to 50, and grades 0 and 6 just outside 1 to 5.
  // Each fault, like an unusable skin type, leads to a new pool whose entry 1 is drawn, which
  // leaves the cursor at 2.
  for (const auto& test : kCases) {
    SetNextDraw(test.cursor, test.skin_type, test.grade);
    const Unit unit = Unit::Load(store, Draw().UnitNo);
    EXPECT_EQ(unit.SkinType, keys::RandomCharacterSkinType(1).Get(store));
    EXPECT_EQ(unit.Grade, keys::RandomCharacterGrade(1).Get(store));
    EXPECT_EQ(keys::RandomCharacter_No().Get(store), 2);
  }
}

TEST_F(Shop, ADrawIntoAFullRosterWaitsUntilThereIsRoom) {
  FillRoster();
  SetNextDraw(1, "Vampire_Axer", 2);
  BuyDraw();
  EXPECT_TRUE(game.IsShown("Background_Text"));
  Tap("Screen_Illust/Btn_Close");
  Tap("Screen_Illust/Btn_Close");
  game.Back();

  Tap("Btn_DungeonList");
  const auto before = Snapshot();
  Tap("Btn_Get");
  EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_152"));
  EXPECT_EQ(Snapshot(), before);

  // Frees two numbers, the higher one first; the recruit must take the lower, 9.
  for (const int unit_no : {30, 9}) UnitKeys(unit_no).SkinType().Delete(store);
  UnitKeys(9).WeaponSkin_Code(1).Set(store, WeaponCode::Parse("Dagger_4"));
  Tap("Btn_Get");
  EXPECT_EQ(TakeMessage(), Worded("Menu_Manager_151"));
  EXPECT_EQ(store.GetString("Unit_9_SkinType"), "Vampire_Axer");
  EXPECT_EQ(store.GetString("Unit_9_WeaponSkin_1_Code"), "");
  Tap("Btn_DungeonList");
  EXPECT_TRUE(game.IsShown("Screen_Position"));
}

TEST_F(Shop, TheRecruitsCloseUpWhenOneLeaves) {
  AddUnit(1001, "Human_Archer");
  AddUnit(1002, "Human_Gunner", 5);
  AddUnit(1003, "Dragon_Princess");
  keys::SoulStone().Set(store, 0);
  Tap("Btn_DungeonList");
  EXPECT_FALSE(game.IsShown("Btn_Left"));
  Tap("Btn_Right");
  // Dismisses the middle recruit. Grade 5 pays 5 * 250 = 1250, and recruit 1003 moves down to
  // 1002, which keeps the numbers without a gap and puts it on show as the last.
  Tap("Btn_Fire");
  EXPECT_THAT(Agree(), HasSubstr(Worded("Menu_Manager_153")));
  Tap("Btn_TouchLock");
  EXPECT_EQ(keys::SoulStone().Get(store), 1250);
  EXPECT_EQ(NameOf(1002), "Fighter 1003");
  EXPECT_EQ(NameOf(1003), "");
  EXPECT_EQ(game.TextOf("Txt_TribeClass"), TextOfKey("Dragon_Princess"));
  EXPECT_FALSE(game.IsShown("Btn_Right"));

  Tap("Btn_Get");
  EXPECT_EQ(NameOf(5), "Fighter 1003");
  EXPECT_EQ(game.TextOf("Txt_TribeClass"), TextOfKey("Human_Archer"));
}

}  // namespace
}  // namespace tormalune
