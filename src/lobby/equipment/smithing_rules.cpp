/*
 * Holds the rules for upgrading a piece, filling its sockets and renewing its options. Upgrade
 * results come from a list of rolls stored with the piece, and UpgradeNo says which one is next.
 * CheckUpgrade is to be asked before AttemptUpgrade, which pays and saves without asking again.
 */
#include "lobby/equipment/smithing_rules.h"

#include <algorithm>
#include <optional>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "platform/format.h"

namespace tormalune {
namespace {

constexpr float kCostGrowthPerUpgrade = 0.1f;
constexpr int kChanceLostPerUpgrade = 5;

/// Nothing when the stored list is damaged or does not reach that far.
std::optional<int> NextRoll(const Weapon& piece) {
  // With the list "40,75,12", UpgradeNo 1 drops "40," and reads 75, while UpgradeNo 3 runs out of
  // commas and yields nothing.
  if (piece.UpgradeNo < 0) return std::nullopt;
  std::string_view rolls = piece.UpgradeData;
  for (int skipped = 0; skipped < piece.UpgradeNo; ++skipped) {
    const std::size_t comma = rolls.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    rolls.remove_prefix(comma + 1);
  }
  return ParseInt(rolls.substr(0, rolls.find(',')));
}

void RenewRolls(Weapon& piece, Random& random) {
  piece.UpgradeNo = 0;
  piece.SetUpgradeData(random);
}

}  // namespace

int UpgradeCost(const Weapon& piece) {
  const auto price = static_cast<float>(piece.Price);
  // A price of 1000 with 3 upgrades costs 1300, and twice that, 2600, for a hand weapon.
  const float cost = static_cast<float>(piece.UpgradeCount) * kCostGrowthPerUpgrade * price + price;
  return RoundToNearest(Common::IsAttackWeapon(piece.Code.type) ? cost + cost : cost);
}

int UpgradeChance(const Weapon& piece) {
  // A damaged count must neither overflow nor promise more than a certainty.
  return 100 - kChanceLostPerUpgrade * std::clamp(piece.UpgradeCount, 0, Data_Manager_Cntr::WeaponMaxUpgrade);
}

// Based on Value, which an upgrade leaves alone while UpgradeValue grows, so gains do not
// compound.
float UpgradeGain(const Weapon& piece) { return piece.Value * Data_Manager_Cntr::UpgradePer; }

bool IsFullyUpgraded(const Weapon& piece) { return piece.UpgradeCount >= Data_Manager_Cntr::WeaponMaxUpgrade; }

UpgradeRefusal CheckUpgrade(const Store& store, const Weapon& piece) {
  // The order decides which refusal is reported: a fully upgraded piece without enough gold gives
  // NoGold.
  if (keys::Gold().Get(store) < UpgradeCost(piece)) return UpgradeRefusal::NoGold;
  if (keys::UpgradeRockCount(piece.Grade).Get(store) < 1) return UpgradeRefusal::NoStone;
  return IsFullyUpgraded(piece) ? UpgradeRefusal::AtMaximum : UpgradeRefusal::None;
}

// The piece is a copy, so the caller's own object keeps its old values and has to be loaded again.
bool AttemptUpgrade(Store& store, Random& random, Weapon piece) {
  // An empty optional compares as less than any number, so a missing roll would count as a success
  // below. The list is therefore renewed first.
  if (!NextRoll(piece)) RenewRolls(piece, random);
  // Paid before the count rises, as the cost depends on it.
  Common::GoldChange(store, -UpgradeCost(piece));
  keys::UpgradeRockCount(piece.Grade).Add(store, -1);

  const bool success = NextRoll(piece) <= UpgradeChance(piece);
  if (success) {
    ++piece.UpgradeCount;
    piece.UpgradeValue += UpgradeGain(piece);
  }
  // A failed attempt uses up its roll too.
  if (++piece.UpgradeNo >= Data_Manager_Cntr::WeaponUpgradeDataCount) RenewRolls(piece, random);
  piece.SaveWeapon(store);
  return success;
}

bool InsertRune(Store& store, const WeaponSlot& slot, int socket, int grade) {
  if (slot.IsFree(store)) return false;
  const int rune_no = Weapon::Load(store, slot).Rune_Code.at(socket - 1);
  const IntKey stock = keys::RuneCount(rune_no, grade);
  if (rune_no == 0 || stock.Get(store) < 1) return false;
  slot.Rune_Grade(socket).Set(store, grade);
  stock.Add(store, -1);
  return true;
}

void RerollOptions(Store& store, Item_Manager_Cntr& items, const WeaponSlot& slot) {
  const Weapon old_piece = Weapon::Load(store, slot);
  if (old_piece.empty()) return;
  keys::OptionTicket().Add(store, -1);
  // Whatever is not copied back below comes from the new piece, so a further field that must
  // survive a reroll has to be added to these lines.
  Weapon piece = items.WeaponOptionSettingByData(old_piece.Code, old_piece.Grade);
  piece.Slot = slot;
  piece.Rune_Grade = old_piece.Rune_Grade;
  piece.UpgradeCount = old_piece.UpgradeCount;
  piece.UpgradeValue = old_piece.UpgradeValue;
  piece.Lock_YN = old_piece.Lock_YN;
  piece.New_YN = old_piece.New_YN;
  piece.SaveWeapon(store);
}

}  // namespace tormalune
