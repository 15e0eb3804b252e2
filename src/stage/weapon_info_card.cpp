#include "stage/weapon_info_card.h"

#include "content/colors.h"
#include "core/keys.h"
#include "core/rules.h"
#include "shell/items/set_info_screen.h"
#include "shell/items/weapon_card.h"
#include "shell/items/weapon_tile.h"
#include "stage/save_strings.h"
#include "stage/stage_manager.h"

namespace tormalune {

WeaponInfoCard::WeaponInfoCard(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  system().OnConfirm("SellWeapon_Stage", [this] { SellItemInfoItem_Step_2(); });
}

void WeaponInfoCard::Build() {
  layout_ = BuildWeaponInfoScreen(scene(), [this] { OpenSetInfo(); });
  layout_->take->on_tap = [this] { ClickItemInfoBtn(); };
  layout_->sell->on_tap = [this] { SellItemInfoItem_Step_1(); };
  system().OnBack(BackOrder::SetInfo, *layout_->set_info, [this] { CloseSetInfo(); });
}

void WeaponInfoCard::OpenWeaponInfoDetail(const Weapon& weapon) {
  const MapEventCode event = stage_.events().DoingEventCode;
  if (event == MapEventCode::AttackMerchant_1 || event == MapEventCode::DefenceMerchant_1) return Open(weapon, true);
  OpenFoundWeapon(weapon);
}

void WeaponInfoCard::OpenFoundWeapon(const Weapon& weapon) {
  // A find is the party's from the moment it is shown, so that neither leaving the game nor a second chest met under
  // the card can lose it; selling takes it out again. Where it is stored brings the card back after a restart.
  const Weapon stored = Weapon::Load(store(), stage_.items.GetWeapon(weapon, false));
  keys::StageData_FoundWeapon().Set(store(), FoundWeaponText(stored));
  Open(stored, false);
}

void WeaponInfoCard::OpenLeftWeapon() {
  const std::optional<SavedFoundWeapon> left = ParseFoundWeapon(keys::StageData_FoundWeapon().Get(store()));
  // A slot that holds something else now was emptied or filled again outside the run: the find is not there to show.
  if (!left || left->Slot.Code().Get(store()) != left->Code) return ForgetFoundWeapon();
  Open(Weapon::Load(store(), left->Slot), false);
}

void WeaponInfoCard::Open(const Weapon& weapon, bool preview) {
  if (!layout_) Build();
  Iteminfo_Weapon = weapon;
  preview_ = preview;
  layout_->card->ShowPiece(weapon);
  CloseSetInfo();
  layout_->found->SetVisible(!preview);
  layout_->found_piece->ShowPiece(weapon, {});
  layout_->found_light->color = Common::GetWeaponGradeColorBorder(weapon.Grade).WithAlpha(0.6f);
  layout_->card->position.x = preview ? 0 : kFoundCardX;
  layout_->sell->SetVisible(!preview);
  layout_->take->position.x = preview ? 0 : -layout_->sell->position.x;
  layout_->screen->Show();
  ui::PopIn(*layout_->found);
  ui::PopIn(*layout_->card);
}

void WeaponInfoCard::ClickItemInfoBtn() {
  if (preview_) return CloseItemInfoDetail();
  GetItemInfoWeapon();
}

void WeaponInfoCard::GetItemInfoWeapon() {
  PlaySound("EquipSkin");
  Iteminfo_Weapon.ResetInfo();
  ForgetFoundWeapon();
  CloseItemInfoDetail();
}

void WeaponInfoCard::GetWeapon(const Weapon& weapon) {
  stage_.items.GetWeapon(weapon, true);
  CloseItemInfoDetail();
}

void WeaponInfoCard::SellItemInfoItem_Step_1() {
  system().OpenConfirm("SellWeapon_Stage", lang().Format("Menu_Manager_46", Iteminfo_Weapon.Price));
}

void WeaponInfoCard::SellItemInfoItem_Step_2() {
  if (preview_ || Iteminfo_Weapon.empty()) return CloseItemInfoDetail();
  Iteminfo_Weapon.DeleteWeapon(store());
  Common::GoldChange(store(), Iteminfo_Weapon.Price);
  ForgetFoundWeapon();
  PlaySound("Coin");
  CloseItemInfoDetail();
}

void WeaponInfoCard::ForgetFoundWeapon() { keys::StageData_FoundWeapon().Set(store(), ""); }

void WeaponInfoCard::CloseItemInfoDetail() {
  if (layout_) layout_->screen->Hide();
}

void WeaponInfoCard::OpenSetInfo() { layout_->set_info->OpenSetInfo(Iteminfo_Weapon.SetCode); }

void WeaponInfoCard::CloseSetInfo() { layout_->set_info->Hide(); }

}  // namespace tormalune
