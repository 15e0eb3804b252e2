/*
 * Builds weapons and armour pieces and puts them into the store. A new item gets its type and
 * grade first. Its fixed values follow from those, while its options and tribe come from two pools
 * in the store, each with a cursor to its next entry. Each item moves both cursors on, and both
 * pools are rolled anew before an item when either runs low. Building an item changes the pools
 * and cursors but does not keep the item: that takes a call of `GetWeapon`.
 */
#include "core/item_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/armor_sets.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/weapon_balance.h"
#include "platform/random.h"

namespace tormalune {
namespace {

using Limits = Data_Manager_Cntr;

/// `WeaponDraw::Any` gives a hand weapon once in this many draws.
constexpr int kAttackWeaponOdds = 5;

/// The pools are renewed when a cursor passes this entry, so that no item runs off their end.
constexpr int kLastStartingEntry = Limits::RandomOptionDataCount - 20;

/// Entries that the option draw has besides one of each stat. Options are the only health that grows with depth.
constexpr std::array kFavouredOptions = {Stat::Max_HP, Stat::Max_HP,  Stat::Max_HP,   Stat::Damage,
                                         Stat::Damage, Stat::Defence, Stat::ST_Regen, Stat::Critical_Percent};

// Draws one entry from the list of all stats followed by the favoured ones, so a favoured stat
// comes up more often: `Max_HP` has four entries, `Damage` three, and a stat that is not favoured
// one.
Stat RollOption(Random& random) {
  constexpr auto kStats = AllOf<Stat>();
  const auto entry =
      static_cast<std::size_t>(random.Range(0, static_cast<int>(kStats.size() + kFavouredOptions.size())));
  return entry < kStats.size() ? kStats[entry] : kFavouredOptions[entry - kStats.size()];
}

float RollOptionValue(Random& random, WeaponCode code, Stat option) {
  const float value = TypicalOptionValue(code, option) * random.Range(1 - kOptionSpread, 1 + kOptionSpread);
  // These stats are whole counts. A rolled 0.4 would round to 0 and leave an option that does
  // nothing, so it becomes 1.
  const bool counted = option == Stat::Walk_Count || option == Stat::Start_Behavior || option == Stat::Max_Behavior;
  return counted ? std::max(1.0f, std::round(value)) : RoundToTenth(value);
}

WeaponType RollType(Random& random, WeaponDraw draw) {
  const bool attack =
      draw == WeaponDraw::Any ? random.Range(1, kAttackWeaponOdds + 1) == 1 : draw == WeaponDraw::Attack;
  if (attack) return random.Pick(kAttackWeaponTypes);
  const ArmorPiece piece = random.Pick(AllOf<ArmorPiece>());
  const ArmorMaterial material = random.Pick(AllOf<ArmorMaterial>());
  return ArmorTypeOf(piece, material);
}

/// Whether a pool can serve another item: false too when it is missing or was loaded empty.
template <typename Entry>
bool CanServe(const Store& store, const IntKey& cursor, StoreKey<Entry> (*entry)(int)) {
  // One item takes a single tribe but several options, so the cursor needs room to spare: an item
  // may still start at entry 80, but at 81 the pools are renewed first.
  const int next = cursor.Get(store);
  return next <= kLastStartingEntry && entry(next).Get(store) != Entry::None;
}

template <typename Entry>
Entry TakeNext(Store& store, const IntKey& cursor, StoreKey<Entry> (*entry)(int)) {
  // `Add` gives the cursor after the move, hence the minus one: from a cursor at 7, it stores 8
  // and reads entry 7.
  return entry(cursor.Add(store, 1) - 1).Get(store);
}

}  // namespace

Weapon Item_Manager_Cntr::GetRandomWeaponByGrade(WeaponDraw AttackOrDefence, int WeaponGrade) {
  const WeaponType type = RollType(random_, AttackOrDefence);
  const int grade = WeaponGrade == 0 ? RollGrade(random_) : WeaponGrade;
  return WeaponOptionSettingByData({type, WeaponNoOfFloor(type, keys::Dungeon_Floor().Get(store_))}, grade);
}

Weapon Item_Manager_Cntr::WeaponOptionSettingByData(WeaponCode code, int WeaponGrade) {
  // A damaged box or saved piece may ask for any grade.
  WeaponGrade = std::clamp(WeaponGrade, 1, kMaxItemGrade);
  // Both checks come before the first draw, because a renewal replaces the entries and rewinds the
  // cursors of both pools, even when only one has run low.
  if (!CanServe(store_, keys::RandomOption_No(), keys::RandomOption) ||
      !CanServe(store_, keys::RandomOptionTribe_No(), keys::RandomOptionTribe)) {
    MakeRandomOptionData();
  }
  // The pool holds only the stat. Its value is rolled here, since the typical value depends on the
  // item's code.
  const auto roll_option = [&](Stat& option, float& value) {
    option = TakeNext(store_, keys::RandomOption_No(), keys::RandomOption);
    value = RollOptionValue(random_, code, option);
  };

  Weapon weapon{.Code = code,
                .SetCode = Common::GetSetCode(code),
                .Type = code.type,
                .Grade = WeaponGrade,
                .Floor_Limit = WeaponFloorLimit(code),
                .Price = WeaponPriceOf(code, WeaponGrade),
                .Value = WeaponValueOf(code, WeaponGrade),
                .New_YN = true};
  weapon.Race = TakeNext(store_, keys::RandomOptionTribe_No(), keys::RandomOptionTribe);
  roll_option(weapon.Race_Option, weapon.Race_Value);
  // A grade 3 item fills the first three places of the item's own options and the first three of
  // its runes, so with the race option it takes seven pool entries. The smaller bound keeps a
  // grade above the slot count inside the arrays.
  for (int i = 0; i < std::min(WeaponGrade, kRuneSlotCount); ++i) {
    roll_option(weapon.Option[i], weapon.OptionValue[i]);
    roll_option(weapon.Option[kRuneSlotCount + i], weapon.OptionValue[kRuneSlotCount + i]);
    weapon.Rune_Code[i] = random_.Range(1, Limits::RunTypeCount + 1);
  }
  weapon.UpgradeCanCount = random_.Range(1, Limits::WeaponMaxUpgrade + 1);
  weapon.SetUpgradeData(random_);
  return weapon;
}

WeaponSlot Item_Manager_Cntr::GetWeapon(Weapon weapon, bool Sound_YN) {
  // Ends at 25, one past the last slot, when the inventory for this type is full.
  int slot_no = 1;
  while (slot_no <= Limits::Max_InvenSize && !WeaponSlot::Inven(weapon.Type, slot_no).IsFree(store_)) ++slot_no;
  if (slot_no <= Limits::Max_InvenSize) {
    weapon.Slot = WeaponSlot::Inven(weapon.Type, slot_no);
  } else {
    // A count that a damaged store has lowered must not put the piece over one that is kept there.
    int overflow_no = std::clamp(keys::TempWeaponCount().Get(store_), 0, std::numeric_limits<int>::max() - 1);
    // With a stored count of 3 the search begins at overflow slot 4 and passes over taken ones;
    // the slot it ends on becomes the new count. The clamp above leaves room for the first
    // increment.
    do {
      weapon.Slot = WeaponSlot::TempInven(++overflow_no);
    } while (!weapon.Slot.IsFree(store_) && overflow_no < std::numeric_limits<int>::max());
    keys::TempWeaponCount().Set(store_, overflow_no);
  }
  weapon.Lock_YN = false;
  weapon.SaveWeapon(store_);
  // The player is optional, and calling an empty `std::function` would throw.
  if (Sound_YN && play_clip_) play_clip_("EquipSkin");
  return weapon.Slot;
}

void Item_Manager_Cntr::MakeRandomOptionData() {
  for (int entry = 1; entry <= Limits::RandomOptionDataCount; ++entry) {
    keys::RandomOptionTribe(entry).Set(store_, random_.Pick(kTribes));
    keys::RandomOption(entry).Set(store_, RollOption(random_));
  }
  keys::RandomOptionTribe_No().Set(store_, 1);
  keys::RandomOption_No().Set(store_, 1);
}

}  // namespace tormalune
