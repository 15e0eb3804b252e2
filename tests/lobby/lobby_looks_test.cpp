/*
 * Walks the lobby by taps, one language after another, and checks that what it shows is complete
 * and fits. The LobbyLooks tests run once for each Tour in the list at the end: they set the
 * language, load the lobby, write what they need to the store and visit the screens, while Look
 * notes clipped texts and small buttons at each stop. Some of them measure texts directly instead,
 * with every name or the largest counts. The TallWindow tests open a 4:3 window, set no language,
 * and compare the boxes of panels in canvas coordinates.
 */
#include <cstdlib>
#include <limits>

#include "content/artifacts.h"
#include "core/weapon_balance.h"
#include "lobby/equipment/equipment_screen.h"
#include "lobby_fixture.h"
#include "pieces.h"
#include "platform/text.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/theme.h"

namespace tormalune {
namespace {

struct Tour {
  std::string language;
  Vec2 window_size = kCanvasSize;
};

/// Walks through the screens with a full roster and full inventories, in one language. It saves a picture of each
/// when TORMALUNE_SHOTS names a folder.
class LobbyLooks : public LobbyTest, public testing::WithParamInterface<Tour> {
 protected:
  LobbyLooks() : LobbyTest({.window_size = GetParam().window_size}) {}

  // Varies the pieces in a fixed pattern driven by count_, so each run sees the same ones. With
  // count_ at 3 a piece has grade 5 - 3 = 2, 21 % 21 = 0 upgrades, the new mark and a last rune
  // grade of 1; the one after it has grade 1, 28 % 21 = 7 upgrades, no mark and a last rune grade
  // of 0.
  Weapon VariedPiece(WeaponType type, int no) {
    Weapon piece = menu().items().WeaponOptionSettingByData({type, no}, 5 - count_ % 5);
    piece.UpgradeCount = count_ * 7 % 21;
    // Derived from the piece's value and the count just set, so it has to come after both.
    piece.UpgradeValue = piece.Value * Data_Manager_Cntr::UpgradePer * static_cast<float>(piece.UpgradeCount);
    piece.Lock_YN = count_ % 7 == 0;
    piece.New_YN = count_ % 6 == 3;
    piece.Rune_Grade = {5, 4, 3, 2, count_ % 2};
    ++count_;
    return piece;
  }

  void Put(const WeaponSlot& slot, Weapon piece) {
    piece.Slot = slot;
    piece.SaveWeapon(store);
  }

  // Needs a loaded lobby, since the unit names come from the running scene's language and the
  // pieces from its item manager. Tests therefore call EnterLobby before it, and again after it to
  // open on the filled store.
  void FillStore() {
    const auto skins = AllSkinTypes();
    for (int unit_no = 5; unit_no <= 8; ++unit_no) {
      // Steps of five spread the picks: units 5 to 8 take entries 25, 30, 35 and 40. The unit
      // number doubles as the grade.
      const UnitSkinType skin = skins[static_cast<std::size_t>(unit_no * 5 % 52)];
      Unit::Newcomer(unit_no, skin, unit_no, TextOfKey(ToString(skin))).Save(store);
    }
    UnitKeys(1).Max_Floor().Set(store, 100000);
    int slot_no = 0;
    for (const WeaponType type : Common::GetUnitWeaponTypeList(UnitClass::Sworder)) {
      ++slot_no;
      Put(WeaponSlot::Worn(1, slot_no), VariedPiece(type, WeaponNoOfFloor(type, slot_no % 2 ? 300 : 100000)));
    }
    for (int k = 1; k <= 24; ++k) {
      // Squares make the piece numbers climb slowly and then fast, in integer division: slot 1
      // gets sword 1, slot 2 gets 4132 / 576 = 7 and slot 24 gets 1033. The shoulder pieces run
      // from 1 to 241 in the same way.
      Put(WeaponSlot::Inven(WeaponType::Sword, k), VariedPiece(WeaponType::Sword, k * k * 1033 / 576));
      Put(WeaponSlot::Inven(WeaponType::ShoulderLeather, k),
          VariedPiece(WeaponType::ShoulderLeather, 1 + k * k * 240 / 576));
    }
    keys::Gold().Set(store, 999999999);
    keys::OptionTicket().Set(store, 12);
  }

