/*
 * Builds the option window as two columns of controls and, inside it, a popup with a button for
 * each language. It places and names the controls but neither reads nor stores a setting: the
 * owner gives them their values and callbacks. The owner also calls AddAction for each extra
 * button on the right, and then SpreadActions, which rearranges them if they are few.
 */
#include "shell/option_layout.h"

#include <algorithm>

namespace tormalune {
namespace {

using ui::ButtonStyle;

constexpr float kColumnWidth = 500;
constexpr float kLeft = -kColumnWidth / 2;
constexpr Vec2 kHalfButton{246, 58};
// Two buttons of 246 set 254 apart leave a gap of 8 and fill the column: 246 + 254 = 500.
constexpr ui::Grid kActions{.first = {-127, 88}, .step = {254, 64}, .columns = 2};
/// Between the player's id and the row at the foot of the column.
constexpr float kActionsTop = 130;
// The top edge of the row at the foot, whose buttons stand at -238 and are 58 high: -238 + 29. The
// top comes likewise from the id's panel: 168 - 38 = 130.
constexpr float kActionsBottom = -209;
constexpr int kMostRowsOfOne = 4;
constexpr ui::Grid kLanguages{.first = {-134, 112}, .step = {268, 76}, .columns = 2};

Slider* AddSliderRow(Node& column, std::string name, float y, std::string_view icon, std::string_view key) {
  ui::AddImage(column, "Img", {.at = {kLeft + 17, y}, .size = {34, 34}, .sprite = icon});
  ui::AddText(column, "Txt",
              {.at = {kLeft + 44, y}, .size = {166, 50}, .key = key, .style = ui::kValue, .align = Align::Left});
  return &ui::AddSlider(column, std::move(name), {.at = {108, y}, .width = 250});
}

// The mode names both nodes and texts: "KeyMode" takes Options_KeyMode for its heading and
// Options_KeyMode_0 and _1 for its tabs. A tab's index is the value that the owner stores.
ui::TabRow* AddModeRow(Node& column, const std::string& mode, float y, int count) {
  const std::string key = "Options_" + mode;
  ui::AddSection(column, "Section_" + mode, {.at = {0, y}, .width = kColumnWidth, .key = key});
  ui::TabsSpec spec{.at = {0, y - 48}, .size = {kColumnWidth, 58}};
  for (int i = 0; i < count; ++i) spec.tabs.push_back({"Btn_" + std::to_string(i), key + "_" + std::to_string(i)});
  return &ui::AddTabs(column, mode, spec);
}

}  // namespace

OptionLayout::OptionLayout(Scene& scene, Action on_close, Action on_close_languages)
    : window(ui::AddWindow(
          ui::AddCanvas(scene, "Canvas_Option", ui::Layer::Options), "Screen_Option",
          {.at = kOptionWindowAt, .size = kOptionWindowSize, .key = "Options_Title", .on_close = std::move(on_close)})),
      languages(
          ui::AddWindow(window, "Popup_Lang",
                        {.size = {600, 390}, .key = "Options_Language", .on_close = std::move(on_close_languages)})) {
  Node& game = ui::AddGroup(window.panel(), "Game", {.at = {-272, 0}});
  ui::AddSection(game, "Section_Game", {.at = {0, 232}, .width = kColumnWidth, .key = "Options_Game"});
  music = AddSliderRow(game, "Slider_Music", 182, "Sprite/UI/Option/Music", "Options_Music");
  effects = AddSliderRow(game, "Slider_Effect", 124, "Sprite/UI/Option/Sound", "Options_Effects");
  zoom = AddSliderRow(game, "Slider_Zoom", 66, "Sprite/UI/Option/Zoom", "Options_Zoom");
  key_mode = AddModeRow(game, "KeyMode", 4, 2);
  safe_mode = AddModeRow(game, "SafeMode", -108, 3);
  safe_mode_hint =
      &ui::AddText(game, "Txt_SafeMode", {.at = {0, -218}, .size = {kColumnWidth, 56}, .style = ui::kCaption});

  Node& account = ui::AddGroup(window.panel(), "Account", {.at = {272, 0}});
  ui::AddSection(account, "Section_Account", {.at = {0, 232}, .width = kColumnWidth, .key = "Options_Account"});
  Node& well =
      ui::AddPanel(account, "Id", {.at = {0, 168}, .size = {kColumnWidth, 76}, .style = ui::PanelStyle::Inset});
  ui::AddText(well, "Txt", {.at = {kLeft + 18, 16}, .key = "Options_Id", .style = ui::kCaption, .align = Align::Left});
  id = &ui::AddText(well, "Txt_ServerID",
                    {.at = {kLeft + 18, -13}, .size = {290, 34}, .style = ui::kHeading, .align = Align::Left});
  copy_id =
      &ui::AddButton(well, "Btn_Copy", {.at = {156, 0}, .size = {164, 58}, .key = "Options_Copy", .font_size = 20});
  actions = &ui::AddGroup(account, "Actions");
  glossary = &ui::AddButton(account, "Btn_Glossary",
                            {.at = {-127, -238}, .size = kHalfButton, .key = "Glossary_Title", .font_size = 20});
  // Stands in the same place as give_up, so the owner must show only one of the two.
  language = &ui::AddButton(account, "Btn_Lang",
                            {.at = {127, -238},
                             .size = kHalfButton,
                             .style = ButtonStyle::Primary,
                             .key = "Options_Language",
                             .icon = "Sprite/UI/Option/Language"});
  give_up =
      &ui::AddButton(account, "Btn_GiveUp",
                     {.at = {127, -238}, .size = kHalfButton, .style = ButtonStyle::Danger, .key = "Options_GiveUp"});

  for (std::size_t i = 0; i < kGameLanguages.size(); ++i) {
    // Inside the loop this name hides the member language. The owner relies on button i belonging
    // to entry i of kGameLanguages.
    const GameLanguage& language = kGameLanguages[i];
    language_buttons[i] = &ui::AddButton(languages.panel(), "Btn_" + std::string(language.code),
                                         {.at = kLanguages.At(static_cast<int>(i)) - Vec2{0, 10},
                                          .size = {252, 62},
                                          .text = language.name,
                                          .font_size = 24});
  }
  // Centres a last button that has its row to itself, as with an odd number of languages; beside a
  // neighbour it would overlap it.
  language_buttons.back()->position.x = 0;
  languages.BringToFront();
}

ui::PushButton& OptionLayout::AddAction(std::string name, std::string_view key, ButtonStyle style, Action on_tap) {
  // The count is taken before the new button joins the group, so it is that button's index: 0 for
  // the first, 1 for the second. Anything else put into actions would use up a place in the grid.
  return ui::AddButton(*actions, std::move(name),
                       {.at = kActions.At(actions->ChildCount()),
                        .size = kHalfButton,
                        .style = style,
                        .key = key,
                        .font_size = 20,
                        .on_tap = std::move(on_tap)});
}

void OptionLayout::SpreadActions() const {
  const int count = actions->ChildCount();
  // More than four stay two to a row. With none, the division below would be by zero.
  if (count == 0 || count > kMostRowsOfOne) return;
  // Four rows could have 339 / 4 = 84.75 each, so up to four the step is 84; the division would
  // matter only with a higher kMostRowsOfOne.
  const float step = std::min(84.f, (kActionsTop - kActionsBottom) / static_cast<float>(count));
  const float middle = (kActionsTop + kActionsBottom) / 2;
  for (int i = 0; i < count; ++i) {
    Node& button = actions->Child(i);
    // Centres the rows on -39.5 with the first on top: three stand at 44.5, -39.5 and -123.5.
    button.position = {0, middle + step * ((static_cast<float>(count) - 1) / 2 - static_cast<float>(i))};
    button.size.x = kColumnWidth;
  }
}

}  // namespace tormalune
