/*
 * Makes the windows of the games service: leaderboard, support and achievements. ServiceWindow
 * lays out the shared frame, a notice panel and the player's name at the foot, and the other two
 * classes add their controls to it. The leaderboard is opened first, with a notice that scores are
 * loading, and ShowScores then swaps that for rows or another notice. Each Add function makes a
 * new window, so a caller keeps the reference for later use.
 */
#include "online/screens/service_windows.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "core/keys.h"
#include "core/store_key.h"
#include "online/ranking.h"
#include "platform/format.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "shell/behaviours.h"
#include "shell/option_layout.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

constexpr int kScoresPerPage = 5;
/// The notice and the rows of scores are as wide as the window's contents.
constexpr float kContentWidth = kOptionWindowSize.x - 80;
constexpr float kContentLeft = -kContentWidth / 2;
constexpr ui::Grid kRows{.first = {0, 196}, .step = {0, 76}};
constexpr float kFooterY = -242;
/// The pager and the button to write stand at the right end of the foot.
constexpr float kFooterRightX = -kContentLeft - 120;

// Builds the window on a canvas of its own, passing the arguments on after the name, and lets the
// back action hide it. Each call adds another canvas and another back handler. The handler refers
// to the window, which must therefore live as long as the handler can be called.
template <typename Window, typename... Arguments>
Window& AddOverOptions(System_Manager_Cntr& system, const std::string& name, Arguments... arguments) {
  Node& canvas = ui::AddCanvas(system.scene(), "Canvas_" + name, ui::Layer::Options, 50);
  Window& window = canvas.Add<Window>("Screen_" + name, arguments...);
  system.OnBack(BackOrder::ServiceScreen, window, [&window] { window.Hide(); });
  return window;
}

}  // namespace

// The emblem, its effects and the text are children of notice_, so they show and hide as one. The
// player's name is a child of the window and stays in view without the notice.
ServiceWindow::ServiceWindow(Scene& scene, std::string name, std::string_view title_key, std::string_view emblem)
    // It covers the options exactly, so that nothing of them shows beside it.
    : Window(scene, std::move(name),
             {.at = kOptionWindowAt, .size = kOptionWindowSize, .key = title_key, .on_close = [this] { Hide(); }}),
      notice_(ui::AddPanel(*this, "Notice",
                           {.at = {0, 24}, .size = {kContentWidth, 430}, .style = ui::PanelStyle::Inset})) {
  constexpr Vec2 kEmblemAt{0, 50};
  ui::AddImage(notice_, "Rays",
               {.at = kEmblemAt, .size = {290, 290}, .sprite = ui::art::kRays, .color = ui::kGold.WithAlpha(0.3f)})
      .Attach<Rotation_Cntr>();
  ui::AddGlow(notice_, "Glow", kEmblemAt, {420, 280}, ui::kTorch.WithAlpha(0.3f));
  ui::AddImage(notice_, "Img_Emblem", {.at = kEmblemAt, .size = {170, 170}, .sprite = emblem})
      .Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.04f, 1.04f});
  notice_text_ =
      &ui::AddText(notice_, "Txt_Notice", {.at = {0, -128}, .size = {kContentWidth - 60, 100}, .style = ui::kValue});
  player_ = &ui::AddText(
      *this, "Txt_Player",
      {.at = {kContentLeft + 10, kFooterY}, .size = {560, 36}, .style = ui::kCaption, .align = Align::Left});
}

// Only the signed-in player's name comes from the store; for others PlayerName gets the id and an
// empty name.
std::string ServiceWindow::NameOf(const CloudUser& player, bool own) const {
  return PlayerName(Lang_Manager_Cntr(services().translations), player.id, own ? keys::Team_Name().Get(store()) : "");
}

void ServiceWindow::ShowPlayer(const CloudUser& player) {
  player_->SetPlainText(Format(ui::TextOf(*this, "Online_SignedInAs"), NameOf(player, true)));
}

void ServiceWindow::ShowNotice(std::string_view key) { ShowNoticeText(key.empty() ? "" : ui::TextOf(*this, key)); }

void ServiceWindow::ShowNoticeText(std::string_view text) {
  // Without text the whole panel goes, emblem included, which frees the space for a list.
  notice_.SetVisible(!text.empty());
  notice_text_->SetText(text);
}

LeaderboardWindow::LeaderboardWindow(Scene& scene, std::string name)
    : ServiceWindow(scene, std::move(name), "Options_Leaderboard", "Sprite/Online/Podium"),
      list_(ui::AddGroup(*this, "Scores")),
      pager_(ui::AddPager(*this, "Page", {.at = {kFooterRightX, kFooterY}})) {
  pager_.on_turn = [this](int step) { ShowPage(page_ + step); };
}

// scores_ still holds the last answer here, so the pager is hidden to keep old rows from being
// drawn while new ones load. player_id_ has to be set before AddRow compares it with the scores.
void LeaderboardWindow::Open(const CloudUser& player) {
  player_id_ = player.id;
  ShowPlayer(player);
  ShowNotice("Online_LoadingScores");
  list_.DestroyChildren();
  pager_.Hide();
  Show();
}

