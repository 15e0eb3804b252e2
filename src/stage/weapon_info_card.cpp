#include "stage/weapon_info_card.h"

#include "core/rules.h"
#include "shell/items/set_info_screen.h"
#include "shell/items/weapon_card.h"
#include "stage/stage_manager.h"

namespace tormalune {

WeaponInfoCard::WeaponInfoCard(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  system().OnConfirm("SellWeapon_Stage", [this] { SellItemInfoItem_Step_2(); });
}

void WeaponInfoCard::Build() {
  layout_ = BuildWeaponInfoScreen(scene(), [this] { layout_->set_info->OpenSetInfo(Iteminfo_Weapon.SetCode); });
  layout_->take->on_tap = [this] { ClickItemInfoBtn(); };
  layout_->sell->on_tap = [this] { SellItemInfoItem_Step_1(); };
  system().OnBack(BackOrder::SetInfo, *layout_->set_info, [this] { layout_->set_info->Hide(); });
}

void WeaponInfoCard::OpenWeaponInfoDetail(const Weapon& weapon) {
  if (!layout_) Build();
  Iteminfo_Weapon = weapon;
  layout_->card->ShowPiece(weapon);
  layout_->set_info->Hide();
  layout_->sell->SetVisible(!IsPreview());
  layout_->take->position.x = IsPreview() ? 0 : -layout_->sell->position.x;
  layout_->screen->Show();
  ui::PopIn(*layout_->card);
}

bool WeaponInfoCard::IsPreview() const {
  const MapEventCode event = stage_.events().DoingEventCode;
  return event == MapEventCode::AttackMerchant_1 || event == MapEventCode::DefenceMerchant_1;
}

void WeaponInfoCard::ClickItemInfoBtn() {
  if (IsPreview()) return CloseItemInfoDetail();
  GetWeapon(Iteminfo_Weapon);
  Iteminfo_Weapon.ResetInfo();
}

void WeaponInfoCard::GetWeapon(const Weapon& weapon) {
  stage_.items.GetWeapon(weapon, true);
  CloseItemInfoDetail();
}

void WeaponInfoCard::SellItemInfoItem_Step_1() {
  system().OpenConfirm("SellWeapon_Stage", lang().Format("Menu_Manager_46", Iteminfo_Weapon.Price));
}

void WeaponInfoCard::SellItemInfoItem_Step_2() {
  Common::GoldChange(store(), Iteminfo_Weapon.Price);
  PlaySound("Coin");
  CloseItemInfoDetail();
}

void WeaponInfoCard::CloseItemInfoDetail() {
  if (layout_) layout_->screen->Hide();
}

}  // namespace tormalune
