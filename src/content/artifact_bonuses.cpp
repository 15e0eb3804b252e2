/*
 * Holds the stat bonuses of artifacts as one flat constant table, together with the rules for
 * reading a row. A caller walks the rows, keeps those of the artifacts it is interested in, tests
 * the unit with AppliesTo and takes the size from AmountNow. The two methods are independent:
 * AmountNow does not check whom the bonus is for. The run's figures come in through
 * ArtifactCounters, so the table itself never changes.
 */
#include "content/artifact_bonuses.h"

#include <algorithm>

namespace tormalune {
namespace {

using A = ArtifactCode;
using C = UnitClass;
using enum Stat;

/// The most coins that the coin jar counts; its text quotes the same number.
constexpr int kMaxJarCoins = 20;

// An artifact with two effects has two rows, as BlueRuneStone does. Rows without field names
// depend on the member order of ArtifactBonus. Class slots left out are zero, which the readers
// take as None.
constexpr ArtifactBonus kBonuses[] = {
    {.code = A::RunePyramid, .stat = Damage, .amount = 1, .per = BonusFactor::ArtifactsHeld},
    {.code = A::RuneTriangle, .stat = Critical_Damage, .amount = 2, .per = BonusFactor::ArtifactsHeld},
    {A::RuneBone, Max_HP, 15},
    {A::RuneCube, Defence, 20},
    {A::RuneCharm, Critical_Percent, 10},
    {A::BlueRuneStone, Freezing_Reg, 25},
    {A::BlueRuneStone, Elec_Reg, 25},
    {A::RuneWood, Poison_Reg, 25},
    {A::RuneWood, Move_Reg, 25},
    {A::RuneMetal, DefenceWeapon_Percent, 15},
    {A::ThreepleFeather, ST_Regen, 30},
    {A::InfectedEye, Critical_Percent, 20},
    {.code = A::ArcherArrow, .stat = Damage, .amount = 25, .classes = {C::Archer}},
    {.code = A::ArcherArrowBarrel, .stat = ST_Regen, .amount = 20, .classes = {C::Archer}},
    {A::PlateArmor, Defence, 30, UnitTribe::None, {C::ShieldSworder, C::GreatSworder, C::Hammerer, C::Spearer}},
    {.code = A::WhitchHat, .stat = Damage, .amount = 25, .classes = {C::BlackMage, C::WhiteMage}},
    {.code = A::ShamanMask, .stat = Damage, .amount = 25, .classes = {C::Shaman}},
    {.code = A::DungeonCoinJar, .stat = Damage, .amount = 1, .per = BonusFactor::DungeonCoins},
    {A::BatWing, ST_Regen, 20, UnitTribe::Vampire},
    {A::WindCloak, ST_Regen, 10},
    {A::HumanEye, Damage, 20, UnitTribe::Human},
    {A::UndeadEye, Damage, 20, UnitTribe::Undead},
    {A::VampireEye, Damage, 20, UnitTribe::Vampire},
    {A::DragonEye, Damage, 20, UnitTribe::Dragon},
    {A::DragonMolar, Damage, 10},
    {A::DragonHornNeck, Damage, 25},
    {A::DragonHornNeck, Boss_Add_Damage, 15},
    {.code = A::DecoAxe, .stat = Damage, .amount = 25, .classes = {C::Axer}},
    {.code = A::DecoHammer, .stat = Damage, .amount = 25, .classes = {C::Hammerer}},
    {.code = A::DecoSword, .stat = Damage, .amount = 25, .classes = {C::Sworder, C::GreatSworder}},
    {.code = A::DecoGun, .stat = Damage, .amount = 25, .classes = {C::Gunner}},
    {.code = A::DecoDagger, .stat = Damage, .amount = 25, .classes = {C::Thief}},
    {.code = A::DecoShield, .stat = Defence, .amount = 30, .classes = {C::ShieldSworder}},
    {A::NatureNeck, Bleeding_Reg, 25},
    {A::NatureNeck, Fire_Reg, 25},
    {A::UndeadNeck, Max_HP, 25, UnitTribe::Undead},
    {A::UndeadRing, Defence, 25, UnitTribe::Undead},
    {.code = A::ThreeSkull, .stat = Damage, .amount = 10, .per = BonusFactor::PartyUndead},
    {A::HPPendant, Max_HP, 15},
    {A::DamagePendant, Damage, 15},
    {A::DoublePendant, Max_HP, 25},
    {A::DoublePendant, Damage, 25},
    {.code = A::PrincessHPCrown, .stat = Max_HP, .amount = 25, .per = BonusFactor::PartyHasPrincess},
    {A::UndeadLeaderHelmet, Damage, 1.5f, UnitTribe::Undead, {}, BonusFactor::Tombs},
};

// Gives the multiplier of a bonus. A row without a factor leaves the switch and gets 1, so its
// amount stays as written.
int CountOf(BonusFactor factor, const ArtifactCounters& counters) {
  switch (factor) {
    case BonusFactor::None: break;
    case BonusFactor::ArtifactsHeld: return counters.artifacts_held;
    // With 35 coins the jar still counts 20, which at 1 per coin makes 20.
    case BonusFactor::DungeonCoins: return std::min(counters.dungeon_coins, kMaxJarCoins);
    case BonusFactor::Tombs: return counters.tombs;
    case BonusFactor::PartyUndead: return counters.party_undead;
    // Turns a head count into yes or no: three princesses give 1, the same as one, and without any
    // the bonus drops to 0.
    case BonusFactor::PartyHasPrincess: return std::min(counters.party_princesses, 1);
  }
  return 1;
}

}  // namespace

// Tribe and class must both fit. An unset tribe or an empty class list lets every unit through on
// that side.
bool ArtifactBonus::AppliesTo(UnitTribe unit_tribe, UnitClass unit_class) const {
  if (tribe != UnitTribe::None && tribe != unit_tribe) return false;
  // Looking at the first slot is enough to see that the list is empty, because classes are filled
  // from the front.
  return classes.front() == UnitClass::None || std::ranges::count(classes, unit_class) > 0;
}

// UndeadLeaderHelmet with 4 tombs gives 1.5 * 4 = 6, and with no tombs 0.
float ArtifactBonus::AmountNow(const ArtifactCounters& counters) const {
  return amount * static_cast<float>(CountOf(per, counters));
}

// The span views the constant table, so it may be kept for as long as the program runs.
std::span<const ArtifactBonus> ArtifactBonuses() { return kBonuses; }

}  // namespace tormalune
