/*
 * Builds the node tree of the formation screen and hands back pointers to the parts that change
 * later. Portraits and roster stand on the left, supplies, start floor and the enter button on the
 * right. Names, prices, illustrations and most tap actions are left to the user of the returned
 * layout; the roster's callback is the one action passed in. Positions are relative to the parent
 * node, so moving a group moves all it holds.
 */
#include "lobby/formation/formation_layout.h"

#include "content/artifacts.h"
#include "content/lang_manager.h"
#include "core/store_key.h"

namespace tormalune {
namespace {

constexpr float kPartyX = -198;
// Three portraits of 280 set 290 apart span 280 + 2 * 290 = 860, so the roster below is as wide as
// the row of portraits.
constexpr float kPartyWidth = 860;
constexpr Vec2 kPortraitSize{280, 362};
// The party column ends at -198 + 430 = 232 and the menu begins at 435 - 193 = 242, which leaves
// the same gap of 10 as between portraits.
constexpr float kMenuX = 435;
constexpr float kMenuWidth = 386;

// Positions count from 1, while the spacing takes an index from 0. PositionPortrait gives its
// pointers no defaults, so each of them must be set before the return.
PositionPortrait AddPortrait(Node& area, int position) {
  PositionPortrait portrait;
  portrait.button = &ui::AddPanelButton(area, NumberedKey("Portrait_", position),
                                        {.at = {ui::Spaced(position - 1, kPartySize, 290), 0}, .size = kPortraitSize});
  Node& card = *portrait.button;
  // Leaves a border of 10 on each side, making 260 by 342; the mask is 2 smaller again on each
  // side.
  const Vec2 view = kPortraitSize - Vec2{20, 20};
  ui::AddPanel(card, "Well", {.size = view, .style = ui::PanelStyle::Inset});
  Node& mask = ui::AddGroup(card, "Mask", {.size = view - Vec2{4, 4}});
  // The glow is 400 by 440 and would spill over the card without this clipping.
  mask.clips_children = true;
  ui::AddGlow(mask, "Glow", {0, -10}, {400, 440}, (position == 1 ? ui::kGold : ui::kTeal).WithAlpha(0.5f));
  // A little smaller and lower, so that hats clear the tag.
  Node& stand = ui::AddGroup(mask, "Illust", {.at = {-6, -22}});
  // The scale sits on the parent, so the illustration can be placed or resized later without
  // undoing it.
  stand.scale = {0.86f, 0.86f};
  portrait.illust = &ui::AddImage(stand, "Img_Illust", {});
  // Turned rather than mirrored: the window's software drawing gets a picture flipped upside down wrong.
  ui::AddImage(mask, "Shade",
               {.at = {0, 40 - view.y / 2},
                .size = {view.x, 80},
                .sprite = ui::art::kFade,
                .color = ui::kEdge,
                .fit = Fit::Stretch})
      .rotation = 180;
  // Lies on the shade, which covers the lowest 80 of the view, from -171 to -91.
  portrait.name = &ui::AddText(card, "Txt_Name", {.at = {0, -140}, .size = {244, 56}, .style = ui::kOnArt});

  // Grouped so that one visibility switch covers both the icon and the text.
  portrait.hint = &ui::AddGroup(card, "Hint");
  ui::AddImage(*portrait.hint, "Img", {.at = {0, 16}, .size = {64, 64}, .sprite = ui::art::kPlus, .color = ui::kDim});
  ui::AddText(*portrait.hint, "Txt",
              {.at = {0, -52}, .size = {240, 52}, .key = "Lobby_PositionHint", .style = ui::kCaption});

  Image& tag = ui::AddPanel(card, "Tag", {.at = {0, 160}, .size = {228, 34}, .style = ui::PanelStyle::Pill});
  ui::AddText(tag, "Txt",
              {.size = {216, 30},
               .key = NumberedKey("Lobby_Position_", position),
               .color = position == 1 ? ui::kGold : ui::kCream});
  return portrait;
}

void AddSupplies(Node& menu, FormationLayout& layout) {
  const Lang_Manager_Cntr lang(menu.services().translations);
  // Has the height and the vertical centre of the portraits, so their edges line up across the
  // screen.
  Image& panel = ui::AddPanel(menu, "Supply", {.at = {0, 107}, .size = {kMenuWidth, kPortraitSize.y}});
  ui::AddText(panel, "Txt_Title", {.at = {0, 152}, .key = "Screen_Position_5", .style = ui::kHeading});
  // An index from 0 until the well is named, where it is raised and becomes the supply's number
  // from 1. The code and the position of the row must be read before that.
  int slot = 0;
  for (SupplyRow& row : layout.supplies) {
    const auto [code, diamonds, uses] = kSupplies[static_cast<std::size_t>(slot)];
    // Rows are 60 high and 62 apart: the first stands at 104, the second at 42.
    const Vec2 at{0, 104 - 62 * static_cast<float>(slot)};
    Image& well = ui::AddPanel(panel, NumberedKey("Supply_", ++slot),
                               {.at = at, .size = {kMenuWidth - 28, 60}, .style = ui::PanelStyle::Inset});
    row.picture = &ui::AddTapArea(well, "Img_Supply", {.at = {-149, 0}, .size = {58, 58}});
    row.picture->SetSprite(ArtifactIconPath(code));
    // A supply with a single use shows no count.
    if (uses > 1)
      ui::AddText(well, "Txt_Uses",
                  {.at = {-121, -15}, .text = Format("×{0}", uses), .style = ui::kTag, .align = Align::Right});
    row.packed = &ui::AddImage(well, "Img_Check", {.at = {-165, 15}, .size = {24, 24}, .sprite = ui::art::kCheck});
    ui::AddText(well, "Txt_Name",
                {.at = {-118, 0}, .size = {176, 52}, .text = ArtifactName(lang, code), .align = Align::Left});
    // Has no label yet; the pointer in the row is there to fill it in.
    row.purchase = &ui::AddButton(
        well, "Btn_Purchase", {.at = {119, 0}, .size = {110, 58}, .style = ui::ButtonStyle::Action, .font_size = 20});
  }
}

StartFloorLayout AddStartFloor(Node& menu) {
  StartFloorLayout layout;
  Image& panel = ui::AddPanel(menu, "Floor", {.at = {0, -174}, .size = {kMenuWidth, 180}});
  ui::AddText(panel, "Txt_Title", {.at = {0, 61}, .key = "Lobby_StartFloor", .style = ui::kHeading});
  ui::AddPanel(panel, "Well", {.at = {0, 4}, .size = {196, 68}, .style = ui::PanelStyle::Inset});
  layout.floor = &ui::AddText(panel, "Txt_Floor", {.at = {0, 5}, .style = ui::kGolden, .font_size = 48});
  layout.prev = &ui::AddButton(panel, "Btn_Prev", {.at = {-140, 4}, .size = {72, 66}, .icon = ui::art::kPrev});
  layout.next = &ui::AddButton(panel, "Btn_Next", {.at = {140, 4}, .size = {72, 66}, .icon = ui::art::kNext});
  ui::AddText(panel, "Txt_Fare", {.at = {-172, -56}, .key = "Lobby_Fare", .style = ui::kCaption, .align = Align::Left});
  ui::AddImage(panel, "Img_Gold", {.at = {158, -56}, .size = {32, 32}, .sprite = ui::art::kCoin});
  layout.price = &ui::AddText(panel, "Txt_Price", {.at = {136, -56}, .style = ui::kValue, .align = Align::Right});
  // Belongs to the menu and not to the floor panel, and stands 10 below it. Its lower edge, -311 -
  // 37 = -348, meets that of the roster, -216 - 132.
  layout.enter =
      &ui::AddButton(menu, "Btn_Enter",
                     {.at = {0, -311}, .size = {kMenuWidth, 74}, .style = ui::ButtonStyle::Primary, .font_size = 28});
  return layout;
}

}  // namespace

// The layout is returned by value but its pointers refer to nodes in the scene, so they are good
// only while those nodes exist. A pointer added to the layout must be set here or in a helper.
FormationLayout BuildFormationLayout(Scene& scene, std::function<void(int)> on_roster_entry) {
  FormationLayout layout;
  Node& canvas = ui::AddCanvas(scene, "Canvas_Position", ui::Layer::Screen);
  layout.screen = &ui::AddScreen(canvas, "Screen_Position", {.key = "Lobby_Formation"});

  Node& area = ui::AddGroup(*layout.screen, "Portrait", {.at = {kPartyX, 107}});
  int position = 0;
  // Array index 0 holds position 1.
  for (PositionPortrait& portrait : layout.portraits) portrait = AddPortrait(area, ++position);

  Image& roster = ui::AddPanel(*layout.screen, "Roster", {.at = {kPartyX, -216}, .size = {kPartyWidth, 264}});
  layout.roster = &roster.Add<RosterList>(
      "Unit_List", RosterListSpec{.width = kPartyWidth - 28, .on_entry = std::move(on_roster_entry)});

  Node& menu = ui::AddGroup(*layout.screen, "Right_Menu", {.at = {kMenuX, 0}});
  AddSupplies(menu, layout);
  layout.start_floor = AddStartFloor(menu);
  return layout;
}

}  // namespace tormalune