  void FillOverflow() {
    for (int k = 1; k <= 90; ++k) {
      // Seven and 36 share no factor, so any 36 pieces in a row have 36 different types: k = 1
      // takes index 7, and k = 6 takes 42 % 36 = 6.
      Put(WeaponSlot::TempInven(k), VariedPiece(AllOf<WeaponType>()[static_cast<std::size_t>(k * 7 % 36)], k));
    }
    keys::TempWeaponCount().Set(store, 90);
  }

  // The notes are taken whether or not pictures are saved. A file is named like EN_hall.png, so a
  // name must be unique among all tests of a tour, or a later picture replaces an earlier one.
  void Look(const std::string& name) {
    game.Wait(0.2f);
    game.NoteClippedTexts();
    game.NoteSmallButtons();
    if (const char* folder = std::getenv("TORMALUNE_SHOTS"))
      game.Shot(Format("{0}/{1}_{2}.png", folder, GetParam().language, name));
  }

  void Visit(std::string_view button, const std::string& name) {
    Tap(button);
    Look(name);
  }

 private:
  // Starts from 0 in every test, as GoogleTest builds a new fixture for each.
  int count_ = 0;
};

TEST_P(LobbyLooks, NoScreenIsMirroredUpsideDown) {
  Tap("Btn_DungeonList");
  EXPECT_THAT(UpsideDownObjects(game.scene().world()), testing::IsEmpty());
  EXPECT_THAT(UpsideDownObjects(game.scene().canvas()), testing::IsEmpty());
}

TEST_P(LobbyLooks, NothingIsMissingOrClipped) {
  keys::Lang().Set(store, GetParam().language);
  EnterLobby();
  FillStore();
  EnterLobby();
  Look("hall");
  Visit("Btn_DungeonList", "formation");
  Visit("Floor/Btn_Next", "formation_too_deep");
  Visit("Supply_5/Btn_Purchase", "supply");
  Tap("Popup_ImgConfirm/Btn_Yes");
  TakeMessage();
  Visit("Portrait_2", "formation_gap");
  game.Back();

  menu().LoadScreenUnit();
  // Called directly rather than tapped, so the wait that Tap includes has to follow separately.
  menu().equipment().ClickUnitWeaponSlot(9);
  game.Wait(0.4f);
  Visit("Inven/Slot_1", "card");
  Visit("Btn_Equip", "stats");
  Tap("Screen_Weapon/Visual/Slot_2");
  Visit("Inven/Slot_24", "armour");
  // The first pair spells out its type, and the bare braces after it take theirs from it.
  for (const auto& [button, name] : {std::pair{"Btn_SetOption", "set"},
                                     {"Btn_Upgrade", "upgrade"},
                                     {"Btn_WeaponType", "types"},
                                     {"Btn_Sort", "sort"}}) {
    Visit(button, name);
    game.Back();
  }
  Visit("Rune/Slot_1", "runes");
  Tap("InsertRune/Btn_Close");
  Tap("Btn_SelectSell");
  TakeMessage();
  Tap("Btn_WeaponGrade_2");
  TakeMessage();
  Visit("Inven/Slot_2", "selling");
  Visit("Screen_Weapon/Visual/Btn_Next", "bare");
  Visit("Screen_Weapon/Visual/Slot_1", "empty");
  Visit("Screen_Weapon/Visual/Slot_9", "plain_card");

  // Added late, so that the screens above are seen without an overflow; the reload then opens the
  // lobby on the new store.
  FillOverflow();
  EnterLobby();
  Visit("Btn_TempInven", "overflow");
  Visit("Inven/Slot_2", "overflow_card");
  Tap("Info/ItemInfo/Btn_Close");
  Tap("Btn_SelectSell");
  TakeMessage();
  Visit("Inven/Slot_3", "overflow_selling");
  game.ExpectNothingMissing();
}

TEST_P(LobbyLooks, NorOnTheUnitScreens) {
  keys::Lang().Set(store, GetParam().language);
  EnterLobby();
  FillStore();
  const UnitSkinType dragon{UnitTribe::Dragon, UnitClass::ShieldSworder};
  Unit::Newcomer(4, dragon, 7, TextOfKey(ToString(dragon))).Save(store);
  UnitKeys(4).SetSkill_No(5).Set(store, 0);
  UnitKeys(5).Max_Floor().Set(store, 1250);
  keys::SoulStone().Set(store, 128500);

  Visit("Btn_UnitManage", "unit");
  Tap("Screen_Unit/Visual/Slot_10");
  menu().OpenUnitDetailScreen();
  Visit("Basic/Btn_Tribe", "stat_detail");
  Visit("Defence/Btn_DefenceWeapon", "stat_detail_parry");
  game.Back();
  game.Back();
  Visit("In/Unit_4", "unit_bare");
  Visit("Info/Skill/Skill_5", "skills_empty");
  // One tap describes a skill and a second on the same skill would equip it, so a single tap on
  // each leaves the slots alone. Counting down ends on skill 2, which is the one described in the
  // picture taken next.
  for (int skill_no = 11; skill_no > 1; --skill_no) {
    game.Tap(NumberedKey("Screen_Skill/Skill/Skill_", skill_no));
    game.NoteClippedTexts();
  }
  Look("skills");
  game.Back();
  for (const std::string kind : {"Hat", "Hair", "Skin"}) {
    Tap("Btn_" + kind);
    Visit("Screen_" + kind + "/Visual/Btn_Prev", "cosmetics_" + kind);
    game.Back();
  }
  Visit("Btn_SoulStone", "star_upgrade");
  game.ExpectNothingMissing();
}

TEST_P(LobbyLooks, NorInTheShopAndTheBooks) {
  keys::Lang().Set(store, GetParam().language);
  EnterLobby();
  // Takes every number from 5 to 56, so the unit drawn below finds no place and waits as a
  // recruit. That is why Btn_DungeonList later opens on the recruits.
  for (int unit_no = 5; unit_no <= 56; ++unit_no) Unit::Newcomer(unit_no, AllSkinTypes()[1], 1, "").Save(store);
  // Four of every seven artifacts are marked: entries 0 to 3 are, 4 to 6 are not, and 7 is again.
  for (std::size_t i = 0; i < arti_All_List.size(); ++i) keys::ArtifactBook(arti_All_List[i]).Set(store, i % 7 < 4);

  Visit("Btn_Shop", "shop_gold");
  Visit("Btn_ETC", "shop_goods");
  Visit("Btn_Select_11/Btn", "draw_question");
  game.Tap("Popup_Confirm/Btn_Yes");
  // Stops about halfway through the five-second reveal. The first tap on Btn_Close then ends the
  // reveal, and the second closes the picture.
  game.Wait(2.5f);
  Look("draw_running");
  Visit("Screen_Illust/Btn_Close", "draw_done");
  Tap("Screen_Illust/Btn_Close");
  game.Back();
  Visit("Btn_DungeonList", "recruit");
  Tap("Screen_TempUnit/TopBar/Btn_Close");
  Visit("Btn_Tip", "tips_home");
  Visit("Select/Btn_Battle", "tips_battle");
  game.Back();
  Visit("Btn_ArtifactBook", "artifact_book");
  game.ExpectNothingMissing();
}

TEST_P(LobbyLooks, EveryNameOptionAndSetBonusFits) {
  keys::Lang().Set(store, GetParam().language);
  EnterLobby();
  menu().equipment().ClickUnitWeaponSlot(1);
  auto& card = *menu().equipment().root().Find<WeaponCard>("Info");
  const auto expect_fits = [](Node& parent, std::string_view path) {
    const Text& text = *parent.Find<Text>(path);
    EXPECT_FALSE(text.IsClipped()) << text.text();
  };

  // One piece serves for all stats. It is sword 1, but its option values are taken for sword 1033,
  // the number that FillStore ends on.
  Weapon piece = VariedPiece(WeaponType::Sword, 1);
  for (const Stat stat : AllOf<Stat>()) {
    piece.Race = UnitTribe::Vampire;
    piece.Race_Option = piece.Option[kRuneSlotCount] = stat;
    piece.Race_Value = piece.OptionValue[kRuneSlotCount] = TypicalOptionValue({WeaponType::Sword, 1033}, stat);
    card.ShowPiece(piece);
    expect_fits(card, "ItemInfo/Txt_RaceBonus");
    expect_fits(card, "Option/Txt_Rune_1");
  }
  for (const WeaponType type : AllOf<WeaponType>()) {
    // The last number depends on whether the type attacks. Names go straight into the text node,
    // without a piece being shown.
    for (int no = 1; no <= (Common::IsAttackWeapon(type) ? kAttackPictureCount : kArmorPictureCount); ++no) {
      card.Find<Text>("ItemInfo/Txt_Name")->SetText(Common::GetWeaponName(menu().shell().lang, {type, no}));
      expect_fits(card, "ItemInfo/Txt_Name");
    }
  }
  Node& summary = *menu().equipment().root().Find("Visual/SetOption");
  for (const ArmorMaterial material : AllOf<ArmorMaterial>()) {
    for (int no = 200; no < 200 + kArmorPictureCount; ++no) {
      const std::vector worn(kArmorSlotCount, ArmorSetCode{material, no});
      summary.Find<Text>("Txt_SetOption_Value")->SetText(EarnedSetBonusText(menu().shell().lang, worn));
      expect_fits(summary, "Txt_SetOption_Value");
    }
  }
}

/// Where a node's box runs along x in its parent.
std::pair<float, float> BoxSpan(const Node& node) {
  // The pivot is a fraction of the size: a node at x 100, 40 wide with pivot 0.5, runs from 80 to
  // 120.
  const float left = node.position.x - node.pivot.x * node.size.x;
  return {left, left + node.size.x};
}

/// Where a text's letters run along x in its parent.
std::pair<float, float> LetterSpan(const Text& text) {
  // Letters seldom fill their box. In a box from 80 to 120, a text 20 wide runs from 80 to 100
  // when aligned left, from 100 to 120 when right, and from 90 to 110 when centred.
  const auto [left, right] = BoxSpan(text);
  const float width = text.Measure().x;
  switch (text.style().align) {
    case Align::Left: return {left, left + width};
    case Align::Right: return {right - width, right};
    default: return {(left + right - width) / 2, (left + right + width) / 2};
  }
}

// Stocks and tickets pile up over a long game, and a damaged profile holds ten digits.
TEST_P(LobbyLooks, TheLargestCountsKeepClearOfTheirNeighbours) {
  keys::Lang().Set(store, GetParam().language);
  EnterLobby();
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const IntKey& stock : {keys::SoulStone(), keys::Floor10Ticket(), keys::Floor100Ticket(), keys::OptionTicket()})
    stock.Set(store, kMost);
  for (int rune_no = 1; rune_no <= Data_Manager_Cntr::RunTypeCount; ++rune_no) {
    for (int grade = 1; grade <= kMaxItemGrade; ++grade) keys::RuneCount(rune_no, grade).Set(store, kMost);
  }
  // Both nodes must share a parent, since their spans are in its coordinates. They may touch but
  // not overlap: a neighbour that ends at 80 allows a count that starts at 80.
  const auto expect_clear = [](const Node& parent, std::string_view count_path, std::string_view left_of_it) {
    const Text& count = *parent.Find<Text>(count_path);
    const Node& neighbour = *parent.Find(left_of_it);
    const Text* letters = dynamic_cast<const Text*>(&neighbour);
    // A neighbouring text ends where its letters do, as its box may be wider; a picture ends with
    // its box.
    const float neighbour_right = letters ? LetterSpan(*letters).second : BoxSpan(neighbour).second;
    EXPECT_FALSE(count.IsClipped()) << count.text();
    EXPECT_GE(LetterSpan(count).first, neighbour_right) << count_path << " runs over " << left_of_it;
  };

