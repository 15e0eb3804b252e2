/*
 * Sorts the artifact book into the pools that draws use and supplies each artifact's name,
 * description and icon path. The pools are cut from the book at compile time by first and last
 * code, so the order of ArtifactCode decides what is in them. A description is put together from
 * the rows of ArtifactBonuses where there are any, and otherwise from a language text filled with
 * the run's counters.
 */
#include "content/artifacts.h"

#include <algorithm>

#include "content/artifact_bonuses.h"
#include "content/lang_manager.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

// The purse pays this plus the floor number: 107 for each kill on floor 7.
constexpr long long kPurseGoldBase = 100;

/// Made only from other artifacts, by upgrades and events.
constexpr ArtifactCode kInNoPool[] = {FullWaterBag,    FreshMeat,
                                      HPPotion,        Corn,
                                      Onion,           Beet,
                                      Pipe2,           ThreepleFeather,
                                      SkillReFillGem2, DragonHornNeck,
                                      ElecGloves_2,    BleedingHealRing,
                                      PoisonHealRing,  ManaShieldPendant,
                                      DoublePendant,   ExitUnderAttack2};

/// The `kCount` codes of a stretch of the book that remain when some are left out.
template <std::size_t kCount>
constexpr std::array<ArtifactCode, kCount> BookStretch(ArtifactCode first, ArtifactCode last,
                                                       std::span<const ArtifactCode> left_out = {}) {
  std::array<ArtifactCode, kCount> codes{};
  // kCount has to match what the filter lets through. One code too many would write past the
  // array, which stops compilation; one too few would leave a zero code at the end without any
  // message. Adding an artifact inside a stretch therefore means adjusting its count.
  std::ranges::copy_if(arti_All_List, codes.begin(), [&](ArtifactCode code) {
    return code >= first && code <= last && std::ranges::count(left_out, code) == 0;
  });
  return codes;
}

// The stretch holds 158 codes, and the 16 of kInNoPool are taken out.
constexpr auto arti_1_List = BookStretch<142>(NecroBook, WaterPowder, kInNoPool);
constexpr auto arti_2_List = BookStretch<13>(CrazeMushroom, TombMasterKey);
constexpr auto arti_3_List = BookStretch<8>(SandClock, TimeBomb);
// Pools 2 and 3 joined, without AnotherHeart: 13 + 8 - 1 = 20.
constexpr auto arti_4_List = BookStretch<20>(CrazeMushroom, TimeBomb, std::array{AnotherHeart});

/// The kills that an artifact has counted; its description quotes them as {0}.
int KillsCounted(ArtifactCode code, const ArtifactCounters& counters) {
  // The weapon box and the gold pocket of one element share a counter. Artifacts that count no
  // kills get 0.
  switch (code) {
    case BleedingWeaponBox:
    case BleedingGoldPocket: return counters.bleeding_kills;
    case FreezingWeaponBox:
    case FreezingGoldPocket: return counters.freezing_kills;
    case PoisonWeaponBox:
    case PoisonGoldPocket: return counters.poison_kills;
    case ElecWeaponBox:
    case ElecGoldPocket: return counters.elec_kills;
    case BloodBag: return counters.blood_bag_kills;
    default: return 0;
  }
}

/// Whom a bonus is for; empty when it is for everybody.
std::string Beneficiaries(const Lang_Manager_Cntr& lang, const ArtifactBonus& bonus) {
  std::string names = Common::GetUnitTribeName(lang, bonus.tribe);
  for (const UnitClass unit_class : bonus.classes) {
    // Class slots are filled from the front, so the first None ends the list.
    if (unit_class == UnitClass::None) break;
    if (!names.empty()) names += " / ";
    names += Common::GetUnitClassName(lang, unit_class);
  }
  return names;
}

// For a bonus with a factor the line quotes both the single step and the present total: ThreeSkull
// with two undead in the party passes on a gain of 10% and a total of 20.
std::string BonusLine(const Lang_Manager_Cntr& lang, const ArtifactBonus& bonus, const ArtifactCounters& counters) {
  std::string gain = Common::GetOptionName(lang, bonus.stat) + " +" + lang.Number(bonus.amount) + "%";
  if (bonus.per != BonusFactor::None) {
    gain = lang.Format("ArtifactBonus_" + ToString(bonus.per), gain, bonus.AmountNow(counters));
  }
  // Wrapped around the finished gain, so a bonus can have a factor and a restricted audience at
  // once, as UndeadLeaderHelmet has.
  const std::string beneficiaries = Beneficiaries(lang, bonus);
  return beneficiaries.empty() ? gain : lang.Format("ArtifactBonus_For", beneficiaries, gain);
}

}  // namespace

std::span<const ArtifactCode> ArtifactPool(int pool_no) {
  switch (pool_no) {
    case 1: return arti_1_List;
    case 2: return arti_2_List;
    case 3: return arti_3_List;
    case 4: return arti_4_List;
    default: return {};
  }
}

long long PurseGoldPerKill(int floor) { return floor + kPurseGoldBase; }

std::string ArtifactName(const Lang_Manager_Cntr& lang, ArtifactCode code) {
  return code == None ? "" : lang.getText("ArtifactName_" + ToString(code));
}

std::string ArtifactDesc(const Lang_Manager_Cntr& lang, ArtifactCode code, const ArtifactCounters& counters) {
  if (code == None) return {};

  // Stat bonuses are worded from their table, so that text and effect cannot drift apart.
  std::string lines;
  for (const ArtifactBonus& bonus : ArtifactBonuses()) {
    if (bonus.code == code) lines += BonusLine(lang, bonus, counters) + "\n";
  }
  // This artifact's text tells more than its bonus row does, so it needs both the generated line
  // and the language text.
  const bool has_drawback = code == InfectedEye;
  // Drops the line break that the loop puts after the last line.
  if (!lines.empty() && !has_drawback) return lines.substr(0, lines.size() - 1);

  // For artifacts without bonus rows `lines` is empty here; for InfectedEye it ends in the break
  // that separates the two parts. Each text is offered both the kills and the purse gold,
  // whichever it quotes.
  return lines +
         lang.Format("ArtifactDesc_" + ToString(code), KillsCounted(code, counters), PurseGoldPerKill(counters.floor));
}

std::string ArtifactIconPath(ArtifactCode code) {
  return code == None ? "" : "Sprite/UI/Icon/Artifact/Artifact_" + ToString(code);
}

}  // namespace tormalune
