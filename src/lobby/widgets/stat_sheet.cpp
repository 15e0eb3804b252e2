/*
 * Builds the stat panel once as three groups of rows, then only swaps the texts in Show().
 * Positions are worked out in the panel's coordinates and turned into each group's own by
 * subtracting its centre. StatLines supplies the wording, and its line counts must agree with the
 * room reserved here.
 */
#include "lobby/widgets/stat_sheet.h"

#include "core/store_key.h"
#include "lobby/widgets/stat_lines.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kInnerWidth = WeaponCard::kInnerWidth;
constexpr float kLeftEdge = -kInnerWidth / 2;

// Icons and stats are matched by position, so this order has to follow kMainStats.
constexpr std::string_view kMainStatIcons[kMainStats.size()] = {ui::art::kAttack, ui::art::kDefence, ui::art::kHeart,
                                                                "Sprite/Lobby/Mark/Experience", ui::art::kStep};

/// A group of rows that a tall window moves as one, so that a name stays on the stripe beside its number; the panel
/// spreads the groups apart.
Node& AddRows(Node& panel, std::string name, float centre_y) {
  return ui::AddGroup(panel, std::move(name), {.at = {0, centre_y}});
}

void KeepRowsTogether(Node& rows) {
  // Only children that exist at this moment are marked, so this has to run after a group's last
  // row is added.
  for (const auto& row : rows.children()) row->Attach<ui::KeepsLayout>();
}

/// A caption with a block of `line_count` lines below it.
Text& AddBlock(Node& panel, std::string name, std::string_view caption_key, float caption_y, int line_count) {
  constexpr float kLineStep = 23.5f;
  const float height = kLineStep * static_cast<float>(line_count);
  // The caption takes 14 px either side of its centre, and the lines start right below. For the
  // offence block, caption_y 49 and five lines of 23.5 give a top of 35, a height of 117.5 and a
  // centre of (63 + 35 - 117.5) / 2 = -9.75.
  const float top = caption_y - 14;
  const float centre = (caption_y + 14 + top - height) / 2;
  Node& rows = AddRows(panel, name + "_Rows", centre);
  ui::AddSection(rows, "Caption", {.at = {0, caption_y - centre}, .width = kInnerWidth - 8, .key = caption_key})
      .Find("Txt")
      ->color = ui::kGold;
  // Stripes lead the eye from a name to its number.
  for (int line = 0; line < line_count; line += 2) {
    ui::KeepEndsRound(ui::AddImage(rows, NumberedKey("Stripe_", line / 2 + 1),
                                   {.at = {0, top - centre - kLineStep * (static_cast<float>(line) + 0.5f)},
                                    .size = {kInnerWidth, kLineStep},
                                    .sprite = ui::art::kRound,
                                    .color = ui::kWell.WithAlpha(0.55f)}));
  }
  // The line height is given as a ratio to the font size, so 18 px text advances by exactly
  // kLineStep. Changing one without the other would make the lines drift off their stripes.
  Text& text = ui::AddText(rows, std::move(name),
                           {.at = {kLeftEdge + 12, top - centre - height / 2},
                            .size = {kInnerWidth - 24, height},
                            .style = {.size = 18, .color = ui::kCream, .line_height = kLineStep / 18},
                            .align = Align::Left});
  KeepRowsTogether(rows);
  return text;
}

}  // namespace

StatSheet::StatSheet(Node& panel) {
  constexpr float kMainY = 141;
  Node& main = AddRows(panel, "Main_Rows", kMainY);
  ui::AddPanel(main, "Well", {.size = {kInnerWidth, 148}, .style = ui::PanelStyle::Inset});
  for (std::size_t i = 0; i < kMainStats.size(); ++i) {
    // The rows run from 197 down to 85 in the panel, which is 56 to -56 within the group, evenly
    // inside the 148 px well.
    const float y = 197 - 28 * static_cast<float>(i) - kMainY;
    ui::AddImage(main, "Icon", {.at = {kLeftEdge + 24, y}, .size = {26, 26}, .sprite = kMainStatIcons[i]});
    main_stats_.push_back(
        &ui::AddText(main, std::string(kMainStats[i].object_name),
                     {.at = {kLeftEdge + 46, y}, .size = {kInnerWidth - 58, 28}, .align = Align::Left}));
  }
  KeepRowsTogether(main);
  offence_ = &AddBlock(panel, "Txt_ATK_Detail", "Equipment_Offence", 49, 5);
  // Eight lines are reserved: the weapon defence and then one for each entry of kResistances.
  resistance_ = &AddBlock(panel, "Txt_DEF_Detail", "Equipment_Resistance", -99, 8);
}

void StatSheet::Show(const StatLines& lines) {
  // The texts were added in the order of kMainStats, so one index serves both.
  for (std::size_t i = 0; i < kMainStats.size(); ++i) main_stats_[i]->SetText(lines.Line(kMainStats[i].stat));
  offence_->SetText(lines.Offence());
  resistance_->SetText(lines.Resistance());
}

}  // namespace tormalune