  Tap("Btn_UnitManage");
  for (const std::string button : {"Btn_SoulStone", "Btn_Floor10", "Btn_Floor100"})
    expect_clear(game.Shown("Screen_Unit/Visual/" + button), "Txt_Count", "Img_Stock");

  menu().equipment().ClickUnitWeaponSlot(9);
  game.Wait(0.4f);
  expect_clear(game.Shown("Foot/Btn_ChangeOption"), "Txt_Count", "Txt");
  Tap("Rune/Slot_1");
  for (int grade = 1; grade <= kMaxItemGrade; ++grade)
    expect_clear(game.Shown(NumberedKey("InsertRune/Rune_Grade_", grade)), "Txt_Count", "Txt_Name");
}

// A name may break between its words, but a name without any, as in Chinese or Japanese, would leave a letter or two
// alone on the second line.
TEST_P(LobbyLooks, RosterNamesBreakOnlyBetweenWords) {
  keys::Lang().Set(store, GetParam().language);
  EnterLobby();
  const auto skins = AllSkinTypes();
  for (std::size_t i = 0; i < skins.size(); ++i) {
    Unit::Newcomer(static_cast<int>(i) + 1, skins[i], 1, TextOfKey(ToString(skins[i]))).Save(store);
  }
  Tap("Btn_UnitManage");
  const Node& roster = game.Shown("Screen_Unit/Unit_List");
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const Text& name = *roster.Find<Text>(NumberedKey("Mask_UnitList/In/Unit_", static_cast<int>(i) + 1, "/Txt_Name"));
    EXPECT_FALSE(name.IsClipped()) << name.text();
    // The height tells one line from two: at letter size 20, one line measures below 30.
    const bool one_line = name.Measure().y < 1.5f * name.style().size;
    const bool has_words = name.text().find(' ') != std::string::npos;
    EXPECT_TRUE(one_line || has_words) << name.text();
  }
}

