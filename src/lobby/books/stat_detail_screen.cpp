/*
 * Builds a window with three columns of stat labels and a well that explains the chosen one.
 * Constant tables hold the topics, as numbers of language texts, and the constructor makes one
 * button for each topic. Labels and tap handlers keep pointers to the table entries, and
 * `ShowStatDesc` compares these pointers to find the label to mark. The explanation is put
 * together from the language texts when a stat is chosen.
 */
#include "lobby/books/stat_detail_screen.h"

#include <span>

#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {

/// Texts are given by their number after "Menu_Manager_".
struct StatTopic {
  std::string_view name;
  std::string_view icon;
  int name_text;
  int first_line;
  int line_count = 1;
  // Keeps the line break after the last line, which is otherwise cut off.
  bool ends_with_break = false;
  std::string_view effect_key;  ///< Of the word that a resistance's explanation is filled with.
};

namespace {

// These topics share text 124 as their explanation and differ in the word that is put into it.
constexpr StatTopic Resistance(std::string_view name, std::string_view icon, int name_text,
                               std::string_view effect_key) {
  return {.name = name, .icon = icon, .name_text = name_text, .first_line = 124, .effect_key = effect_key};
}

// The numbers are the name's text, the first line and, where given, the line count. The tables
// must live as long as the screen, which keeps the addresses of their entries.
constexpr StatTopic kBasic[] = {
    {"Name", "Sprite/Lobby/Mark/Rename", 86, 87},
    {"Tribe", "Sprite/UI/Icon/Team", 88, 89, 5},
    {"Class", "Sprite/UI/Tip/Swords", 94, 95, 1, true},
    {"Floor", ui::art::kDepth, 96, 97},
    {"WalkCount", ui::art::kStep, 98, 99},
    {"EXP_More", "Sprite/Lobby/Mark/Experience", 100, 101},
    {"HP", ui::art::kHeart, 102, 103},
    {"Stress", "Sprite/UI/Tip/Stress", 104, 105},
};
constexpr StatTopic kOffence[] = {
    {"Damage", ui::art::kAttack, 106, 107},
    {"Critical_Percent", "Sprite/UI/Tip/Eye", 108, 109},
    {"Critical_Damage", "Sprite/UI/Tip/Buff", 110, 111},
    {"Boss_Add_Damage", "Sprite/UI/Tip/Boss", 112, 113},
    {"Behavior", ui::art::kBolt, 114, 115},
    {"ST_Regen", "Sprite/UI/Tip/Hourglass", 116, 117},
};
// `DefenceWeapon` uses texts 121 to 123, so the shared 124 comes right after it. `Move_Reg` is
// written out because its explanation is text 125.
constexpr StatTopic kDefence[] = {
    {"Defence", ui::art::kDefence, 118, 119},
    {"DefenceWeapon", "Sprite/Lobby/Mark/Parry", 120, 121, 3, true},
    Resistance("Stun_Reg", "Sprite/UI/Status/Stun", 126, "System_Manager_37"),
    Resistance("Freezing_Reg", "Sprite/UI/Status/Freezing", 127, "System_Manager_41"),
    Resistance("Bleeding_Reg", "Sprite/UI/Status/Bleeding", 128, "System_Manager_29"),
    Resistance("Poison_Reg", "Sprite/UI/Status/Poison", 129, "System_Manager_33"),
    Resistance("Fire_Reg", "Sprite/UI/Status/Fire", 130, "System_Manager_43"),
    Resistance("Elec_Reg", "Sprite/UI/Status/Elec", 131, "System_Manager_51"),
    {.name = "Move_Reg", .icon = "Sprite/UI/Status/Push", .name_text = 132, .first_line = 125, .effect_key = "Add_100"},
};

struct StatGroup {
  std::string_view name;
  std::string_view caption_key;
  std::span<const StatTopic> topics;
};

constexpr StatGroup kGroups[] = {
    {"Basic", "Stats_Basic", kBasic}, {"Offence", "Equipment_Offence", kOffence}, {"Defence", "Defence", kDefence}};

constexpr Vec2 kLabelSize{252, 58};
constexpr float kRowStep = 61;
constexpr float kColumnStep = 262;
constexpr Vec2 kExplanationSize{400, 560};

std::string TextKeyOf(int number) { return NumberedKey("Menu_Manager_", number); }

std::string Explanation(const Lang_Manager_Cntr& lang, const StatTopic& topic) {
  // Topics without an effect key still go through `Format`, with an empty word.
  const std::string effect = topic.effect_key.empty() ? "" : lang.getText(topic.effect_key);
  std::string text;
  for (int line = 0; line < topic.line_count; ++line)
    text += lang.Format(TextKeyOf(topic.first_line + line), effect) + "\n";
  // Each line was added with a break behind it, so the last one is surplus unless the topic asks
  // for it.
  if (!topic.ends_with_break) text.pop_back();
  return text;
}

}  // namespace

