/*
 * Lists the tips of one topic as rows and opens a tip's full text on a tap. The constructor builds
 * a fixed number of rows, which stay without content until `OpenTipScreen` fills them from the
 * topic's pages. The topic on show is stored, and a tapped row uses it together with its own index
 * to find its page.
 */
#include "lobby/books/tip_browser.h"

#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// The rows are never added to later, so a topic's pages beyond the fourteenth would not be listed.
// In two columns they make seven lines.
constexpr int kRowCount = 14;
constexpr Vec2 kRowSize{480, 70};
constexpr ui::Grid kRows{.first = {-245, 0}, .step = {490, 76}, .columns = 2};

}  // namespace

TipBrowser::TipBrowser(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      screen_(
          ui::AddScreen(ui::AddCanvas(scene(), "Canvas_Tip", ui::Layer::Screen), "Screen_Tip", {.key = "Lobby_Tips"})) {
  system().OnBack(BackOrder::TipBrowser, screen_, [this] { screen_.Hide(); });
  ui::AddPanel(screen_, "Panel", {.at = {0, -30}, .size = {1010, 636}});
  // The tab's index is cast straight to `TipTopic`, so the tabs must stand in the order of that
  // enum's values.
  tabs_ = &ui::AddTabs(screen_, "Select",
                       {.at = {0, 243},
                        .size = {970, 58},
                        .tabs = {{"Btn_Home", "Lobby_Title", "Sprite/UI/Icon/Team"},
                                 {"Btn_Dungeon", "Lobby_Dungeon", "Sprite/UI/Icon/Map"},
                                 {"Btn_Battle", "Tips_Battle", "Sprite/UI/Tip/Swords"}},
                        .font_size = 26,
                        .on_select = [this](int index) { OpenTipScreen(static_cast<TipTopic>(index)); }});
  Node& list = ui::AddGroup(screen_, "Tip", {.at = {0, 162}});
  for (int index = 0; index < kRowCount; ++index) AddRow(list, index);
}

void TipBrowser::AddRow(Node& list, int index) {
  constexpr float kLeftEdge = -kRowSize.x / 2;
  // The socket belongs to the list and not to the row, so it remains as a faint empty place when a
  // short topic hides the row.
  ui::AddPanel(list, "Socket", {.at = kRows.At(index), .size = kRowSize, .style = ui::PanelStyle::Inset}).opacity =
      0.35f;
  Button& row = ui::AddPanelButton(list, NumberedKey("Tip_", index + 1),
                                   {.at = kRows.At(index), .size = kRowSize, .style = ui::PanelStyle::Card},
                                   [this, index] { OpenTipMessage(index); });
  Image& well =
      ui::AddPanel(row, "Well", {.at = {kLeftEdge + 37, 1}, .size = {56, 56}, .style = ui::PanelStyle::Inset});
  ui::AddImage(row, "Img_Open",
               {.at = {-kLeftEdge - 28, 1}, .size = {24, 24}, .sprite = ui::art::kNext, .color = ui::kDim});
  rows_.push_back({.button = &row,
                   .picture = &ui::AddImage(well, "Img", {.size = {48, 48}}),
                   .heading = &ui::AddText(
                       row, "Txt_Tip",
                       {.at = {kLeftEdge + 78, 1}, .size = {352, 60}, .style = ui::kHeading, .align = Align::Left})});
}

void TipBrowser::OpenTipScreen(TipTopic topic) {
  // Must be up to date before a row is tapped, since `OpenTipMessage` looks its page up by this
  // topic.
  Current_Tip_Type = topic;
  tabs_->Select(static_cast<int>(topic));
  const std::span<const TipPage> pages = TipPages(topic);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].button->SetVisible(i < pages.size());
    // A surplus row has no page to read, so it is left after being hidden.
    if (i >= pages.size()) continue;
    rows_[i].picture->SetSprite(pages[i].picture);
    rows_[i].heading->SetText(lang().getText(pages[i].heading_key));
  }
  screen_.Show();
}

void TipBrowser::OpenTipMessage(int index) {
  system().OpenSystemMessage(TipPages(Current_Tip_Type)[static_cast<std::size_t>(index)].Message(lang()));
}

}  // namespace tormalune
