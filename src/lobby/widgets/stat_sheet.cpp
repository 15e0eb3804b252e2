#include "lobby/widgets/stat_sheet.h"

#include "lobby/widgets/stat_lines.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kInnerWidth = WeaponCard::kInnerWidth;
constexpr float kLeftEdge = -kInnerWidth / 2;

constexpr std::string_view kMainStatIcons[kMainStats.size()] = {ui::art::kAttack, ui::art::kDefence, ui::art::kHeart,
                                                                "Sprite/Lobby/Mark/Experience", ui::art::kStep};

/// A caption with a block of `line_count` lines below it.
Text& AddBlock(Node& panel, std::string name, std::string_view caption_key, float caption_y, int line_count) {
  constexpr float kLineStep = 23.5f;
  ui::AddSection(panel, "Caption", {.at = {0, caption_y}, .width = kInnerWidth - 8, .key = caption_key})
      .Find("Txt")
      ->color = ui::kGold;
  const float top = caption_y - 14;
  // Stripes lead the eye from a name to its number.
  for (int line = 0; line < line_count; line += 2) {
    ui::KeepEndsRound(ui::AddImage(panel, "Stripe",
                                   {.at = {0, top - kLineStep * (static_cast<float>(line) + 0.5f)},
                                    .size = {kInnerWidth, kLineStep},
                                    .sprite = ui::art::kRound,
                                    .color = ui::kWell.WithAlpha(0.55f)}));
  }
  const float height = kLineStep * static_cast<float>(line_count);
  return ui::AddText(panel, std::move(name),
                     {.at = {kLeftEdge + 12, top - height / 2},
                      .size = {kInnerWidth - 24, height},
                      .style = {.size = 18, .color = ui::kCream, .line_height = kLineStep / 18},
                      .align = Align::Left});
}

}  // namespace

StatSheet::StatSheet(Node& panel) {
  panel.Attach<ui::KeepsLayout>();
  ui::AddPanel(panel, "Well", {.at = {0, 141}, .size = {kInnerWidth, 148}, .style = ui::PanelStyle::Inset});
  for (std::size_t i = 0; i < kMainStats.size(); ++i) {
    const float y = 197 - 28 * static_cast<float>(i);
    ui::AddImage(panel, "Icon", {.at = {kLeftEdge + 24, y}, .size = {26, 26}, .sprite = kMainStatIcons[i]});
    main_stats_.push_back(
        &ui::AddText(panel, std::string(kMainStats[i].object_name),
                     {.at = {kLeftEdge + 46, y}, .size = {kInnerWidth - 58, 28}, .align = Align::Left}));
  }
  offence_ = &AddBlock(panel, "Txt_ATK_Detail", "Equipment_Offence", 49, 5);
  resistance_ = &AddBlock(panel, "Txt_DEF_Detail", "Equipment_Resistance", -99, 8);
}

void StatSheet::Show(const StatLines& lines) {
  for (std::size_t i = 0; i < kMainStats.size(); ++i) main_stats_[i]->SetText(lines.Line(kMainStats[i].stat));
  offence_->SetText(lines.Offence());
  resistance_->SetText(lines.Resistance());
}

}  // namespace tormalune
