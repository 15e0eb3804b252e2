/*
 * Weighs an enemy's next skill in two separate steps. A percent roll is matched against a table of
 * bands to give a skill number for the class, and a skill code is then judged against the state of
 * the battle, which yields a plan or nothing. The first step gives a number while the second takes
 * a code, so the caller has to translate between them. Nothing here changes a fighter or keeps
 * state. A plan's target is one of the outlook's own pointers, so it lives no longer than that
 * fighter.
 */
#include "battle/rules/enemy_choice.h"

#include <algorithm>

namespace tormalune {
namespace {

using enum SkillCode;
using Line = std::array<const Fighter*, kPartySize>;

// The highest roll of each band, itself included. The ends must ascend, as the search stops at the
// first one that the roll does not pass.
constexpr std::array kBandEnds = {20, 40, 60, 80, 90, 100};
constexpr int kFirstIceArrowFloor = 10;

// One class's skill number for each band. A number that fills several bands adds up their widths:
// skill 1 of a Sworder covers rolls 1 to 40.
struct ClassBands {
  UnitClass unit_class;
  std::array<int, kBandEnds.size()> skill_numbers;
};

constexpr ClassBands kBands[] = {
    {UnitClass::Sworder, {1, 1, 3, 4, 5, 9}},       {UnitClass::GreatSworder, {1, 1, 2, 4, 5, 6}},
    {UnitClass::Hammerer, {1, 2, 4, 6, 7, 8}},      {UnitClass::Axer, {1, 1, 2, 5, 7, 7}},
    {UnitClass::ShieldSworder, {1, 2, 4, 6, 9, 9}}, {UnitClass::Gunner, {1, 1, 2, 3, 7, 9}},
    {UnitClass::WhiteMage, {9, 3, 4, 5, 6, 8}},     {UnitClass::BlackMage, {1, 1, 3, 5, 6, 9}},
    {UnitClass::Spearer, {1, 1, 3, 4, 9, 10}},      {UnitClass::Thief, {1, 1, 2, 3, 4, 7}},
    {UnitClass::Archer, {1, 1, 2, 3, 6, 8}},        {UnitClass::Shaman, {1, 1, 2, 3, 4, 5}},
};

const ClassBands* BandsOf(UnitClass unit_class) {
  const auto* found = std::ranges::find(kBands, unit_class, &ClassBands::unit_class);
  return found == std::end(kBands) ? nullptr : found;
}

// Both tests are strict, so at exactly the share neither holds: with 100 of 200 HP, a fighter is
// neither below nor above half.
bool HpBelow(const Fighter& fighter, float share) { return fighter.HP < fighter.Max_HP * share; }
bool HpAbove(const Fighter& fighter, float share) { return fighter.HP > fighter.Max_HP * share; }

// Skips empty slots, so a test may take its fighter by reference without checking for null.
template <typename Test>
int CountOf(const Line& line, Test test) {
  return static_cast<int>(std::ranges::count_if(line, [&](const Fighter* f) { return f && test(*f); }));
}

// The lowest slot wins when several fighters pass; null when none does.
template <typename Test>
const Fighter* FirstOf(const Line& line, Test test) {
  const auto found = std::ranges::find_if(line, [&](const Fighter* f) { return f && test(*f); });
  return found == line.end() ? nullptr : *found;
}

int CheckBuffUnitCount(const Line& line, BuffCode code) {
  return CountOf(line, [code](const Fighter& fighter) { return fighter.HasBuff(code); });
}

// Wraps the member function because `CountOf` and `FirstOf` call their test as `test(*f)`, which a
// member pointer does not allow.
bool IsAiling(const Fighter& fighter) { return fighter.HasHarmfulBuff(); }

// The condition names the reasons against a skill, so true means no plan. The default plan keeps
// no points back and names no target.
std::optional<EnemyPlan> Unless(bool dropped, EnemyPlan plan = {}) {
  if (dropped) return std::nullopt;
  return plan;
}

std::optional<EnemyPlan> Aimed(const Fighter* target) { return Unless(!target, {.target = target}); }

}  // namespace

int RollEnemySkillNo(UnitClass unit_class, int roll) {
  const ClassBands* bands = BandsOf(unit_class);
  if (!bands) return 0;
  // For a Sworder, a roll of 41 passes 20 and 40 but not 60, so it lands in the third band and
  // gives skill 3. The bound on `band` keeps a roll above 100 in the last band.
  std::size_t band = 0;
  while (band + 1 < kBandEnds.size() && roll > kBandEnds[band]) ++band;
  return bands->skill_numbers[band];
}

std::vector<int> EnemySkillNumbers(UnitClass unit_class) {
  const ClassBands* bands = BandsOf(unit_class);
  if (!bands) return {};
  std::vector<int> numbers(bands->skill_numbers.begin(), bands->skill_numbers.end());
  // `std::unique` drops only neighbouring repeats, so the sort must come first. A Hammerer's row
  // has no repeats, while an Axer's 1, 1, 2, 5, 7, 7 becomes 1, 2, 5, 7.
  std::ranges::sort(numbers);
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

std::optional<EnemyPlan> PlanEnemySkill(SkillCode code, const EnemyOutlook& outlook) {
  const Fighter& self = outlook.self;
  const Fighter* front = outlook.foes[0];
  // An empty front slot counts as having no buff, so it gives no reason to drop a skill.
  const auto front_has = [front](BuffCode buff) { return front && front->HasBuff(buff); };
  const bool holds_it = self.HasBuff(code);
  const bool one_foe = outlook.living_foes < 2;
  // The enemy itself has to be in the count for this to mean that it has no companion. Reserves
  // count too, so one waiting ally is enough to make it false.
  const bool alone = outlook.living_allies < 2;
  const bool at_back = self.Position == FormationPosition::Back;

  switch (code) {
    case Sworder_BloodSlash: return Unless(HpAbove(self, 0.5f));
    case Sworder_AirSlash:
    case Sworder_TripleSlash:
    case Sworder_TripleElecSlash:
    case Sworder_WindBlade:
    case GreatSworder_Cyclone:
    case Spearer_BigSlash_Fire:
    case Spearer_BigSlash_Bleeding:
    case Spearer_BigSlash_Poison:
    case Spearer_BigSlash_Freezing: return Unless(one_foe);
    case GreatSworder_SelfATKUp: return Unless(HpBelow(self, 0.5f) || holds_it, {.spare_points = 5});
    case GreatSworder_ShieldBreak:
    case Hammerer_WeaponBreak: return Unless(front_has(code));
    case GreatSworder_EarthQuake:
    // Stunning the foes again is pointless to this rule once two of them are stunned; one stunned
    // foe does not stop it.
    case Axer_EarthQuake: return Unless(one_foe || CheckBuffUnitCount(outlook.foes, UnitStatus::Stun) >= 2);
    case Hammerer_ElecWeapon:
    case Thief_PoisonWeapon: return Unless(HpBelow(self, 0.3f) || holds_it, {.spare_points = 3});
    case Hammerer_ElecAbsorption: return Unless(at_back || CheckBuffUnitCount(outlook.foes, UnitStatus::Elec) < 2);
    case ShieldSworder_ShieldStun: return Unless(front_has(UnitStatus::Stun));
    case ShieldSworder_ProtectShield:
      // Either shield on any ally in the line rules this out, whereas the stronger check below
      // looks only at the enemy's own buffs.
      return Unless(alone || CheckBuffUnitCount(outlook.allies, code) +
                                     CheckBuffUnitCount(outlook.allies, ShieldSworder_InvinShield) >
                                 0);
    case ShieldSworder_InvinShield: return Unless(holds_it || self.HasBuff(ShieldSworder_ProtectShield) || alone);
    case Gunner_AllCriticalUp:
    case Shaman_FloorBuffRed: return Unless(holds_it);
    case WhiteMage_OneCleaning:
      // Wants exactly one ailing ally, which is then the one that `FirstOf` finds. Two or more
      // fall to `WhiteMage_AllCleaning`, so the two skills never both suit.
      return Unless(CountOf(outlook.allies, IsAiling) != 1, {.target = FirstOf(outlook.allies, IsAiling)});
    case WhiteMage_AllCleaning: return Unless(CountOf(outlook.allies, IsAiling) < 2);
    case WhiteMage_OneRegenEnergy:
      return Aimed(FirstOf(outlook.allies, [&](const Fighter& f) { return HpBelow(f, 0.5f) && !f.HasBuff(code); }));
    case WhiteMage_AllRegenEnergy: return Unless(holds_it || HpAbove(self, 0.5f) || alone);
    case WhiteMage_SacrificeHeal:
      // Self is told apart by address, so the outlook's allies must point to the very fighter that
      // `self` refers to, not to a copy.
      return Aimed(FirstOf(outlook.allies, [&](const Fighter& f) { return &f != &self && HpBelow(f, 0.5f); }));
    case BlackMage_DemonContract: return Unless(HpBelow(self, 0.5f) || holds_it || alone, {.spare_points = 5});
    case BlackMage_ManyPoison: return Unless(CheckBuffUnitCount(outlook.foes, UnitStatus::Poison) >= 2);
    case BlackMage_PoisonSnake: return Unless(CheckBuffUnitCount(outlook.foes, UnitStatus::Poison) == 0);
    case Spearer_MagicSpear:
    case Spearer_DieSpear: return Unless(HpBelow(self, 0.3f) || one_foe);
    case Thief_BleedingSting: return Unless(front_has(UnitStatus::Bleeding));
    case Thief_TargetDagger:
      return Unless(HpBelow(self, 0.5f) || alone || front_has(code), {.spare_points = 3, .target = front});
    case Archer_IceArrow: return Unless(front_has(UnitStatus::Freezing) || outlook.floor < kFirstIceArrowFloor);
    case Archer_TargetArrow: return Unless(front_has(code), {.spare_points = 3, .target = front});
    case Archer_MultyArrow: return Unless(HpBelow(self, 0.5f) || one_foe || holds_it, {.spare_points = 5});
    case Shaman_Orbital: return Unless(HpBelow(self, 0.3f));
    case Shaman_Flame: return Unless(front_has(UnitStatus::Fire) || at_back);
    case Shaman_IceFlame: return Unless(front_has(UnitStatus::Freezing) || at_back);
    // A skill without a case of its own suits any moment, with the default plan; `None` gets no
    // plan.
    default: return Unless(code == None);
  }
}

}  // namespace tormalune