void LeaderboardWindow::ShowScores(const CloudAnswer<std::vector<BoardScore>>& answer) {
  scores_ = answer.value;
  // Failure is tested before emptiness, so that a failed answer without scores is not shown as an
  // empty board. The empty key hides the notice and leaves the space to the rows.
  ShowNotice(!answer.ok() ? "Online_ScoresFailed" : scores_.empty() ? "Online_NoScores" : "");
  ShowPage(1);
}

// Redraws one page from scratch. With 11 scores the page count is (11 + 4) / 5 = 3, and page 3
// starts at index 10 and holds one row.
void LeaderboardWindow::ShowPage(int page) {
  const int count = static_cast<int>(scores_.size());
  // At least 1 even without scores, because std::clamp needs an upper bound that is not below the
  // lower one.
  const int page_count = std::max(1, (count + kScoresPerPage - 1) / kScoresPerPage);
  page_ = std::clamp(page, 1, page_count);
  pager_.SetPage(page_, page_count);
  pager_.SetVisible(page_count > 1);
  list_.DestroyChildren();
  const int first = (page_ - 1) * kScoresPerPage;
  for (int i = first; i < std::min(count, first + kScoresPerPage); ++i) AddRow(i - first, scores_[i]);
}

// index is the place on the page, not in the whole list, so each page fills from the same first
// row.
void LeaderboardWindow::AddRow(int index, const BoardScore& score) {
  Image& row = ui::AddPanel(list_, NumberedKey("Score_", index + 1),
                            {.at = kRows.At(index), .size = {kContentWidth, 66}, .style = ui::PanelStyle::Card});
  ui::AddText(row, "Txt_Place", {.at = {kContentLeft + 42, 0}, .text = NumberText(score.place), .style = ui::kDisplay});
  ui::AddText(row, "Txt_Player",
              {.at = {kContentLeft + 84, 0}, .size = {380, 40}, .style = ui::kValue, .align = Align::Left})
      .SetPlainText(NameOf(score.player, score.player.id == player_id_));
  // A board that the game does not know by name goes by its id.
  const std::string board_key = "Online_Board_" + score.board_id;
  // Decides which of key and text is filled below; the other stays empty.
  const bool named = services().translations.Has(board_key);
  ui::AddText(row, "Txt_Board",
              {.at = {110, 0},
               .size = {300, 56},
               .key = named ? std::string_view(board_key) : "",
               .text = named ? "" : std::string_view(score.board_id),
               .style = ui::kCaption});
  ui::AddText(row, "Txt_Score",
              {.at = {-kContentLeft - 20, 0},
               .size = {200, 40},
               .text = ui::Grouped(*this, score.score),
               .style = ui::kHeading,
               .align = Align::Right,
               .color = ui::kGold});
  ui::AddSelectionRing(row).SetVisible(score.player.id == player_id_);
}

SupportWindow::SupportWindow(Scene& scene, std::string name)
    : ServiceWindow(scene, std::move(name), "Options_Support", "Sprite/Online/Envelope"),
      write_(ui::AddButton(*this, "Btn_Write",
                           {.at = {kFooterRightX, kFooterY},
                            .size = {240, 58},
                            .style = ui::ButtonStyle::Action,
                            .key = "Online_SupportWrite"})) {
  // server_id_ is read at the tap, so this one handler uses the number from the latest Open.
  write_.on_tap = [this] {
    services().host.OpenUrl("mailto:" + services().settings.support_email + "?subject=Tormalune%20" + server_id_);
  };
}

// Without an address the notice gives only the number and the button is hidden; with one, the
// notice gives both.
void SupportWindow::Open(const CloudUser& player, const std::string& server_id) {
  server_id_ = server_id;
  const std::string& address = services().settings.support_email;
  ShowPlayer(player);
  ShowNoticeText(address.empty() ? Format(ui::TextOf(*this, "Online_SupportNotice"), server_id)
                                 : Format(ui::TextOf(*this, "Online_SupportNoticeWrite"), server_id, address));
  write_.SetVisible(!address.empty());
  Show();
}

LeaderboardWindow& AddLeaderboardWindow(System_Manager_Cntr& system) {
  return AddOverOptions<LeaderboardWindow>(system, "Leaderboard");
}

SupportWindow& AddSupportWindow(System_Manager_Cntr& system) {
  return AddOverOptions<SupportWindow>(system, "Support");
}

// Needs no class of its own, since its notice is set once here and no list takes its place.
ServiceWindow& AddAchievementWindow(System_Manager_Cntr& system, const CloudUser& player) {
  auto& window = AddOverOptions<ServiceWindow>(system, "Achievements", "Options_Achievements", "Sprite/Online/Medal");
  window.ShowPlayer(player);
  window.ShowNotice("Online_NoAchievements");
  return window;
}

}  // namespace tormalune
