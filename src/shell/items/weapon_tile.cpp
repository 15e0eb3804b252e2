#include "shell/items/weapon_tile.h"

#include "content/colors.h"
#include "core/unit_keys.h"
#include "core/weapon.h"
#include "platform/format.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr int kUpgradesPerColor = 4;
constexpr Color kShadowTint = Color::Hex(0xA898E0, 0.5f);
constexpr Vec2 kMarkInset{4, 13};

/// A small text in the corner that `side` points to.
Text& AddMark(Node& tile, std::string name, Vec2 side, std::optional<Color> color = {}) {
  return ui::AddText(tile, std::move(name),
                     {.at = (tile.size / 2 - kMarkInset) * side,
                      .style = ui::kTag,
                      .align = side.x < 0 ? Align::Left : Align::Right,
                      .color = color});
}

Image& AddCheck(Node& tile) {
  Image& veil = ui::AddImage(tile, "Img_Check",
                             {.size = tile.size, .sprite = ui::art::kRound, .color = ui::kEdge.WithAlpha(0.6f)});
  ui::AddImage(veil, "Img", {.size = tile.size * 0.6f, .sprite = ui::art::kCheck});
  veil.Hide();
  return veil;
}

std::string ValueText(const Weapon& piece, TileValue form) {
  switch (form) {
    case TileValue::OneDecimal: return DecimalText(piece.Strength(), 1);
    case TileValue::RoundedUp: return NumberText(CeilToInt(piece.Strength()));
    case TileValue::Hidden: break;
  }
  return {};
}

}  // namespace

int StarTier(WeaponCode code) {
  return (code.no - 1) / (Common::IsAttackWeapon(code.type) ? kAttackPictureCount : kArmorPictureCount);
}

Node& AddNewDot(Node& parent, Vec2 at) {
  Image& dot =
      ui::AddImage(parent, "Img_New", {.at = at, .size = {22, 22}, .sprite = ui::art::kDisc, .color = ui::kEdge});
  ui::AddImage(dot, "Img", {.size = {16, 16}, .sprite = ui::art::kDisc, .color = Color::Hex(0xFF5D6C)});
  return dot;
}

void AddTileSocket(Node& parent, Vec2 at, float tile_size) {
  const float side = tile_size - 4;
  ui::AddPanel(parent, "Socket", {.at = at, .size = {side, side}, .style = ui::PanelStyle::Inset}).opacity = 0.55f;
}

WeaponTile::WeaponTile(Scene& scene, std::string name, const ui::ItemFrameSpec& spec)
    : ItemFrame(scene, std::move(name), spec),
      shadow_(ui::AddImage(*this, "Img_Shadow", {.size = size * 0.8f, .color = kShadowTint})),
      set_code_(AddMark(*this, "Txt_SetCode", ui::kTopLeft, ui::kSky)),
      value_(AddMark(*this, "Txt_Value", ui::kBottomRight)),
      upgrade_(AddMark(*this, "Txt_Upgrade", ui::kTopRight)),
      star_(ui::AddTierStar(*this, "Img_Star", {.at = {10 - size.x / 2, 0}, .size = 20})),
      lock_(ui::AddImage(*this, "Img_Lock", {.at = {size.x / 2 - 11, 0}, .size = {22, 22}, .sprite = ui::art::kLock})),
      new_mark_(AddNewDot(*this, size / 2 - Vec2{7, 7})),
      check_(AddCheck(*this)),
      chosen_(ui::AddSelectionRing(*this)) {
  picture().SetName("Img_Weapon");
  chosen_.SetName("Img_Weapon_Top");
  new_mark_.SetName("Txt_New");
  ShowEmpty(WeaponType::None);
}

void WeaponTile::ShowPiece(const Weapon& piece, const TileMarks& marks) {
  SetItem(WeaponSpritePath(piece.Code), piece.Grade);
  shadow_.Hide();
  star_.SetTier(StarTier(piece.Code));
  value_.SetText(ValueText(piece, marks.value));
  set_code_.SetText(marks.set_code ? ToString(piece.SetCode) : "");
  lock_.SetVisible(marks.lock && piece.Lock_YN);

  const bool upgraded = marks.upgrade && piece.UpgradeCount > 0;
  upgrade_.SetText(upgraded ? "+" + NumberText(piece.UpgradeCount) : "");
  upgrade_.color = Common::GetGradeColorText(piece.UpgradeCount / kUpgradesPerColor + 1);

  // The new mark gives way to the upgrade mark.
  new_mark_.position = size / 2 - Vec2{7, upgraded ? size.y / 2 : 7};
  new_mark_.SetVisible(marks.is_new && piece.New_YN);
}

void WeaponTile::ShowEmpty(WeaponType type) {
  SetEmpty();
  shadow_.SetSprite(type == WeaponType::None ? "" : WeaponSpritePath({type, 1}));
  shadow_.Show();
  star_.SetTier(0);
  for (Text* mark : {&value_, &set_code_, &upgrade_}) mark->SetText("");
  lock_.Hide();
  new_mark_.Hide();
}

void WeaponTile::ShowWorn(int unit_no, int slot_no) {
  const auto types = Common::GetUnitWeaponTypeList(UnitKeys(unit_no).Class().Get(store()));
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