// A 4:3 window shows 120 canvas pixels more above and below: the panels take them, and leave no band of bare wall.
class TallWindow : public LobbyTest {
 protected:
  TallWindow() : LobbyTest({.window_size = {1024, 768}}) {}

  // Brings a node's box into canvas coordinates, in which nodes with different parents can be
  // compared.
  Rect CanvasBox(std::string_view path) {
    const Node& node = game.Shown(path);
    return game.scene().ToCanvas(node).Bounds(node.Box());
  }
};

TEST_F(TallWindow, TheScreensPanelsReachFromTheTopBarToTheFoot) {
  constexpr float kTop = 480 - ui::kTopBarHeight;
  constexpr float kFoot = -480;
  constexpr float kBorder = 20;
  Tap("Btn_UnitManage");
  const Rect visual = CanvasBox("Screen_Unit/Visual");
  EXPECT_GE(visual.Max().y, kTop - kBorder);
  EXPECT_LE(visual.Max().y, kTop) << "it runs under the top bar";
  EXPECT_LE(visual.Min().y, kFoot + kBorder);
  EXPECT_LE(CanvasBox("Screen_Unit/Roster").Min().y, kFoot + kBorder);
  const Rect card = CanvasBox("Screen_Unit/Btn_Illust");
  const Rect view = CanvasBox("Screen_Unit/Illust");
  EXPECT_LE(card.Max().y - view.Max().y, kBorder) << "the illustration leaves a band in its card";
  EXPECT_LE(view.Min().y - card.Min().y, kBorder);
  EXPECT_LE(view.Max().y - CanvasBox("Screen_Unit/Illust/Img_Zoom").Max().y, kBorder)
      << "the zoom mark leaves its corner";
  Tap("Info/Skill/Skill_1");
  const Rect slots = CanvasBox("Screen_Skill/Slot");
  const Rect skills = CanvasBox("Screen_Skill/Skill");
  EXPECT_GE(slots.Max().y, kTop - kBorder);
  EXPECT_GT(slots.Min().y, skills.Max().y) << "stacked panels stay apart";
  EXPECT_LE(skills.Min().y, kFoot + kBorder);
  EXPECT_TRUE(game.CanTap("Skill_Slot_1/Btn_Remove"));
  game.ExpectNothingMissing();
}

