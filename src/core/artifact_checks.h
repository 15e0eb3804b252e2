#pragma once

#include <string>

#include "content/artifacts.h"

namespace tormalune {

class Random;
class Store;

struct ArtifactInfo {
  ArtifactCode Code = ArtifactCode::None;
  std::string Name;
  /// With the run's live counters filled in.
  std::string Desc;
  /// The uses left in a bag slot; 0 in an answer by code.
  int Count = 0;
};

ArtifactCounters LoadArtifactCounters(const Store& store);

namespace Common {

/// Whether the run holds the artifact. Enemies never hold any.
bool CheckArtifactHave(const Store& store, ArtifactCode code, Side side = Side::Player);
/// Whether a use of the artifact is waiting for its occasion.
bool CheckArtifactUse(const Store& store, ArtifactCode code);

/// The bag's capacity.
int GetMaxArtiCount(const Store& store);
/// Whether the bag has room.
bool CheckMaxArtiCount(const Store& store);

/// Empty texts for `None`.
ArtifactInfo GetArtifactInfoByCode(const Store& store, const Lang_Manager_Cntr& lang, ArtifactCode code);
/// What bag slot `ArtifactNo` holds, from 1.
ArtifactInfo GetArtifactInfoByNo(const Store& store, const Lang_Manager_Cntr& lang, int ArtifactNo);

/// The artifact in a random bag slot; `None` when the bag is empty.
ArtifactCode GetRandomArtifactCodeiHave(const Store& store, Random& random);

/// Whether the run has a key for "WeaponBox_1" to "WeaponBox_5" or "ArtifactBox_1"; false for any other box.
bool CheckBoxKeyHave(const Store& store, std::string_view BoxType);

}  // namespace Common
}  // namespace tormalune
