/*
 * Builds weapons from a short sketch and saves them into slots of a test's store, so that a test
 * spells out just the fields it depends on.
 */
#pragma once

#include <string_view>

#include "core/weapon.h"

namespace tormalune {

/// What a test cares about in a piece.
struct PieceSketch {
  std::string_view code = "Sword_1";
  float value = 10;
  float upgrade_value = 0;
  int upgrades = 0;
  int grade = 1;
  int floor_limit = 1;
  int price = 10;
  bool locked = false;
  bool is_new = false;
};

inline Weapon MakePiece(const PieceSketch& sketch) {
  Weapon piece;
  piece.Code = WeaponCode::Parse(sketch.code);
  piece.Type = piece.Code.type;
  // Type and set code both follow from the parsed code, so a sketch cannot make them disagree with
  // it.
  piece.SetCode = Common::GetSetCode(piece.Code);
  piece.Value = sketch.value;
  piece.UpgradeValue = sketch.upgrade_value;
  piece.UpgradeCount = sketch.upgrades;
  piece.Grade = sketch.grade;
  piece.Floor_Limit = sketch.floor_limit;
  piece.Price = sketch.price;
  piece.Lock_YN = sketch.locked;
  piece.New_YN = sketch.is_new;
  return piece;
}

inline Weapon PutPiece(Store& store, const WeaponSlot& slot, const PieceSketch& sketch) {
  Weapon piece = MakePiece(sketch);
  piece.Slot = slot;
  piece.SaveWeapon(store);
  return piece;
}

inline WeaponSlot SwordSlot(int slot_no) { return WeaponSlot::Inven(WeaponType::Sword, slot_no); }

inline void FillSwordInventory(Store& store) {
  for (int slot_no = 1; slot_no <= 24; ++slot_no) PutPiece(store, SwordSlot(slot_no), {});
}

// Gives "" for an empty slot, which lets a test show that a piece has left.
inline std::string CodeAt(const Store& store, const WeaponSlot& slot) { return ToString(slot.Code().Get(store)); }

}  // namespace tormalune