// What stands over a screen, or must stay together, is not spread.
TEST_F(TallWindow, ACardOverTheScreenAndAnEmptyInventoryKeepTheirShape) {
  PutPiece(store, WeaponSlot::TempInven(1), {});
  keys::TempWeaponCount().Set(store, 1);
  Tap("Btn_TempInven");
  Tap("Inven/Slot_1");
  const Rect shade = CanvasBox("TempWeaponInfo/Shade");
  EXPECT_LE(shade.Min().y, -480) << "the screen shows unshaded below the card";
  EXPECT_GE(shade.Max().y, 480) << "and above it";
  const Node& card = game.Shown("TempWeaponInfo/Info/Panel");
  // Equal heights mean that the taller window has not stretched the card.
  EXPECT_FLOAT_EQ(CanvasBox("TempWeaponInfo/Info/Panel").height, card.size.y) << "the card gains an empty middle";

  menu().LoadScreenUnit();
  menu().equipment().ClickUnitWeaponSlot(1);
  game.Wait(0.4f);
  const Node& picture = game.Shown("Inven/Img_Empty");
  const Node& message = game.Shown("Inven/Txt_Empty");
  // Maps each node's origin to the canvas. Their distance there must match the one their positions
  // give in the parent, within one pixel.
  const float apart = game.scene().ToCanvas(picture).Apply({}).y - game.scene().ToCanvas(message).Apply({}).y;
  EXPECT_NEAR(apart, picture.position.y - message.position.y, 1) << "the picture drifts away from its message";
}

