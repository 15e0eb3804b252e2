/*
 * Draws one piece as a framed picture with small marks in its corners, or an empty slot as a
 * tinted shadow. The constructor builds the nodes once; ShowPiece and ShowEmpty then only change
 * or hide them, so a tile can take one piece after another. ShowWorn reads a unit's slot from the
 * store and picks one of the two. The check and the ring are set apart from the piece and stay as
 * they are when it changes.
 */
#include "shell/items/weapon_tile.h"

#include <algorithm>

#include "content/colors.h"
#include "content/lang_manager.h"
#include "core/unit_keys.h"
#include "core/weapon.h"
#include "platform/format.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// Upgrades 1 to 3 take the text colour of grade 1, 4 to 7 that of grade 2, 8 to 11 that of grade
// 3.
constexpr int kUpgradesPerColor = 4;
constexpr Color kShadowTint = Color::Hex(0xB8AAF0, 0.62f);
constexpr float kTabHeight = 19;
constexpr float kTabPadding = 3;
/// The most of the top edge that the upgrade mark takes; the set code has the rest.
constexpr float kUpgradeShare = 0.45f;
/// The picture steps this far aside for a tier star.
constexpr float kRoomForStar = 6;

Image& AddCheck(Node& tile) {
  Image& veil = ui::AddImage(tile, "Img_Check",
                             {.size = tile.size, .sprite = ui::art::kRound, .color = ui::kEdge.WithAlpha(0.6f)});
  ui::AddImage(veil, "Img", {.size = tile.size * 0.6f, .sprite = ui::art::kCheck});
  veil.Hide();
  return veil;
}

// Hidden gives an empty text, which makes the tab hide itself. RoundedUp turns 12.1 into 13.
std::string ValueText(const Lang_Manager_Cntr& lang, const Weapon& piece, TileValue form) {
  switch (form) {
    case TileValue::OneDecimal: return lang.Decimal(piece.Strength(), 1);
    case TileValue::RoundedUp: return NumberText(CeilToInt(piece.Strength()));
    case TileValue::Hidden: break;
  }
  return {};
}

}  // namespace

// Numbers start at 1, hence the minus one: with 10 pictures for a type, say, 1 to 10 give 0 and 11
// gives 1.
int StarTier(WeaponCode code) {
  return (code.no - 1) / (Common::IsAttackWeapon(code.type) ? kAttackPictureCount : kArmorPictureCount);
}

Node& AddNewDot(Node& parent, Vec2 at) {
  Image& dot =
      ui::AddImage(parent, "Img_New", {.at = at, .size = {22, 22}, .sprite = ui::art::kDisc, .color = ui::kEdge});
  ui::AddImage(dot, "Img", {.size = {16, 16}, .sprite = ui::art::kDisc, .color = Color::Hex(0xFF5D6C)});
  return dot;
}

void AddTileSocket(Node& parent, Vec2 at, Vec2 tile_size) {
  ui::AddPanel(parent, "Socket", {.at = at, .size = tile_size - Vec2{4, 4}, .style = ui::PanelStyle::Inset}).opacity =
      0.55f;
}

WeaponTile::Tab::Tab(Node& parent, const std::string& name, Vec2 corner, Color color)
    : plate_(ui::AddImage(parent, "Img_" + name,
                          {.at = corner, .size = {1, kTabHeight}, .sprite = ui::art::kRound, .color = ui::kEdge})),
      label_(ui::AddText(parent, "Txt_" + name, {.color = color, .font_size = ui::kTag.size})) {
  // The pivot is the corner of the plate that lies on the tile's corner, so the plate widens
  // inwards: on the left, where x is negative, it is 0.
  plate_.pivot = {corner.x < 0 ? 0.f : 1.f, corner.y < 0 ? 0.f : 1.f};
  ui::KeepEndsRound(plate_);
}

float WeaponTile::Tab::Show(std::string_view text, float room) const {
  label_.SetText(text);
  plate_.SetVisible(!text.empty());
  if (text.empty()) return 0;
  // Condense gets the room less the padding on both sides: of 45 it may use 39, and a text 20 wide
  // makes a plate of 26.
  plate_.size.x = ui::Condense(label_, room - 2 * kTabPadding) + 2 * kTabPadding;
  label_.position = plate_.position + plate_.size * (Vec2{0.5f, 0.5f} - plate_.pivot);
  return plate_.size.x;
}

