/*
 * Reads the state of a run's artifacts and box keys from the store and writes nothing back. The
 * bag is kept as a count of held artifacts together with numbered slots from 1, and a separate
 * flag for each code tells whether it is held. Capacity, room and the random draw rest on the
 * count, while the info functions join a code or slot with its texts and the current counters.
 */
#include "core/artifact_checks.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "platform/random.h"

namespace tormalune {
namespace {

// The slots of the artifact bar that are locked, before any is bought.
constexpr int kLockedSlots = 12;
// The ArtiBox thus opens 12 - 7 = 5 slots, apart from those that are bought.
constexpr int kLockedSlotsWithBox = 7;

}  // namespace

ArtifactCounters LoadArtifactCounters(const Store& store) {
  // Only a damaged store holds a count below 0.
  const auto count = [&store](const IntKey& key) { return std::max(key.Get(store), 0); };
  // Most figures are stored counts, but the last two are worked out from the party at each call.
  return {.artifacts_held = count(keys::Artifact_Have_Count()),
          .floor = count(keys::Dungeon_Floor()),
          .dungeon_coins = count(keys::DungeonCoin()),
          .tombs = count(keys::Tomb_Count()),
          .blood_bag_kills = count(keys::BloodBag_KillCount()),
          .bleeding_kills = count(keys::Bleeding_KillCount()),
          .freezing_kills = count(keys::Freezing_KillCount()),
          .poison_kills = count(keys::Poison_KillCount()),
          .elec_kills = count(keys::Elec_KillCount()),
          .party_undead = Common::CheckTeamSkinTypeCount(store, "Undead"),
          .party_princesses = Common::CheckTeamSkinTypeCount(store, "Princess")};
}

bool Common::CheckArtifactHave(const Store& store, ArtifactCode code, Side side) {
  // For the enemy side the store is not even read.
  return side == Side::Player && keys::ArtifactHeld(code).Get(store);
}

bool Common::CheckArtifactUse(const Store& store, ArtifactCode code) { return keys::ArtifactUse(code).Get(store); }

int Common::GetMaxArtiCount(const Store& store) {
  const int locked = CheckArtifactHave(store, ArtifactCode::ArtiBox) ? kLockedSlotsWithBox : kLockedSlots;
  // A damaged count must not open more slots than the bar has.
  const int bought = std::clamp(keys::Product_ArtifactPlus().Get(store), 0, Data_Manager_Cntr::Max_ArtifactPlus);
  // With 2 slots bought and no ArtiBox, the bag holds 10 fewer than Artifact_Max_Count.
  return Data_Manager_Cntr::Artifact_Max_Count - locked + bought;
}

bool Common::CheckMaxArtiCount(const Store& store) {
  // A bag filled exactly to its capacity has no room, hence the strict comparison.
  return keys::Artifact_Have_Count().Get(store) < GetMaxArtiCount(store);
}

ArtifactInfo Common::GetArtifactInfoByCode(const Store& store, const Lang_Manager_Cntr& lang, ArtifactCode code) {
  return {code, ArtifactName(lang, code), ArtifactDesc(lang, code, LoadArtifactCounters(store))};
}

ArtifactInfo Common::GetArtifactInfoByNo(const Store& store, const Lang_Manager_Cntr& lang, int ArtifactNo) {
  ArtifactInfo info = GetArtifactInfoByCode(store, lang, keys::ArtifactSlotCode(ArtifactNo).Get(store));
  // The lookup by code leaves Count at 0, so the slot's uses are added afterwards.
  info.Count = keys::ArtifactSlotCount(ArtifactNo).Get(store);
  return info;
}

ArtifactCode Common::GetRandomArtifactCodeiHave(const Store& store, Random& random) {
  // Keeps the draw within the bar if the stored count is larger than it. The draw also relies on
  // the held artifacts filling the slots from 1 without gaps.
  const int held = std::min(keys::Artifact_Have_Count().Get(store), Data_Manager_Cntr::Artifact_Max_Count);
  if (held < 1) return ArtifactCode::None;
  // Range leaves out its upper bound, so held + 1 lets the last slot be drawn too.
  return keys::ArtifactSlotCode(random.Range(1, held + 1)).Get(store);
}

bool Common::CheckBoxKeyHave(const Store& store, std::string_view BoxType) {
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
    // A weapon box is decided here by its own grade's keys, and having none ends the search with
    // false.
    if (BoxType == NumberedKey("WeaponBox_", grade)) return keys::WeaponKeyCount(grade).Get(store) > 0;
  }
  return BoxType == "ArtifactBox_1" && keys::ArtifactKey_1_Count().Get(store) > 0;
}

}  // namespace tormalune
