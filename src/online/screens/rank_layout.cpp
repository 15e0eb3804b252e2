/*
 * Builds the nodes of the ranking screen and hands out pointers to those that change. The
 * constructor makes the frame, the list with its rows and the footer; AddRow makes one row and
 * calls AddMember for each unit of the party. What depends on a ranking, such as names and
 * portraits, is left to the code that draws it.
 */
#include "online/screens/rank_layout.h"

#include "core/store_key.h"

namespace tormalune {
namespace {

constexpr Vec2 kRowSize{1208, 128};
// A row is 128 high and the step is 136, which leaves 8 between neighbours.
constexpr ui::Grid kRows{.first = {0, 232}, .step = {0, 136}};
constexpr float kFooterY = -276;

// Node names count from 1 while index counts from 0. The portrait gets no sprite here.
RankRowLayout::Member AddMember(Node& row, int index) {
  Node& unit =
      ui::AddGroup(row, NumberedKey("Unit_", index + 1), {.at = {400 + ui::Spaced(index, kPartySize, 128), 0}});
  ui::AddPanel(unit, "Frame", {.size = {118, 110}, .style = ui::PanelStyle::Slot});
  ui::AddGlow(unit, "Glow", {0, 6}, {116, 104}, ui::kTeal.WithAlpha(0.3f));
  return {.portrait = &ui::AddImage(unit, "Img_Portrait", {.at = {0, 11}, .size = {84, 84}}),
          .stars = &ui::AddStars(unit, "Stars", {.at = {0, -41}, .size = 22})};
}

RankRowLayout AddRow(Node& list, int index) {
  Image& card = ui::AddPanel(list, NumberedKey("Slot_", index + 1),
                             {.at = kRows.At(index), .size = kRowSize, .style = ui::PanelStyle::Card});
  // Pointers not named here start as null and are filled in below.
  RankRowLayout row{.row = &card};
  row.shine = &ui::AddGlow(card, "Shine", {-430, 0}, {340, 124}, ui::kGold);
  row.laurels = &ui::AddImage(card, "Img_Laurels", {.at = {-526, 0}, .size = {116, 116}});
  row.place = &ui::AddText(card, "Txt_Place", {.at = {-526, 6}, .style = ui::kDisplay, .font_size = 38});
  row.rank = &ui::AddText(card, "Txt_Rank", {.at = {-446, 26}, .style = ui::kValue, .align = Align::Left});
  // The team's name and the vacant notice share one place, so only one of them should show at a
  // time.
  const ui::TextSpec name{.at = {-446, -14}, .size = {380, 48}, .style = ui::kDisplay, .align = Align::Left};
  row.team_name = &ui::AddText(card, "Txt_TeamName", name);
  row.vacant = &ui::AddText(card, "Txt_Vacant", name);
  row.vacant->SetText(ui::TextOf(card, "Online_Vacant"));
  row.vacant->color = ui::kDim;

  // The floor's text must stay a direct child of this pill, since DrawRow dims the pill through
  // the text's parent.
  Image& depth = ui::AddPanel(card, "Depth", {.at = {68, 0}, .size = {244, 68}, .style = ui::PanelStyle::Pill});
  ui::AddImage(depth, "Img", {.at = {-84, 0}, .size = {44, 44}, .sprite = "Sprite/Online/Depth"});
  row.floor =
      &ui::AddText(depth, "Txt_Floor",
                   {.at = {100, 1}, .size = {156, 56}, .style = ui::kGolden, .align = Align::Right, .font_size = 38});
  for (int i = 0; i < kPartySize; ++i) row.units[i] = AddMember(card, i);
  row.own_mark = &ui::AddSelectionRing(card);
  return row;
}

}  // namespace

RankLayout::RankLayout(Scene& scene, Action close)
    : screen(ui::AddScreen(ui::AddCanvas(scene, "Canvas_Rank", ui::Layer::Screen), "Screen_Rank",
                           {.key = "Online_RankingTitle", .on_back = std::move(close)})) {
  Image& panel = ui::AddPanel(screen, "Panel", {.at = {0, -30}, .size = {1256, 636}});
  // All rows hang under this group, so hiding it clears the table and leaves the rest of the panel
  // in view.
  list = &ui::AddGroup(panel, "DataObj");
  for (int i = 0; i < kRanksPerPage; ++i) rows[i] = AddRow(*list, i);

  pager = &ui::AddPager(panel, "Page", {.at = {0, kFooterY}, .width = 270});
  page = pager->Find<Text>("Txt_Page");
  own_name = &ui::AddValueRow(panel, "OwnTeam", {.at = {-376, kFooterY}, .width = 420, .key = "Online_OwnTeam"});
  own_floor = &ui::AddValueRow(panel, "OwnFloor", {.at = {376, kFooterY}, .width = 420, .key = "Online_OwnFloor"});
}

}  // namespace tormalune