StatDetailScreen::StatDetailScreen(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      window_(ui::AddWindow(ui::AddCanvas(scene(), "Canvas_Detail", ui::Layer::Card), "Screen_Detail",
                            {.at = {0, -10}, .size = {1230, 640}, .key = "Stats_Title", .on_close = [this] {
                               CloseUnitDetailScreen();
                             }})) {
  system().OnBack(BackOrder::StatDetail, window_, [this] { CloseUnitDetailScreen(); });
  Node& groups = ui::AddGroup(window_.panel(), "Stat", {.at = {-205, 252}});
  int column = 0;
  // The order of the groups gives the columns from their index, and the order of the topics gives
  // the rows.
  for (const StatGroup& group : kGroups) {
    Node& node = ui::AddGroup(groups, std::string(group.name),
                              {.at = {ui::Spaced(column++, std::ssize(kGroups), kColumnStep), 0}});
    ui::AddSection(node, "Caption", {.width = kLabelSize.x - 8, .key = group.caption_key});
    int row = 0;
    for (const StatTopic& topic : group.topics) AddLabel(node, topic, row++);
  }
  AddExplanation();
}

void StatDetailScreen::AddLabel(Node& group, const StatTopic& topic, int row) {
  constexpr float kLeftEdge = -kLabelSize.x / 2;
  const std::string name(topic.name);
  // The first row lies 46 below the group's origin and each further one 61 lower, so the ninth
  // topic of Defence is at -46 - 61 * 8 = -534.
  Button& button = ui::AddPanelButton(
      group, "Btn_" + name,
      {.at = {0, -46 - kRowStep * static_cast<float>(row)}, .size = kLabelSize, .style = ui::PanelStyle::Card},
      [this, &topic] { ShowStatDesc(&topic); });
  ui::AddImage(button, "Img", {.at = {kLeftEdge + 28, 1}, .size = {34, 34}, .sprite = topic.icon});
  Text& text = ui::AddText(
      button, "Txt_" + name,
      {.at = {kLeftEdge + 52, 1}, .size = {194, 54}, .key = TextKeyOf(topic.name_text), .align = Align::Left});
  // Text and ring are kept beside their topic so that `ShowStatDesc` can mark or unmark the label
  // later.
  labels_.push_back({.topic = &topic, .text = &text, .ring = &ui::AddSelectionRing(button)});
}

void StatDetailScreen::AddExplanation() {
  constexpr float kWidth = kExplanationSize.x - 36;
  Image& well = ui::AddPanel(window_.panel(), "Well",
                             {.at = {396, -14}, .size = kExplanationSize, .style = ui::PanelStyle::Inset});
  hint_ = &ui::AddText(well, "Txt_Hint", {.size = {kWidth, 120}, .key = "Stats_Hint", .color = ui::kDim});
  // Icon, name and description hang in one group, so that a single switch swaps them all for the
  // hint.
  explanation_ = &ui::AddGroup(well, "Stat_Desc");
  ui::AddGlow(*explanation_, "Glow", {0, 196}, {260, 170}, ui::kTeal.WithAlpha(0.45f));
  icon_ = &ui::AddImage(*explanation_, "Img", {.at = {0, 200}, .size = {104, 104}});
  name_ = &ui::AddText(*explanation_, "Txt_Stat_Name",
                       {.at = {0, 112}, .size = {kWidth, 52}, .style = ui::kTitle, .color = ui::kGold});
  desc_ = &ui::AddText(*explanation_, "Txt_Stat_Desc",
                       {.at = {0, -94}, .size = {kWidth, 344}, .vertical_align = VerticalAlign::Top, .font_size = 22});
}

void StatDetailScreen::OpenStatDetailScreen() {
  // Clears the choice before the window appears, so that a stat chosen on an earlier visit is not
  // still marked.
  ShowStatDesc(nullptr);
  window_.Show();
}

void StatDetailScreen::CloseUnitDetailScreen() { window_.Hide(); }

void StatDetailScreen::ShowStatDesc(const StatTopic* chosen) {
  // Going through all labels also unmarks the one chosen before. No label has a null topic, so
  // null unmarks them all.
  for (const Label& label : labels_) {
    SetTwinkle(*label.text, label.topic == chosen);
    label.ring->SetVisible(label.topic == chosen);
  }
  hint_->SetVisible(!chosen);
  explanation_->SetVisible(chosen);
  // The rest reads the topic and must not run without one. The old texts stay in the hidden group
  // until the next choice overwrites them.
  if (!chosen) return;
  icon_->SetSprite(chosen->icon);
  name_->SetText(lang().getText(TextKeyOf(chosen->name_text)));
  desc_->SetText(Explanation(lang(), *chosen));
  ui::PopIn(*icon_);
}

}  // namespace tormalune
