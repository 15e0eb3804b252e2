/*
 * Turns worn armour pieces into stat bonuses. EarnedSetBonuses counts the pieces of each set and
 * asks getSetOption for one bonus per piece count reached. The stat comes from a table chosen by
 * material, with the folded set number as row and the piece count as column. The value comes from
 * a formula over the unfolded number and the piece count, scaled by StatWorth and rounded as it is
 * shown. Nothing here keeps state, so equal input gives equal bonuses.
 */
#include "content/armor_sets.h"

#include <algorithm>

#include "platform/format.h"

namespace tormalune {
namespace {

using enum Stat;

/// A set's options for 2, 4, 6 and 8 pieces.
using SetOptions = std::array<Stat, kSetPieceCounts.size()>;

// The row is the folded set number minus one, and the column is the position of the piece count in
// kSetPieceCounts. Moving a row or a column therefore changes the bonuses of sets that players
// already wear. The leather and mail tables are read the same way.
constexpr SetOptions kClothSets[kArmorPictureCount] = {
    {EXPMore, Max_HP, ST_Regen, Damage},                    // Worn
    {Walk_Count, EXPMore, ST_Regen, Max_HP},                // Traveller's
    {Critical_Percent, Boss_Add_Damage, ST_Regen, Damage},  // Hunter's
    {Max_HP, Defence, Start_Behavior, Damage},              // Soldier's
    {Poison_Reg, Max_HP, ST_Regen, EXPMore},                // Forest
    {Fire_Reg, Walk_Count, Max_HP, ST_Regen},               // Desert
    {Move_Reg, ST_Regen, Max_HP, Max_Behavior},             // Tide
    {Bleeding_Reg, Damage, Max_HP, Critical_Damage},        // Crimson
    {Freezing_Reg, ST_Regen, Max_HP, Damage},               // Frost
    {Fire_Reg, Damage, Critical_Damage, ST_Regen},          // Ember
    {Elec_Reg, ST_Regen, Start_Behavior, Damage},           // Storm
    {Poison_Reg, Damage, ST_Regen, Critical_Percent},       // Venom
    {Critical_Percent, ST_Regen, Critical_Damage, Damage},  // Shadow
    {Stun_Reg, Max_Behavior, ST_Regen, Max_HP},             // Moonlit
    {EXPMore, Start_Behavior, Max_HP, Damage},              // Royal
    {Fire_Reg, Max_HP, Boss_Add_Damage, Damage},            // Dragon
    {ST_Regen, Max_HP, Max_Behavior, Damage},               // Celestial
};

constexpr SetOptions kLeatherSets[kArmorPictureCount] = {
    {EXPMore, Max_HP, Critical_Percent, Damage},                         // Worn
    {Walk_Count, EXPMore, Critical_Percent, ST_Regen},                   // Traveller's
    {Critical_Percent, Boss_Add_Damage, Critical_Damage, Damage},        // Hunter's
    {Max_HP, Damage, DefenceWeapon_Percent, Start_Behavior},             // Soldier's
    {Poison_Reg, Walk_Count, Critical_Percent, Damage},                  // Forest
    {Fire_Reg, Walk_Count, ST_Regen, Critical_Damage},                   // Desert
    {Move_Reg, ST_Regen, DefenceWeapon_Percent, Damage},                 // Tide
    {Bleeding_Reg, Critical_Percent, Max_HP, Critical_Damage},           // Crimson
    {Freezing_Reg, Critical_Percent, Damage, ST_Regen},                  // Frost
    {Fire_Reg, Damage, Critical_Percent, Critical_Damage},               // Ember
    {Elec_Reg, ST_Regen, Critical_Percent, Start_Behavior},              // Storm
    {Poison_Reg, Critical_Percent, Critical_Damage, Damage},             // Venom
    {Critical_Percent, Critical_Damage, DefenceWeapon_Percent, Damage},  // Shadow
    {Stun_Reg, DefenceWeapon_Percent, ST_Regen, Critical_Damage},        // Moonlit
    {EXPMore, Start_Behavior, Critical_Percent, Damage},                 // Royal
    {Fire_Reg, Damage, Boss_Add_Damage, Critical_Damage},                // Dragon
    {ST_Regen, Critical_Percent, Critical_Damage, Damage},               // Celestial
};

constexpr SetOptions kMailSets[kArmorPictureCount] = {
    {EXPMore, Defence, Max_HP, Damage},                         // Worn
    {Walk_Count, Defence, EXPMore, Max_HP},                     // Traveller's
    {Defence, Boss_Add_Damage, Max_HP, Damage},                 // Hunter's
    {Defence, Max_HP, DefenceWeapon_Percent, Damage},           // Soldier's
    {Poison_Reg, Max_HP, Defence, EXPMore},                     // Forest
    {Fire_Reg, Walk_Count, Defence, Max_HP},                    // Desert
    {Move_Reg, Defence, Max_HP, ST_Regen},                      // Tide
    {Bleeding_Reg, Max_HP, Damage, Critical_Damage},            // Crimson
    {Freezing_Reg, Defence, Max_HP, DefenceWeapon_Percent},     // Frost
    {Fire_Reg, Damage, Defence, Max_HP},                        // Ember
    {Elec_Reg, ST_Regen, Defence, Start_Behavior},              // Storm
    {Poison_Reg, Defence, Damage, Max_HP},                      // Venom
    {DefenceWeapon_Percent, Critical_Percent, Max_HP, Damage},  // Shadow
    {Stun_Reg, DefenceWeapon_Percent, Max_HP, Max_Behavior},    // Moonlit
    {EXPMore, Defence, Start_Behavior, Damage},                 // Royal
    {Fire_Reg, Max_HP, Boss_Add_Damage, Damage},                // Dragon
    {Defence, Max_HP, ST_Regen, Damage},                        // Celestial
};

// The share of a stat's worth that a bonus pays is this base plus a part for the set number and a
// part for the pieces.
constexpr float kBaseShare = 0.3f;
constexpr float kSharePerPiece = 0.03f;
constexpr float kSharePerNumber = 0.03f;
// Reached at set number 17 (17 * 0.03), so higher numbers add nothing more. With 8 pieces the
// share then peaks at 0.3 + 0.51 + 0.24 = 1.05.
constexpr float kMaxNumberShare = 0.51f;

// Expects a code that is not empty; getSetOption turns empty ones away before calling. The
// reference points into a constant table, so it stays valid.
const SetOptions& OptionsOf(ArmorSetCode code) {
  const int index = Common::Get17No(code).no - 1;
  if (code.material == ArmorMaterial::Cloth) return kClothSets[index];
  // Mail is the fallback: a material that is neither Cloth nor Leather reads its table.
  return code.material == ArmorMaterial::Leather ? kLeatherSets[index] : kMailSets[index];
}

}  // namespace

// A cloth code of number 5 that also folds to 5, worn with 4 pieces, reads the Forest row at
// column 1, Max_HP. Its share is 0.3 + 0.15 + 0.12 = 0.57, and 0.57 * 1000 gives 570.
ArmorSetBonus getSetOption(ArmorSetCode SetCode, int SetCount) {
  const auto step = std::ranges::find(kSetPieceCounts, SetCount);
  // The early result still carries the code and count it was asked for; option and value keep
  // their defaults.
  if (SetCode.empty() || step == kSetPieceCounts.end()) return {SetCode, SetCount};

  // The check above has ruled out end(), so the distance is a valid column: 6 pieces give 2.
  const Stat option = OptionsOf(SetCode)[step - kSetPieceCounts.begin()];
  const float share = kBaseShare + std::min(kSharePerNumber * static_cast<float>(SetCode.no), kMaxNumberShare) +
                      kSharePerPiece * static_cast<float>(SetCount);
  return {SetCode, SetCount, option, RoundToTenth(share * StatWorth(option))};
}

// Bonuses add up over the steps: 7 pieces of one set earn those for 2, 4 and 6, in that order,
// while a single piece earns none.
std::vector<ArmorSetBonus> EarnedSetBonuses(std::span<const ArmorSetCode> worn) {
  std::vector<ArmorSetBonus> bonuses;
  for (auto piece = worn.begin(); piece != worn.end(); ++piece) {
    // Acting only on the last piece of a set handles that set once, however its pieces are mixed
    // with others. For the final piece the search range is empty, so it counts as last.
    const bool last_of_its_set = std::find(piece + 1, worn.end(), *piece) == worn.end();
    if (piece->empty() || !last_of_its_set) continue;
    // Counts over the whole list, not just up to this piece.
    const auto count = std::ranges::count(worn, *piece);
    for (const int needed : kSetPieceCounts) {
      if (count >= needed) bonuses.push_back(getSetOption(*piece, needed));
    }
  }
  return bonuses;
}

// Stats without a case, such as Fire_Reg, Walk_Count or EXPMore, are worth 30, and so is a new
// stat until it gets a case here.
float StatWorth(Stat stat) {
  switch (stat) {
    case None: return 0;
    case ST_Regen: return 3;
    case Max_Behavior: return 10;
    case Critical_Percent:
    case DefenceWeapon_Percent:
    case Start_Behavior: return 15;
    case Damage:
    case Defence: return 100;
    case Max_HP: return 1000;
    default: return 30;
  }
}

// Rounds by way of the text itself, so the number follows the same rounding as the printed one. A
// text that does not parse gives 0.
float RoundToTenth(float value) { return ParseFloat(DecimalText(value, 1)).value_or(0); }

}  // namespace tormalune
