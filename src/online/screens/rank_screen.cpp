/*
 * Draws a ranking page by page into a fixed set of rows. Open keeps a ranking of its own and
 * starts at page 1; the pager moves RankingPage, and both end in OpenRankScreen_Step_2, which
 * refills the same rows and slides them in. Clear hides the list and the pager, and the next
 * drawing shows them again.
 */
#include "online/screens/rank_screen.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "core/keys.h"
#include "platform/format.h"
#include "platform/tween.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

// Rounds down, so a page is counted only if there is a slot for each of its rows.
constexpr int kPageCount = kRankSlotCount / kRanksPerPage;
/// Gold, silver and bronze.
constexpr std::array kMedalColors = {ui::kGold, Color::Hex(0xDBE6F5), Color::Hex(0xF0A070)};

// The skin type comes from a posted entry, so it enters the path only if it is among the known
// types; otherwise the empty portrait stands in.
std::string PortraitPath(const std::string& posted_skin_type) {
  const auto known = AllSkinTypes();
  const bool is_known = std::ranges::find(known, UnitSkinType::Parse(posted_skin_type)) != known.end();
  return "Sprite/Portrait/" + (is_known ? posted_skin_type : "EmptyUnit");
}

void SlideIn(Node& row, int index) {
  const float delay = 0.04f * static_cast<float>(index);
  // A page turned during the slide would otherwise leave old and new tweens moving the same row.
  tween::Kill(row);
  row.position.x = 14;
  row.opacity = 0.2f;
  tween::LocalMoveX(row, 0, 0.2f).SetDelay(delay).RealTime();
  tween::OpacityTo(row, 1, 0.2f).SetDelay(delay).RealTime();
}

}  // namespace

RankScreen::RankScreen(System_Manager_Cntr& system) : Actor(system.scene()), layout_(scene(), [this] { Close(); }) {
  system.OnBack(BackOrder::Ranking, layout_.screen, [this] { Close(); });
  layout_.pager->on_turn = [this](int step) { RankPage(step); };
}

void RankScreen::Clear() {
  layout_.list->Hide();
  layout_.pager->Hide();
}

void RankScreen::Open(Ranking ranking) {
  ranking_ = std::move(ranking);
  RankingPage = 1;
  layout_.own_name->SetPlainText(keys::Team_Name().Get(store()));
  layout_.own_floor->SetText(FloorText(keys::Diamond_Floor().Get(store())));
  layout_.screen.Show();
  OpenRankScreen_Step_2();
}

void RankScreen::RankPage(int step) {
  // At either end the page stays put: on page 12 a step of 1 gives 13, which is clamped to 12.
  RankingPage = std::clamp(RankingPage + step, 1, kPageCount);
  OpenRankScreen_Step_2();
}

void RankScreen::OpenRankScreen_Step_2() {
  for (int i = 0; i < kRanksPerPage; ++i) {
    // Ranks count from 1: on page 3 the first row gets (3 - 1) * 4 + 0 + 1 = 9.
    DrawRow(layout_.rows[i], (RankingPage - 1) * kRanksPerPage + i + 1);
    SlideIn(*layout_.rows[i].row, i);
  }
  layout_.page->SetText(Format("{0}/{1}", RankingPage, kPageCount));
  layout_.list->Show();
  layout_.pager->Show();
}

void RankScreen::DrawRow(const RankRowLayout& row, int rank) {
  const RankSlot& slot = ranking_.at(rank - 1);
  const bool vacant = slot.ID.empty() && slot.Name.empty();
  // A vacant slot gets no medal, even among the first three ranks.
  const bool has_medal = !vacant && rank <= std::ssize(kMedalColors);
  const Color color = has_medal ? kMedalColors[rank - 1] : ui::kDim;

  row.shine->color = color.WithAlpha(has_medal ? 0.3f : 0);
  row.laurels->SetSprite(has_medal ? NumberedKey("Sprite/Online/Laurels_", rank) : "Sprite/Online/Laurels");
  row.place->SetText(NumberText(rank));
  const Lang_Manager_Cntr lang(services().translations);
  row.rank->SetText(lang.Format("Online_RankNo", rank));
  row.rank->color = color;
  // The player's own entry goes by the team's name of the moment.
  const bool own = !slot.ID.empty() && slot.ID == keys::SERVER_ID().Get(store());
  // Empty for other players and for a team without a name; the posted name is used then.
  const std::string own_name = own ? keys::Team_Name().Get(store()) : "";
  row.team_name->SetPlainText(vacant ? "" : PlayerName(lang, slot.ID, own_name.empty() ? slot.Name : own_name));
  row.vacant->SetVisible(vacant);
  row.floor->SetText(FloorText(slot.FLOOR));
  row.floor->parent()->opacity = vacant ? 0.4f : 1;
  row.own_mark->SetVisible(own);
  for (int i = 0; i < kPartySize; ++i) {
    row.units[i].portrait->SetSprite(PortraitPath(slot.units[i].SkinType));
    row.units[i].stars->SetGrade(std::clamp(slot.units[i].Grade, 0, kMaxUnitGrade));
  }
}

std::string RankScreen::FloorText(int floor) const {
  return Common::FloorText(Lang_Manager_Cntr(services().translations), floor);
}

}  // namespace tormalune