// The stats spread down their panel as it grows, and each name stays on its stripe beside its number.
TEST_F(TallWindow, TheStatSheetSpreadsDownItsPanel) {
  // Static, because the lambda captures just this, while EXPECT_LE binds its arguments by
  // reference and so needs an object to refer to.
  static constexpr float kMostLeftBelow = 80;
  const auto expect_spread = [this](std::string_view panel) {
    const std::string path(panel);
    const std::string rows = path + "/Txt_DEF_Detail_Rows";
    const Rect last = CanvasBox(rows + "/Txt_DEF_Detail");
    EXPECT_LE(last.Min().y - CanvasBox(path).Min().y, kMostLeftBelow) << path;
    EXPECT_NEAR(last.Max().y, CanvasBox(rows + "/Stripe_1").Max().y, 1) << "the rows slide off their stripes";
  };
  Tap("Btn_UnitManage");
  Tap("Visual/Slot_1");
  expect_spread("Screen_Weapon/UnitInfo");
  game.Back();
  game.Back();
  Unit::Newcomer(1001, UnitSkinType::Parse("Dragon_Archer"), 3, "Recruit").Save(store);
  Tap("Btn_DungeonList");
  expect_spread("Screen_TempUnit/UnitInfo/Stats");
  game.ExpectNothingMissing();
}

// The language becomes the suffix of each test's name, and GoogleTest requires these to be unique,
// so a second tour in one language would need another name. JP runs in a wide window and VI in a
// 4:3 one; the others keep the canvas size.
INSTANTIATE_TEST_SUITE_P(Languages, LobbyLooks,
                         testing::Values(Tour{"EN"}, Tour{"KO"}, Tour{"JP", {2340, 1080}}, Tour{"CH1"}, Tour{"CH2"},
                                         Tour{"RU"}, Tour{"VI", {1024, 768}}),
                         [](const auto& tour) { return tour.param.language; });

}  // namespace
}  // namespace tormalune
