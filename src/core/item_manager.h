#pragma once

#include <functional>
#include <string_view>

#include "core/weapon.h"

namespace tormalune {

/// Which items a draw may give. `Any` gives a hand weapon one time in five.
enum class WeaponDraw { Any, Attack, Defence };

/// Makes items and puts them away.
class Item_Manager_Cntr {
 public:
  /// Plays an effect clip by name.
  using ClipPlayer = std::function<void(std::string_view)>;

  Item_Manager_Cntr(Store& store, Random& random, ClipPlayer play_clip = {})
      : store_(store), random_(random), play_clip_(std::move(play_clip)) {}

  /// A new, unsaved item for the run's floor. Grade 0 rolls the grade.
  Weapon GetRandomWeaponByGrade(WeaponDraw AttackOrDefence, int WeaponGrade);

  /// A new, unsaved item. Its value, floor limit, price and set follow from the code and the grade alone; its options
  /// are the next of the pre-rolled pools.
  Weapon WeaponOptionSettingByData(WeaponCode code, int WeaponGrade);

  /// Saves the item, unlocked, in the first free slot of its inventory, or in the overflow when that is full.
  /// Returns the slot.
  WeaponSlot GetWeapon(Weapon weapon, bool Sound_YN);

  /// Rolls the pools of options and of tribes anew and rewinds their cursors.
  void MakeRandomOptionData();

 private:
  Store& store_;
  Random& random_;
  ClipPlayer play_clip_;
};

}  // namespace tormalune
