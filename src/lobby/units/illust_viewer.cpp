/*
 * Shows a skin type's illustration with its name and grade on a canvas of its own. The constructor
 * builds the parts once, hidden, and each opening resets them and fills in the new skin type. The
 * character draw changes the same parts through layout() after opening, and sets skip_reveal to
 * catch the tap that would otherwise close the viewer.
 */
#include "lobby/units/illust_viewer.h"

#include "lobby/units/illust_tables.h"
#include "lobby/widgets/plain_stars.h"
#include "platform/particles.h"
#include "shell/behaviours.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr int kOverOtherCards = 10;
constexpr Color kNightWall = Color::Hex(0x5A5278);

constexpr Emitter kSparks{.sprite = ui::art::kSpark,
                          .count = 44,
                          .life = {0.7f, 1.3f},
                          .radius = {90, 170},
                          .speed = {350, 900},
                          .drag = 2.2f,
                          .size = {22, 54},
                          .end_scale = 0.3f,
                          .spin = {-200, 200},
                          .blend = Blend::Add};

void AddPicture(Node& screen, IllustViewerLayout& layout) {
  Node& illust = ui::AddGroup(screen, "Illust", {.at = {0, 56}});
  ui::AddGlow(illust, "Glow", {0, 10}, {1100, 900}, ui::kTeal.WithAlpha(0.55f));
  layout.circle =
      &ui::AddImage(illust, "Img_Circle", {.at = {0, 12}, .size = {556, 556}, .sprite = "Sprite/Lobby/SummonCircle"});
  layout.circle->Attach<Rotation_Cntr>();
  ui::AddDust(illust, {}, {900, 560}, ui::kGold);
  ui::AddImage(illust, "Band",
               {.at = {0, -318}, .size = {1100, 124}, .sprite = "Sprite/UI/Kit/Banner", .fit = Fit::Stretch});
  // Gets neither sprite nor place here; each opening passes it to PlaceIllustration.
  layout.picture = &ui::AddImage(illust, "Img_Illust", {});
  layout.sparks = &illust.Add<Particles>("Sparks", kSparks);
  layout.sparks->color = ui::kGold;
}

void AddCaption(Node& screen, IllustViewerLayout& layout) {
  layout.stars = &ui::AddStars(screen, "Grade", {.at = {0, -236}, .size = 56});
  // Children count from 0, their names from 1.
  for (int i = 0; i < layout.stars->ChildCount(); ++i) layout.stars->Child(i).SetName(NumberedKey("Star_", i + 1));
  layout.name = &ui::AddText(
      screen, "Txt_SkinType",
      {.at = {0, -290}, .size = {900, 60}, .style = ui::kTitle, .color = IllustViewer::kNameColor, .font_size = 44});
  layout.hint = &ui::AddText(screen, "Txt_Hint",
                             {.at = {0, -342}, .key = "Shell_TapToContinue", .style = ui::kTag, .color = ui::kDim});

  layout.recruit_notice =
      &ui::AddPanel(screen, "Background_Text", {.at = {470, -70}, .size = {290, 170}, .style = ui::PanelStyle::Card});
  ui::AddText(*layout.recruit_notice, "Txt_Desc", {.size = {260, 150}, .key = "Units_RecruitNotice"});
}

}  // namespace

// The layout's pointers have no value until this body and its two helpers have set them, so
// nothing may read layout() earlier.
IllustViewer::IllustViewer(Menu_Manager_Cntr& menu) : LobbyScreen(menu) {
  Node& screen =
      ui::AddGroup(ui::AddCanvas(scene(), "Canvas_Illust", ui::Layer::Card, kOverOtherCards), "Screen_Illust");
  screen.Hide();
  layout_.screen = &screen;
  ui::AddWall(screen).color = kNightWall;
  AddPicture(screen, layout_);
  AddCaption(screen, layout_);
  // The tap area fills the window, and the back action calls the same method, so either one ends a
  // running reveal first.
  Button& close = ui::AddTapArea(screen, "Btn_Close", {}, [this] { CloseFullIllust(); });
  ui::FillWindow(close);
  system().OnBack(BackOrder::Illustration, screen, [this] { CloseFullIllust(); });
}

// Looks up the skin type and grade under the unit's number and leaves the rest to the other
// overload.
void IllustViewer::OpenFullIllust(int unit_no) {
  const UnitKeys unit(unit_no);
  OpenFullIllust(unit.SkinType().Get(store()), unit.Grade().Get(store()));
}

// Puts back everything that a draw may have changed, so that a viewer opened from elsewhere does
// not keep the notice or the sparks of the last draw.
void IllustViewer::OpenFullIllust(UnitSkinType skin_type, int grade) {
  ShowPlainGrade(*layout_.stars, grade);
  layout_.name->SetText(Common::GetSkinTypeName(lang(), skin_type));
  layout_.recruit_notice->Hide();
  // They burst on being shown, so they have to be hidden first for the next reveal to set them
  // off.
  layout_.sparks->Hide();
  layout_.hint->Show();
  ShowNameLit(true);
  PlaceIllustration(*layout_.picture, skin_type, kViewerIllusts);
  layout_.screen->Show();
  // The parent is popped in, which takes the glow, the circle and the band along with the picture.
  ui::PopIn(*layout_.picture->parent());
}

void IllustViewer::ShowNameLit(bool lit) {
  TextStyle style = layout_.name->style();
  // While it is a silhouette on the dark band, a rim of the circle's light keeps it readable.
  style.outline = 3;
  style.outline_color = lit ? ui::kInk : ui::kTeal;
  // Kept aside and put back after SetStyle, so that changing the rim leaves the name's current
  // colour alone, be it dark or lit.
  const Color color = layout_.name->color;
  layout_.name->SetStyle(style);
  layout_.name->color = color;
}

void IllustViewer::CloseFullIllust() {
  // A copy, since ending the reveal clears the member.
  if (const Action skip = skip_reveal) return skip();
  layout_.screen->Hide();
}

}  // namespace tormalune