// Members are built in the header's order, and face_ has to come first: AddFace widens size, from
// which the corners below are worked out.
WeaponTile::WeaponTile(Scene& scene, std::string name, const ui::ItemFrameSpec& spec, float width)
    : ItemFrame(scene, std::move(name), spec),
      face_(AddFace(width)),
      shadow_(ui::AddImage(face_, "Img_Shadow", {.size = picture().size, .color = kShadowTint})),
      set_code_(face_, "SetCode", size / 2 * ui::kTopLeft, ui::kSky),
      value_(face_, "Value", size / 2 * ui::kBottomRight, ui::kCream),
      check_(AddCheck(face_)),
      upgrade_(*this, "Upgrade", size / 2 * ui::kTopRight, kWhite),
      star_(ui::AddTierStar(*this, "Img_Star", {.size = spec.size * 0.24f})),
      lock_(ui::AddImage(*this, "Img_Lock", {.at = {size.x / 2 - 9, 0}, .size = {22, 22}, .sprite = ui::art::kLock})),
      chosen_(ui::AddSelectionRing(*this)),
      new_mark_(AddNewDot(*this, {})) {
  chosen_.SetName("Img_Weapon_Top");
  new_mark_.SetName("Txt_New");
  ShowEmpty(WeaponType::None);
}

Node& WeaponTile::AddFace(float width) {
  size.x = std::max(size.x, width);
  fit = Fit::Stretch;
  Node& face = ui::AddGroup(*this, "Img_Weapon", {.size = size});
  picture().SetParent(face);
  return face;
}

void WeaponTile::ShowPiece(const Weapon& piece, const TileMarks& marks) {
  SetItem(WeaponSpritePath(piece.Code), piece.Grade);
  shadow_.Hide();
  // The tier goes in first, since the star's place depends on whether it shows.
  star_.SetTier(StarTier(piece.Code));
  // The star has the bottom corner unless the value may reach it; then it stands halfway up, beside the picture.
  const bool star_beside = star_.visible() && marks.value != TileValue::Hidden;
  star_.position = star_beside ? Vec2{8 - size.x / 2, 0} : Vec2{14, 14} - size / 2;
  picture().position.x = star_beside ? kRoomForStar : 0;
  lock_.SetVisible(marks.lock && piece.Lock_YN);
  value_.Show(ValueText(Lang_Manager_Cntr(services().translations), piece, marks.value), size.x);

  const bool upgraded = marks.upgrade && piece.UpgradeCount > 0;
  // Measured before the set code, which gets what is left: on a tile 100 wide this mark may take
  // 45, and if it takes 30 the set code has 70.
  const float taken = upgrade_.Show(upgraded ? "+" + NumberText(piece.UpgradeCount) : "", size.x * kUpgradeShare);
  upgrade_.label().color = Common::GetGradeColorText(piece.UpgradeCount / kUpgradesPerColor + 1);
  set_code_.Show(marks.set_code ? ToString(piece.SetCode) : "", size.x - taken);

  // The new mark gives way to the upgrade mark.
  new_mark_.position = size / 2 - Vec2{7, upgraded ? kTabHeight + 7 : 7};
  new_mark_.SetVisible(marks.is_new && piece.New_YN);
}

void WeaponTile::ShowEmpty(WeaponType type) {
  SetEmpty();
  shadow_.SetSprite(type == WeaponType::None ? "" : WeaponSpritePath({type, 1}));
  shadow_.Show();
  star_.SetTier(0);
  for (const Tab* tab : {&value_, &set_code_, &upgrade_}) tab->Show("", 0);
  lock_.Hide();
  new_mark_.Hide();
}

void WeaponTile::ShowWorn(int unit_no, int slot_no) {
  const auto types = Common::GetUnitWeaponTypeList(UnitKeys(unit_no).Class().Get(store()));
  // Slots count from 1, the list from 0. A slot outside the list makes at() throw, 0 included, as
  // minus one becomes a huge size_t.
  const WeaponType type = types.at(static_cast<std::size_t>(slot_no - 1));
  SetVisible(type != WeaponType::None);
  const Weapon piece = Weapon::Load(store(), WeaponSlot::Worn(unit_no, slot_no));
  if (piece.empty()) {
    ShowEmpty(type);
  } else {
    ShowPiece(piece, kWornTileMarks);
  }
}

void WeaponTile::SetChosen(bool chosen) {
  chosen_.SetVisible(chosen);
  SetTwinkle(chosen_, chosen);
}

}  // namespace tormalune
