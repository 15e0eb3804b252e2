/*
 * Builds item records by hand, shows them in a tile, a card and a set screen, and compares the
 * texts, colours and pictures that come out. Piece makes a plain item from its code, and
 * RunedPiece adds an upgrade and runes to one for the two card tests. Nodes are looked up by name
 * in the scene, so the card tests make a fresh TestGame for each case and no earlier card can
 * answer to the same name.
 */
#include "content/colors.h"
#include "core/weapon.h"
#include "platform/text.h"
#include "platform/translations.h"
#include "shell/items/set_info_screen.h"
#include "shell/items/weapon_card.h"
#include "shell/items/weapon_tile.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

using testing::EndsWith;

// Type and SetCode are derived from the parsed code, so they agree with it whatever code a test
// passes. The Dragon tribe matters to the card test, which later passes the same tribe to
// ShowPiece.
Weapon Piece(std::string_view code) {
  Weapon piece;
  piece.Code = WeaponCode::Parse(code);
  piece.Type = piece.Code.type;
  piece.SetCode = Common::GetSetCode(piece.Code);
  piece.Grade = 3;
  piece.Race = UnitTribe::Dragon;
  return piece;
}

TEST(StarTier, CountsTheRoundsOfPictures) {
  // The cases sit at the edges of rounds, 73 pictures for swords and 17 for belt mail, and fit
  // (number - 1) / round in whole numbers: Sword_365 gives 364 / 73 = 4, Sword_366 gives 365 / 73
  // = 5.
  const std::pair<std::string_view, int> cases[] = {
      {"Sword_73", 0},    {"Sword_74", 1},    {"Sword_365", 4},   {"Sword_366", 5},    {"Sword_439", 6},
      {"BeltMail_17", 0}, {"BeltMail_18", 1}, {"BeltMail_86", 5}, {"BeltMail_103", 6},
  };
  for (const auto& [code, tier] : cases) EXPECT_EQ(StarTier(WeaponCode::Parse(code)), tier) << code;
}

TEST(WeaponTile, RoundsUpInSinglePrecisionAndColoursItsUpgrades) {
  TestGame game;
  auto& tile = game.scene().canvas().Add<WeaponTile>("Tile", ui::ItemFrameSpec{});
  Weapon piece = Piece("Sword_80");
  // As floats these two add up to exactly 40. Added in double precision, the stored values give
  // about 40.0000008, which would round up to 41.
  piece.Value = 39.7f;
  piece.UpgradeValue = 0.3f;
  // The pairs fit upgrades / 4 + 1 in whole numbers, held at 5: 15 gives 4, 16 gives 5, and 20
  // would give 6 but stays at 5.
  for (const auto& [upgrades, colour_grade] : {std::pair{3, 1}, {4, 2}, {8, 3}, {15, 4}, {16, 5}, {20, 5}}) {
    piece.UpgradeCount = upgrades;
    tile.ShowPiece(piece, {.value = TileValue::RoundedUp, .upgrade = true});
    EXPECT_EQ(game.Shown("Txt_Upgrade").color, Common::GetGradeColorText(colour_grade)) << upgrades;
  }
  EXPECT_EQ(game.TextOf("Txt_Value"), "40");
  // Number 80 lies in the second round of 73, so its picture is (80 - 1) % 73 + 1 = 7.
  EXPECT_EQ(tile.picture().sprite(), "Sprite/Weapon/Sword/Sword_7");
}

/// Upgraded once, with a rune in its first socket and an empty one in its second.
Weapon RunedPiece() {
  Weapon piece = Piece("Sword_3");
  piece.Value = 120;
  piece.UpgradeValue = 3.5f;
  piece.UpgradeCount = 1;
  piece.Option[5] = Stat::Critical_Percent;
  piece.OptionValue[5] = 12.34f;
  piece.Rune_Code = {1, 2, 0, 0, 0};
  // The third socket has a grade but code 0 and must stay hidden all the same. The second has a
  // code but grade 0, so its socket shows with a black rune and no text.
  piece.Rune_Grade = {2, 0, 5, 0, 0};
  return piece;
}

