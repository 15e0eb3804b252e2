#pragma once

#include <span>
#include <string>

#include "content/artifact_code.h"
#include "content/vocabulary.h"

namespace tormalune {

class Lang_Manager_Cntr;

/// Every artifact, in book order.
inline constexpr auto arti_All_List = AllOf<ArtifactCode>();

/// The codes that events and boxes draw from pool 1..4, in pool order; empty for any other number.
std::span<const ArtifactCode> ArtifactPool(int pool_no);

/// The run's figures that artifacts grow with and that their descriptions quote.
struct ArtifactCounters {
  int artifacts_held = 0;
  int floor = 0;
  int dungeon_coins = 0;
  int tombs = 0;
  int blood_bag_kills = 0;
  int bleeding_kills = 0;
  int freezing_kills = 0;
  int poison_kills = 0;
  int elec_kills = 0;
  int party_undead = 0;
  int party_princesses = 0;
};

/// What a purse pays on a floor for each kill that it has counted.
long long PurseGoldPerKill(int floor);

/// "" for `None`.
std::string ArtifactName(const Lang_Manager_Cntr& lang, ArtifactCode code);
/// "" for `None`. Common::GetArtifactInfoByCode reads the counters from the store.
std::string ArtifactDesc(const Lang_Manager_Cntr& lang, ArtifactCode code, const ArtifactCounters& counters);
/// "Sprite/UI/Icon/Artifact/Artifact_<code>".
std::string ArtifactIconPath(ArtifactCode code);

}  // namespace tormalune
