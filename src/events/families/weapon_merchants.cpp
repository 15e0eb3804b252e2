/*
 * Stocks a merchant's slots with random weapons or armour, prices them by grade, and hands over
 * what is bought. Buying itself runs through Merchant::Choose, which checks and takes the coins
 * before it calls back into this class. The goods live in the event object, so they last as long
 * as its screen.
 */
#include "events/event_registry.h"
#include "events/merchant.h"
#include "shell/items/weapon_tile.h"

namespace tormalune {
namespace {

struct WeaponTrade {
  WeaponDraw kind;
  int coins_per_grade;
  std::string_view name_key;
  std::string_view goods_key;
};

constexpr WeaponTrade kWeaponsmith{WeaponDraw::Attack, 3, "Event_Manager_71", "Event_Manager_180"};
constexpr WeaponTrade kArmourer{WeaponDraw::Defence, 2, "Event_Manager_70", "Event_Manager_179"};
constexpr int kAnyGrade = 0;

/// Sells six new weapons, or six pieces of armour. They go to the inventory, and outlast the run.
class WeaponMerchant : public Merchant {
 public:
  using Merchant::Merchant;

  void Fill() override {
    LayOutGoods(OwnPicture(), "Event_Manager_29");
    // Slots count from 1 while the array starts at 0; GoodsIndex converts between them, so the
    // weapon stored first must be offered as slot 1.
    for (int slot_no = 1; Weapon & weapon : Temp_Weapon) {
      weapon = stage_.items.GetRandomWeaponByGrade(trade_.kind, kAnyGrade);
      Offer(slot_no++, {.sprite = WeaponSpritePath(weapon.Code),
                        .price = weapon.Grade * trade_.coins_per_grade,
                        .grade = weapon.Grade,
                        .star_tier = StarTier(weapon.Code)});
    }
    Greet(trade_.name_key);
  }

 private:
  WayOut Deliver(int slot_no) override {
    const Weapon& weapon = Temp_Weapon[GoodsIndex(slot_no)];
    system().OpenSystemImgMessage({.title = lang().Format("Event_Manager_178", getText(trade_.goods_key)),
                                   .message = Obtained(Common::GetWeaponName(lang(), weapon.Code)),
                                   .sprite = WeaponSpritePath(weapon.Code),
                                   .star_count = StarTier(weapon.Code)});
    stage_.weapon_card.GetWeapon(weapon);
    // The screen stays open, so the party can go on buying from the slots that are left.
    return WayOut::Stay;
  }

  void Describe(int slot_no) override { stage_.weapon_card.OpenWeaponInfoDetail(Temp_Weapon[GoodsIndex(slot_no)]); }

  std::string Farewell() const override { return UsualFarewell(trade_.name_key); }

  // Chosen once from the event's code; any code other than AttackMerchant_1 gets the armourer.
  const WeaponTrade& trade_ = code_ == MapEventCode::AttackMerchant_1 ? kWeaponsmith : kArmourer;
  std::array<Weapon, kGoodsSlotCount> Temp_Weapon;
};

}  // namespace

std::unique_ptr<MapEvent> MakeWeaponMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<WeaponMerchant>(events);
}

}  // namespace tormalune
