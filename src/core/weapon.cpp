#include "core/weapon.h"

#include <algorithm>
#include <cmath>

#include "core/data_manager.h"
#include "platform/random.h"

namespace tormalune {
namespace {

constexpr int kMaxUpgradeRoll = 100;
constexpr float kBonusPerRuneGrade = 0.2f;

/// Calls `visit(key, field)` for every stored field.
template <typename Record, typename Visit>
void ForEachStoredField(Record& weapon, Visit visit) {
  const WeaponSlot& slot = weapon.Slot;
  visit(slot.Code(), weapon.Code);
  visit(slot.SetCode(), weapon.SetCode);
  visit(slot.Type(), weapon.Type);
  visit(slot.Grade(), weapon.Grade);
  visit(slot.LV(), weapon.LV);
  visit(slot.LV_Limit(), weapon.LV_Limit);
  visit(slot.Floor_Limit(), weapon.Floor_Limit);
  visit(slot.Price(), weapon.Price);
  visit(slot.Value(), weapon.Value);
  visit(slot.UpgradeValue(), weapon.UpgradeValue);
  visit(slot.UpgradeCount(), weapon.UpgradeCount);
  visit(slot.UpgradeCanCount(), weapon.UpgradeCanCount);
  visit(slot.UpgradeNo(), weapon.UpgradeNo);
  visit(slot.UpgradeData(), weapon.UpgradeData);
  visit(slot.Race(), weapon.Race);
  visit(slot.Race_Option(), weapon.Race_Option);
  visit(slot.Race_Value(), weapon.Race_Value);
  visit(slot.Lock_YN(), weapon.Lock_YN);
  visit(slot.New_YN(), weapon.New_YN);
  for (int k = 1; k <= kOptionCount; ++k) {
    visit(slot.Option(k), weapon.Option[k - 1]);
    visit(slot.OptionValue(k), weapon.OptionValue[k - 1]);
  }
  for (int k = 1; k <= kRuneSlotCount; ++k) {
    visit(slot.Rune_Code(k), weapon.Rune_Code[k - 1]);
    visit(slot.Rune_Grade(k), weapon.Rune_Grade[k - 1]);
  }
}

/// Far beyond what an item of the last floor has, where a value is about 1e8.
constexpr float kMostItemAmount = 1e10f;

/// A value or an option as a damaged store may hold it. No item is made with one below 0.
float Amount(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, kMostItemAmount) : 0; }

/// Brings what a damaged store may hold back into the range that the game can hold, each to its nearest value.
void KeepSound(Weapon& weapon) {
  using Limits = Data_Manager_Cntr;
  // The code names the kind; an inventory is chosen by the type.
  weapon.Type = weapon.Code.type;
  if (weapon.SetCode.empty()) weapon.SetCode = Common::GetSetCode(weapon.Code);
  weapon.Grade = std::clamp(weapon.Grade, 1, kMaxItemGrade);
  weapon.LV = std::max(weapon.LV, 0);
  weapon.LV_Limit = std::max(weapon.LV_Limit, 0);
  weapon.Floor_Limit = std::clamp(weapon.Floor_Limit, 0, Limits::Max_Dungeon_Floor);
  weapon.Price = std::max(weapon.Price, 0);
  weapon.Value = Amount(weapon.Value);
  weapon.UpgradeValue = Amount(weapon.UpgradeValue);
  weapon.UpgradeCount = std::clamp(weapon.UpgradeCount, 0, Limits::WeaponMaxUpgrade);
  weapon.UpgradeCanCount = std::clamp(weapon.UpgradeCanCount, 0, Limits::WeaponMaxUpgrade);
  weapon.UpgradeNo = std::clamp(weapon.UpgradeNo, 0, Limits::WeaponUpgradeDataCount);
  for (float& value : weapon.OptionValue) value = Amount(value);
  weapon.Race_Value = Amount(weapon.Race_Value);
  for (int& rune : weapon.Rune_Code) rune = std::clamp(rune, 0, Limits::RunTypeCount);
  for (int& grade : weapon.Rune_Grade) grade = std::clamp(grade, 0, kMaxItemGrade);
}

}  // namespace

Weapon Weapon::Load(const Store& store, const WeaponSlot& slot) {
  Weapon weapon{.Slot = slot};
  weapon.LoadInfo(store);
  return weapon;
}

void Weapon::LoadInfo(const Store& store) {
  if (Slot.IsFree(store)) return ResetInfo();
  ForEachStoredField(*this, [&store](const auto& key, auto& field) { field = key.Get(store); });
  KeepSound(*this);
}

void Weapon::SaveWeapon(Store& store) const {
  ForEachStoredField(*this, [&store](const auto& key, const auto& field) { key.Set(store, field); });
}

void Weapon::DeleteWeapon(Store& store) const {
  Slot.Code().Delete(store);
  Slot.SetCode().Delete(store);
  Slot.New_YN().Delete(store);
}

void Weapon::ResetInfo() { *this = {.Slot = Slot}; }

void Weapon::SetUpgradeData(Random& random) {
  UpgradeData.clear();
  for (int i = 0; i < Data_Manager_Cntr::WeaponUpgradeDataCount; ++i) {
    if (i > 0) UpgradeData += ',';
    UpgradeData += std::to_string(random.Range(0, kMaxUpgradeRoll + 1));
  }
}

float Weapon::RuneOptionValue(int rune_slot) const {
  const int rune_grade = Rune_Grade[rune_slot - 1];
  if (rune_grade <= 0) return 0;
  return OptionValue[kRuneSlotCount + rune_slot - 1] * (1 + kBonusPerRuneGrade * static_cast<float>(rune_grade));
}

}  // namespace tormalune
