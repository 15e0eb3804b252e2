#include "core/weapon_balance.h"

#include <algorithm>
#include <cmath>

#include "content/armor_sets.h"
#include "core/data_manager.h"
#include "platform/format.h"

namespace tormalune {
namespace {

/// From `first_floor` on, hand weapons go up one number every `floors_per_no` floors.
struct NumberBand {
  int first_floor;
  int first_no;
  int floors_per_no;
};
constexpr NumberBand kNumberBands[] = {{0, 1, 20}, {660, 34, 70}, {2000, 53, 100}};

constexpr float kGradeFactors[kMaxItemGrade] = {0.8f, 1, 1.2f, 1.45f, 1.75f};

/// With Magic weapons of its floor, a one-star fighter fells a typical enemy in this many plain blows. It takes
/// fewer further down, where most enemies are far stronger than the typical one.
constexpr float kFirstBlowsToKill = 5;
constexpr float kDeepBlowsToKill = 2;
constexpr float kFloorOfDeepBlows = 60;
constexpr float kUnarmedDamage = 90;
/// Eight Magic armour pieces have this many times the typical enemy's damage as defence.
constexpr float kArmorAgainstDamage = 1.5f;

// The size of an option against what a fighter needs on the item's floor.
constexpr float kDamageOptionShare = 0.07f;
constexpr float kDefenceOptionShare = 0.12f;
constexpr float kHealthOptionBase = 50;
constexpr float kEnemyBlowsPerHealthOption = 50;

// The other options are a share of the stat's worth, which doubles down to this floor.
constexpr float kFirstOptionShare = 0.15f;
constexpr float kFloorOfFullOptions = 2000;

constexpr float kArmorPricePerGrade = 120;
constexpr float kHandWeaponPriceFactor = 2;
constexpr float kFloorsPerPriceStep = 400;

/// A sketch of the enemy that gear is measured against: power 3, in leather, no leader.
class TypicalEnemy {
 public:
  explicit TypicalEnemy(float floor) : floor_(floor) {}

  float Health() const { return (645 + 19 * floor_ + DeepHealth()) * kLeather; }
  float Defence() const { return floor_ * kLeather; }
  float Damage() const { return 24 + 0.39f * floor_; }
  float BlowsToKill() const {
    return std::lerp(kFirstBlowsToKill, kDeepBlowsToKill, std::min(floor_ / kFloorOfDeepBlows, 1.0f));
  }

  /// The mean harm of a blow to a well-armoured fighter, weighted by how often the enemy strikes.
  float Threat() const {
    const float critical_extra = 0.16f * (0.65f + 0.001f * floor_);
    const float pace = std::min(28 + 0.01f * floor_, 100.0f) / 28;
    return Damage() * (0.25f + critical_extra) * pace;
  }

 private:
  static constexpr float kLeather = 1.15f;

  float DeepHealth() const {
    struct Step {
      float above_floor;
      float health;
    };
    constexpr Step kSteps[] = {{1000, 10'000}, {2000, 30'000},  {2500, 30'000}, {3000, 60'000},
                               {3500, 60'000}, {4000, 120'000}, {4500, 120'000}};
    float health = floor_ > 5000 ? 300 * floor_ - 1'380'000 : 0;
    for (const Step& step : kSteps) health += floor_ > step.above_floor ? step.health : 0;
    return health;
  }

  float floor_;
};

int HandWeaponNo(int floor) {
  const NumberBand* band = kNumberBands;
  for (const NumberBand& next : kNumberBands) {
    if (floor >= next.first_floor) band = &next;
  }
  return band->first_no + (floor - band->first_floor) / band->floors_per_no;
}

/// The first floor that yields a number at least this high; just past the last floor when none does.
int FirstFloorOf(WeaponType type, long long no) {
  int low = 1;
  int high = Data_Manager_Cntr::Max_Dungeon_Floor + 1;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (WeaponNoOfFloor(type, middle) >= no) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

/// The middle of the floors on which the code is found.
float HomeFloor(WeaponCode code) {
  const int first = FirstFloorOf(code.type, code.no);
  const int last = FirstFloorOf(code.type, code.no + 1LL) - 1;
  return static_cast<float>(first + last) / 2;
}

/// Defence takes three quarters of itself off every blow.
float DamageNeeded(const TypicalEnemy& enemy) { return enemy.Health() / enemy.BlowsToKill() + 0.75f * enemy.Defence(); }

bool IsTwoHanded(WeaponType type) {
  return std::ranges::any_of(AllOf<UnitClass>(), [type](UnitClass unit_class) {
    const auto types = Common::GetUnitWeaponTypeList(unit_class);
    return types[kFrontHandSlot - 1] == type && types[kBackHandSlot - 1] == WeaponType::None;
  });
}

int ValidGrade(int grade) { return std::clamp(grade, 1, kMaxItemGrade); }

}  // namespace

int WeaponNoOfFloor(WeaponType type, int floor) {
  const int hand_no = HandWeaponNo(std::clamp(floor, 1, Data_Manager_Cntr::Max_Dungeon_Floor));
  if (Common::IsAttackWeapon(type)) return hand_no;
  // Armour runs through its pictures over the same floors as hand weapons through theirs.
  return (hand_no - 1) * kArmorPictureCount / kAttackPictureCount + 1;
}

int WeaponFloorLimit(WeaponCode code) { return FirstFloorOf(code.type, code.no); }

float WeaponValueOf(WeaponCode code, int grade) {
  const TypicalEnemy enemy(HomeFloor(code));
  const float value = Common::IsAttackWeapon(code.type)
                          ? (DamageNeeded(enemy) - kUnarmedDamage) / (IsTwoHanded(code.type) ? 1 : 2)
                          : enemy.Damage() * kArmorAgainstDamage / kArmorSlotCount;
  return RoundToTenth(value * kGradeFactors[ValidGrade(grade) - 1]);
}

int WeaponPriceOf(WeaponCode code, int grade) {
  const float depth = 1 + static_cast<float>(WeaponFloorLimit(code) - 1) / kFloorsPerPriceStep;
  const float kind = Common::IsAttackWeapon(code.type) ? kHandWeaponPriceFactor : 1;
  return RoundToNearest(kArmorPricePerGrade * static_cast<float>(ValidGrade(grade)) * depth * kind);
}

float TypicalOptionValue(WeaponCode code, Stat option) {
  const float floor = HomeFloor(code);
  const TypicalEnemy enemy(floor);
  switch (option) {
    case Stat::Damage: return DamageNeeded(enemy) * kDamageOptionShare;
    case Stat::Defence: return enemy.Damage() * kDefenceOptionShare;
    case Stat::Max_HP: return kHealthOptionBase + enemy.Threat() * kEnemyBlowsPerHealthOption;
    default: return StatWorth(option) * kFirstOptionShare * (1 + std::min(floor / kFloorOfFullOptions, 1.0f));
  }
}

}  // namespace tormalune