TEST(WeaponCard, WordsAPieceAsItsPlaceRequires) {
  const Weapon piece = RunedPiece();
  const struct {
    WeaponCardKind kind;
    std::string upgrade_mark, rune_amount;
    bool race_dimmed;
  } cases[] = {{WeaponCardKind::Equipment, "+1", "+17.28%", true},
               {WeaponCardKind::Overflow, "", "+17.276%", true},
               {WeaponCardKind::Run, "", "+12.34%", false}};
  // The amounts derive from the 12.34 in OptionValue[5]: 12.34 x 1.4 = 17.276, which Equipment
  // rounds to two decimals and Overflow shows in full, while Run shows the stored amount.
  for (const auto& [kind, upgrade_mark, rune_amount, race_dimmed] : cases) {
    TestGame game;
    auto& card = game.scene().canvas().Add<WeaponCard>("Info", WeaponCardSpec{.kind = kind});
    card.ShowPiece(piece);
    EXPECT_EQ(card.Find<Text>("ItemInfo/Txt_Value")->text(), "123.5(120<color=#31FF00>+3.5</color>)");
    EXPECT_EQ(game.TextOf("Txt_Upgrade"), upgrade_mark);
    EXPECT_THAT(game.TextOf("Txt_Rune_1"), EndsWith(rune_amount));
    EXPECT_EQ(game.Shown("Txt_RaceBonus").color.a < 1, race_dimmed);
    EXPECT_EQ(game.Shown("Slot_2/Img_Rune").color, kBlack);
    for (const char* hidden : {"Txt_Rune_2", "Rune/Slot_3", "Txt_Rune_3", "Btn_SetOption"}) {
      EXPECT_FALSE(game.IsShown(hidden)) << hidden;
    }
    // Fills the same card a second time, so the dimmed colour left by the first call has to be
    // overwritten.
    card.ShowPiece(piece, UnitTribe::Dragon);
    EXPECT_EQ(game.Shown("Txt_RaceBonus").color, kWhite);
  }
}

TEST(WeaponCard, WritesItsNumbersAsTheLanguageDoes) {
  const Weapon piece = RunedPiece();
  const struct {
    const char* language;
    const char* strength;
    const char* rune;
    const char* tile;
  } cases[] = {{"en-US", "123.5(120<color=#31FF00>+3.5</color>)", "+17.28%", "123.5"},
               {"ja", "123.5(120<color=#31FF00>+3.5</color>)", "+17.28%", "123.5"},
               {"ru", "123,5(120<color=#31FF00>+3,5</color>)", "+17,28%", "123,5"},
               {"vi", "123,5(120<color=#31FF00>+3,5</color>)", "+17,28%", "123,5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TestGame game;
    game.services().translations.SetLanguage(c.language);
    auto& card = game.scene().canvas().Add<WeaponCard>("Info", WeaponCardSpec{.kind = WeaponCardKind::Equipment});
    card.ShowPiece(piece);
    EXPECT_EQ(card.Find<Text>("ItemInfo/Txt_Value")->text(), c.strength);
    EXPECT_THAT(game.TextOf("Txt_Rune_1"), EndsWith(c.rune));
    auto& tile = game.scene().canvas().Add<WeaponTile>("Tile", ui::ItemFrameSpec{});
    tile.ShowPiece(piece, {.value = TileValue::OneDecimal});
    EXPECT_EQ(game.TextOf("Tile/Img_Weapon/Txt_Value"), c.tile);
  }
}

TEST(SetInfoScreen, FoldsThePicturesButKeepsTheTier) {
  TestGame game;
  auto& screen = game.scene().canvas().Add<SetInfoScreen>("SetInfo", "Menu_Manager_148");
  screen.OpenSetInfo(ArmorSetCode::Parse("C35"));
  EXPECT_THAT(game.TextOf("Txt_Name"), EndsWith("(C35)"));
  EXPECT_EQ(dynamic_cast<Image&>(game.Shown("Img_Set_8/Img_Weapon/Img")).sprite(),
            "Sprite/Weapon/ShoesCloth/ShoesCloth_1");
  EXPECT_EQ(game.TextOf("Img_Set_8/Img_Star"), "2");
  // The whole text has to match, and the last part admits no line break, so nothing may follow the
  // line for eight pieces.
  EXPECT_THAT(game.TextOf("Txt_SetOption_Value"), testing::MatchesRegex("\\[2.*\n\\[4.*\n\\[6.*\n\\[8[^\n]*"));
}

}  // namespace
}  // namespace tormalune
