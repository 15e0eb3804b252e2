/*
 * Lays out a card for every roster number on one long strip behind a clipping mask, and turns
 * pages by sliding that strip. The constructor creates the cards once, in the order of their
 * numbers, and keeps pointers to the parts that change. Fill() then redraws those parts from the
 * store without moving the page, so it can be called after any change.
 */
#include "lobby/widgets/roster_list.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "core/data_manager.h"
#include "core/unit_keys.h"
#include "platform/tween.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr int kColumns = 4;
constexpr int kEntriesPerPage = 8;
// The division rounds up so that a partly filled last page counts: 17 entries would make (17 + 7)
// / 8 = 3 pages.
constexpr int kPageCount = (Data_Manager_Cntr::Max_UnitCount + kEntriesPerPage - 1) / kEntriesPerPage;
/// How far the list is scrolled on each page. Each page's entries are laid out at its offset.
constexpr std::array<float, kPageCount> kPageOffsets = {0, 264, 530, 793, 1035, 1279, 1520};
constexpr float kTurnSeconds = 0.1f;
constexpr float kPagerWidth = 60;
constexpr float kGap = 6;
constexpr Color kDepthBadge = Color::Hex(0x163A47);
/// A name keeps to one line down to this size; only a longer one takes two lines.
constexpr float kOneLineNameSize = 15;

// Tries the name on one line first, shrinking no further than kOneLineNameSize. Styles are set
// before the text is shown, because the fitting depends on them.
void ShowName(Text& name, std::string_view text, Color color) {
  TextStyle style = name.style();
  const float least = style.min_size;
  style.wrap = false;
  style.min_size = kOneLineNameSize;
  name.SetStyle(style);
  ui::ShowTypedName(name, text);
  // A horizontal scale below 1 means the name was still squeezed at that size, so it is fitted
  // again with wrapping.
  if (name.scale.x < 1) {
    style.wrap = true;
    style.min_size = least;
    name.SetStyle(style);
    ui::ShowTypedName(name, text);
  }
  name.color = color;
}

}  // namespace

RosterList::RosterList(Scene& scene, std::string name, const RosterListSpec& spec) : Node(scene, std::move(name)) {
  position = spec.at;
  size = {spec.width, kHeight};

  const Vec2 view{spec.width - kPagerWidth, kHeight};
  Node& mask = ui::AddGroup(*this, "Mask_UnitList", {.at = {-kPagerWidth / 2, 0}, .size = view});
  mask.clips_children = true;
  content_ = &ui::AddGroup(mask, "In");
  // At the default width of 836 the view is 776 wide and a cell is 194 by 118, which puts the
  // first cell's centre at -291, 59.
  const Vec2 cell{view.x / kColumns, view.y / 2};
  const ui::Grid grid{.first = {(cell.x - view.x) / 2, cell.y / 2}, .step = cell, .columns = kColumns};
  for (int i = 0; i < Data_Manager_Cntr::Max_UnitCount; ++i) {
    // A page lies as far below the first as the strip is later raised for it, and the two cancel
    // out. On page 2 the entries start 264 lower and the strip moves up by 264, so they appear
    // just where those of page 1 did.
    const Vec2 page_origin{0, -kPageOffsets[static_cast<std::size_t>(i / kEntriesPerPage)]};
    AddEntry(i + 1, page_origin + grid.At(i % kEntriesPerPage), cell - Vec2{kGap, kGap}, spec.on_entry);
  }

  // The arrows stand at the right edge, 2 px from the entries' column.
  const Vec2 arrow{kPagerWidth - 2, 90};
  const float x = (spec.width - arrow.x) / 2;
  page_up_ = &ui::AddButton(*this, "Btn_PageUp",
                            {.at = {x, 70}, .size = arrow, .icon = ui::art::kUp, .on_tap = [this] { TurnPage(-1); }});
  page_down_ =
      &ui::AddButton(*this, "Btn_PageDown",
                     {.at = {x, -70}, .size = arrow, .icon = ui::art::kDown, .on_tap = [this] { TurnPage(1); }});
  page_text_ = &ui::AddText(*this, "Txt_Page", {.at = {x, 0}});
  // A step of zero stays on page 1 but sets the arrows and the page text, which are blank until
  // then. It has to come after they are created.
  TurnPage(0);
}

