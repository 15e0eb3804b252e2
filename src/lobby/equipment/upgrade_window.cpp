/*
 * Checks, pays for and announces one upgrade attempt at a time on the piece in the shared
 * selection().Weapon_Detail_Slot. The outcome is settled when the button is tapped, and is then
 * carried as a bool through a two-second animation to the step that announces it.
 * WeaponUpgrading_YN spans that animation and holds off both a second attempt and closing.
 * InvenRefresh_YN lasts until the window closes and tells it to redraw the panels behind. The
 * texts, counts and bar are renewed by OpenWeaponUpgrade, which serves for opening the window and
 * again after each attempt.
 */
#include "lobby/equipment/upgrade_window.h"

#include "core/keys.h"
#include "lobby/equipment/inventory_panel.h"
#include "lobby/equipment/smithing_rules.h"
#include "lobby/equipment/unit_info_panel.h"
#include "lobby/equipment/weapon_detail_panel.h"
#include "lobby/equipment/worn_panel.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "shell/behaviours.h"
#include "shell/items/item_texts.h"

namespace tormalune {
namespace {

// Shared by the shake and the bar, so that both end together.
constexpr float kAttemptSeconds = 2;
constexpr Vec2 kPieceAt{0, 160};

// The emitter loops and so has no end of its own; UpgradeWeapon_Step_3 has to hide it.
constexpr Emitter kSparks{.sprite = ui::art::kSpark,
                          .count = 22,
                          .loop = true,
                          .life = {0.35f, 0.7f},
                          .radius = {30, 50},
                          .speed = {140, 300},
                          .gravity = {0, -380},
                          .size = {12, 24},
                          .end_scale = 0.3f};

}  // namespace

// The window's close control and the back action both lead to CloseWeaponUpgrade, so neither can
// get round its check for a running attempt.
UpgradeWindow::UpgradeWindow(EquipmentScreen& screen)
    : EquipmentPanel(screen),
      window_(ui::AddWindow(screen.root(), "WeaponUpgrade",
                            {.at = {0, -16}, .size = {700, 560}, .key = "Equipment_UpgradeTitle", .on_close = [this] {
                               CloseWeaponUpgrade();
                             }})) {
  Image& panel = window_.panel();
  BuildPiece(panel);
  strength_ = &ui::AddText(panel, "Txt_Damage", {.at = {0, 62}, .size = {640, 40}, .style = ui::kTitle});
  chance_ = &ui::AddText(panel, "Txt_Success", {.at = {0, 26}, .style = ui::kValue, .color = ui::kGold});
  description_ = &ui::AddText(panel, "Txt_Desc", {.at = {0, -12}, .size = {650, 46}, .style = ui::kCaption});
  gold_ = AddNeed("Need_1", -164);
  // Gold looks the same for every piece, so its icon and name are set once. Those of the stone
  // follow the piece's grade and are set in OpenWeaponUpgrade.
  gold_.icon->SetSprite(ui::art::kCoin);
  gold_.name->SetText(lang().getText("Equipment_Gold"));
  stone_ = AddNeed("Need_2", 164);
  bar_ = &ui::AddBar(panel, "Slider_Upgrade", {.at = {0, -156}, .size = {646, 26}, .color = ui::BarColor::Gold});
  ui::AddButton(panel, "Btn_Attempt",
                {.at = {0, -220},
                 .size = {320, 66},
                 .style = ui::ButtonStyle::Primary,
                 .key = "Equipment_Upgrade",
                 .font_size = 28,
                 .on_tap = [this] { UpgradeWeapon_Step_1(); }});
  system().OnBack(BackOrder::WeaponUpgrade, window_, [this] { CloseWeaponUpgrade(); });
}

void UpgradeWindow::BuildPiece(Node& panel) {
  ui::AddGlow(panel, "Glow", kPieceAt, {420, 220}, ui::kTorch.WithAlpha(0.5f));
  ui::AddImage(panel, "Rays",
               {.at = kPieceAt, .size = {220, 220}, .sprite = ui::art::kRays, .color = ui::kGold.WithAlpha(0.5f)})
      .Attach<Rotation_Cntr>(20.f);
  tile_ = &panel.Add<WeaponTile>("Img_Item", ui::ItemFrameSpec{.at = kPieceAt, .size = 124});
  sparks_ = &panel.Add<Particles>("Sparks", kSparks);
  sparks_->position = kPieceAt;
  sparks_->color = ui::kGold;
  sparks_->Hide();
}

UpgradeWindow::Need UpgradeWindow::AddNeed(std::string name, float x) {
  Image& well = ui::AddPanel(window_.panel(), std::move(name),
                             {.at = {x, -84}, .size = {318, 88}, .style = ui::PanelStyle::Inset});
  // The order must match the fields of Need. Name and count are both Text pointers, so swapping
  // them would still compile.
  return {&ui::AddImage(well, "Img", {.at = {-120, 0}, .size = {58, 58}}),
          &ui::AddText(well, "Txt_Name", {.at = {-84, 16}, .size = {236, 46}, .align = Align::Left}),
          &ui::AddText(well, "Txt_Count",
                       {.at = {-84, -22}, .size = {236, 30}, .style = ui::kValue, .align = Align::Left})};
}

void UpgradeWindow::ShowNeed(const Need& need, int held, int needed) {
  need.count->SetText(Format("{0} / {1}", held, needed));
  // Exactly enough is no shortage: 1 held of 1 needed stays cream, 0 of 1 turns to kBad.
  need.count->color = held < needed ? ui::kBad : ui::kCream;
}

// Reads the piece from the store each time, so a call after an attempt shows what was really
// saved.
void UpgradeWindow::OpenWeaponUpgrade() {
  const Weapon piece = Weapon::Load(store(), selection().Weapon_Detail_Slot);
  const bool at_maximum = IsFullyUpgraded(piece);
  tile_->ShowPiece(piece, {.upgrade = true});
  description_->SetText(lang().getText(at_maximum ? "Menu_Manager_139" : "Menu_Manager_141"));
  chance_->SetText(at_maximum ? "" : Format("({0} : {1}%)", lang().getText("Menu_Manager_142"), UpgradeChance(piece)));
  const std::string label =
      lang().getText(Common::IsAttackWeapon(piece.Type) ? "Menu_Manager_149" : "Menu_Manager_150");
  // At the maximum the pattern has no third placeholder, so the raised value is left out.
  // Otherwise a strength of 10.5 with a gain of 1.2 shows 10.5 and 11.7.
  strength_->SetText(FormatList(at_maximum ? "{0} : {1:0.#}" : "{0} : {1:0.#} ▶ {2:0.#}",
                                {label, piece.Strength(), piece.Strength() + UpgradeGain(piece)}, lang().Numbers()));

  ShowNeed(gold_, keys::Gold().Get(store()), UpgradeCost(piece));
  // The stone is counted by the piece's own grade, and the row asks for one.
  ShowNeed(stone_, keys::UpgradeRockCount(piece.Grade).Get(store()), 1);
  stone_.icon->SetSprite(NumberedKey("Sprite/UI/Icon/Item/UpgradeRock_", piece.Grade));
  stone_.name->SetText(lang().Format("Menu_Manager_143", ColoredGradeName(lang(), piece.Grade)));
  // After an attempt the bar still stands full, so it has to be emptied here.
  bar_->SetValue(0);
  window_.Show();
}

void UpgradeWindow::UpgradeWeapon_Step_1() {
  // While the bar fills the attempt is paid for already, so a shortage found now is no reason to complain.
  if (WeaponUpgrading_YN) return;
  const Weapon piece = Weapon::Load(store(), selection().Weapon_Detail_Slot);
  // Each refusal returns before the flag is set, which leaves the window free to be closed or
  // tried again.
  switch (CheckUpgrade(store(), piece)) {
    case UpgradeRefusal::NoGold: return system().ShowMessage("Menu_Manager_144");
    case UpgradeRefusal::NoStone: return system().ShowMessage("Menu_Manager_140");
    case UpgradeRefusal::AtMaximum: return system().ShowMessage("Menu_Manager_139");
    case UpgradeRefusal::None: break;
  }
  // Just UpgradeWeapon_Step_3 lowers this flag, so the path from here must reach it or the window
  // can no longer be closed. AttemptUpgrade is an argument and therefore finishes before the
  // animation starts.
  WeaponUpgrading_YN = true;
  UpgradeWeapon_Step_2(AttemptUpgrade(store(), random(), piece));
}

void UpgradeWindow::UpgradeWeapon_Step_2(bool success) {
  sound().CallClipByName("Weaponupgrade");
  sparks_->Show();
  tween::Shake(*tile_, {3, 3}, kAttemptSeconds, 14);
  // The outcome is captured by value because this call has long returned when the tween completes.
  tween::Progress(*this, kAttemptSeconds, [this](float share) { bar_->SetValue(share); }).OnComplete([this, success] {
    UpgradeWeapon_Step_3(success);
  });
}

void UpgradeWindow::UpgradeWeapon_Step_3(bool success) {
  WeaponUpgrading_YN = false;
  // Set after a failure as well as a success.
  InvenRefresh_YN = true;
  sparks_->Hide();
  if (success) ui::PopIn(*tile_);
  system().ShowMessage(success ? "Menu_Manager_145" : "Menu_Manager_146");
  sound().CallClipByName(success ? "Enhance_Success" : "Enhance_Failed");
  // Shows the new strength, chance and remaining gold and stones.
  OpenWeaponUpgrade();
  menu().GoldAndDiamondUpdate();
}

void UpgradeWindow::CloseWeaponUpgrade() {
  if (WeaponUpgrading_YN) return;
  window_.Hide();
  if (!InvenRefresh_YN) return;
  // Lowered before the branch below, which returns early for an inventory piece.
  InvenRefresh_YN = false;
  // A piece in the inventory needs the inventory redrawn. A worn one needs its tiles, its card and
  // the unit's figures redrawn instead.
  if (selection().Weapon_Detail_Slot.place() == WeaponSlot::Place::Inven) return screen().inventory().OpenWeaponInven();
  screen().worn().OpenUnitWeaponSlot();
  screen().detail().OpenWeaponInfoDetail(selection().Weapon_Detail_Slot);
  screen().unit_info().OpenUnitInfo(StatChanges::Hidden);
}

}  // namespace tormalune
