#pragma once

#include <array>
#include <string>

#include "content/weapon_types.h"
#include "core/weapon_slot.h"

namespace tormalune {

class Random;

inline constexpr int kRuneSlotCount = 5;
/// An item's own five options, then the five that its rune slots carry.
inline constexpr int kOptionCount = 10;

/// A weapon or armour piece. Entry k - 1 of an array is stored under the number k.
struct Weapon {
  WeaponSlot Slot;

  /// Empty when the slot holds nothing.
  WeaponCode Code;
  ArmorSetCode SetCode;
  WeaponType Type = WeaponType::None;
  int Grade = 0;
  int LV = 0;
  int LV_Limit = 0;
  /// The floor that a wearer must have reached.
  int Floor_Limit = 0;
  /// In gold.
  int Price = 0;

  float Value = 0;
  float UpgradeValue = 0;
  int UpgradeCount = 0;
  int UpgradeCanCount = 0;
  /// The place of the next roll in `UpgradeData`, from 0.
  int UpgradeNo = 0;
  /// The coming upgrade rolls, joined by ",". They are rolled ahead so that reloading cannot change them.
  std::string UpgradeData;

  std::array<Stat, kOptionCount> Option{};
  std::array<float, kOptionCount> OptionValue{};
  /// A further option, for a wearer of this tribe only.
  UnitTribe Race = UnitTribe::None;
  Stat Race_Option = Stat::None;
  float Race_Value = 0;
  /// The rune type that each slot takes; 0 where there is no slot.
  std::array<int, kRuneSlotCount> Rune_Code{};
  /// 0 while the slot is empty.
  std::array<int, kRuneSlotCount> Rune_Grade{};

  bool Lock_YN = false;
  bool New_YN = false;

  /// The record of a slot, loaded.
  static Weapon Load(const Store& store, const WeaponSlot& slot);

  /// Reads `Slot`. A free slot gives an empty record, whatever keys it has left.
  void LoadInfo(const Store& store);
  /// Writes every field under `Slot`; an empty record frees the slot.
  void SaveWeapon(Store& store) const;
  /// Frees `Slot`.
  void DeleteWeapon(Store& store) const;
  /// Clears everything but `Slot`.
  void ResetInfo();
  /// Rolls a new `UpgradeData`, without saving it.
  void SetUpgradeData(Random& random);

  bool empty() const { return Code.empty(); }
  /// The damage or defence that the item gives.
  float Strength() const { return Value + UpgradeValue; }
  /// What the option of rune slot 1..5 gives with the rune that is in it; 0 while the slot is empty.
  float RuneOptionValue(int rune_slot) const;

  bool operator==(const Weapon&) const = default;
};

/// A rune on offer. Owned runes are only counted: see keys::RuneCount.
struct Rune {
  std::string RuneCode;
  int RuneNo = 0;
  int Grade = 0;
};

}  // namespace tormalune