void RosterList::AddEntry(int unit_no, Vec2 at, Vec2 entry_size, const std::function<void(int)>& on_entry) {
  Button& card = ui::AddPanelButton(*content_, NumberedKey("Unit_", unit_no),
                                    {.at = at, .size = entry_size, .style = ui::PanelStyle::Card},
                                    [on_entry, unit_no] { on_entry(unit_no); });
  // The portrait takes the left 72 px and the rest goes to stars, class and floor. A card 188 wide
  // has its left edge at -94, so this part starts at -22 and has 110 px, which gives stars of 110
  // / 5.5 = 20.
  const float left = -entry_size.x / 2;
  const float beside = left + 72;
  const float room = -left - beside - 6;
  // This reference holds only until the next entry is added, when the vector may move its
  // contents. The nodes it points to belong to the scene tree and stay put.
  Entry& entry = entries_.emplace_back();

  Image& frame =
      ui::AddPanel(card, "Img_Unit", {.at = {left + 37, 21}, .size = {62, 60}, .style = ui::PanelStyle::Inset});
  entry.portrait = &ui::AddImage(frame, "Img", {.size = {58, 58}});
  entry.stars = &ui::AddStars(card, "Star", {.at = {beside + room / 2, 39}, .size = std::min(room / 5.5f, 22.f)});
  entry.class_badge =
      &ui::AddImage(card, "Img_Blue_Circle",
                    {.at = {beside + 15, 9}, .size = {32, 32}, .sprite = "Sprite/UI/Button/Circle_Blue_Png"});
  entry.class_icon = &ui::AddImage(*entry.class_badge, "Img_Class", {.size = {26, 26}});
  // The deepest floor, in the teal of depth and beside the stairs down: in green it would read as a level.
  const Vec2 floor_at{beside + 17 + room / 2, 9};
  entry.floor_badge =
      &ui::AddImage(card, "Img_Green_Circle",
                    {.at = floor_at, .size = {room - 34, 26}, .sprite = ui::art::kRound, .color = kDepthBadge});
  ui::AddImage(*entry.floor_badge, "Img", {.at = {28 - room / 2, 0}, .size = {22, 22}, .sprite = ui::art::kDepth});
  entry.floor = &ui::AddText(
      card, "Txt_LV",
      {.at = {beside + room - 4, floor_at.y}, .style = ui::kTag, .align = Align::Right, .color = ui::kTeal});
  entry.name = &ui::AddText(card, "Txt_Name", {.at = {0, -30}, .size = {entry_size.x - 8, 46}, .font_size = 18});
  entry.ring =
      &ui::AddImage(card, "Img_Ring", {.size = entry_size + Vec2{4, 4}, .sprite = ui::art::kRing, .color = ui::kGold});
}

// The entries were added in order from 1, so counting along gives the roster number.
void RosterList::Fill(const std::function<bool(int)>& is_marked) {
  int unit_no = 0;
  for (const Entry& entry : entries_) {
    DrawEntry(++unit_no, entry);
    SetMarked(unit_no, is_marked(unit_no));
  }
}

void RosterList::DrawEntry(int unit_no, const Entry& entry) const {
  const UnitKeys unit(unit_no);
  const bool in_use = unit.InUse(store());
  entry.floor_badge->SetVisible(in_use);
  entry.class_badge->SetVisible(in_use);
  if (!in_use) {
    ShowName(*entry.name, Lang_Manager_Cntr(services().translations).getText("Menu_Manager_4"), ui::kDim);
    entry.portrait->SetSprite("Sprite/Portrait/EmptyUnit");
    // The floor text is a child of the card, not of the badge, so hiding the badge doesn't hide it
    // and it has to be emptied. The class icon does vanish with its badge.
    entry.floor->SetText("");
    entry.stars->SetGrade(0);
    return;
  }
  ShowName(*entry.name, unit.Name().Get(store()), ui::kCream);
  entry.portrait->SetSprite("Sprite/Portrait/" + ToString(unit.SkinType().Get(store())));
  entry.floor->SetText(NumberText(unit.Max_Floor().Get(store())));
  // The 25 px left out make way for the stairs icon at the badge's left end.
  ui::Condense(*entry.floor, entry.floor_badge->size.x - 25);
  entry.class_icon->SetSprite("Sprite/UI/Icon/Class/" + ToString(unit.Class().Get(store())));
  entry.stars->SetGrade(unit.Grade().Get(store()));
}

void RosterList::SetMarked(int unit_no, bool marked) {
  // Roster numbers start at 1 and indices at 0; at() throws for a number outside the roster.
  const Entry& entry = entries_.at(static_cast<std::size_t>(unit_no - 1));
  SetTwinkleBlack(*entry.portrait, marked);
  entry.ring->SetVisible(marked);
}

void RosterList::TurnPage(int step) {
  // The clamp makes a step past either end harmless: the page stays where it is.
  page_ = std::clamp(page_ + step, 1, kPageCount);
  page_up_->SetInteractable(page_ > 1);
  page_down_->SetInteractable(page_ < kPageCount);
  page_text_->SetText(Format("{0}/{1}", page_, kPageCount));
  // Ending a move still under way keeps quick taps from leaving two moves pulling the strip to
  // different pages. The new one starts from wherever the strip is.
  tween::Kill(*content_);
  tween::LocalMoveY(*content_, kPageOffsets[static_cast<std::size_t>(page_ - 1)], kTurnSeconds);
}

}  // namespace tormalune
