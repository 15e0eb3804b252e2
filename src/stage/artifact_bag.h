#pragma once

#include <optional>

#include "content/artifact_code.h"

namespace tormalune {

class Store;

/// The uses of a newly gained artifact.
int CheckArtifactUseCanCount(ArtifactCode code);

/// The run's artifacts as the store holds them: slots from 1 without gaps, and a flag for each held code. It neither
/// draws nor applies anything, so it serves the lobby too. Keeping within the capacity is the caller's duty.
/// Where a code stands in several slots, the last is the one that is spent, replaced or removed.
class ArtifactBag {
 public:
  explicit ArtifactBag(Store& store) : store_(store) {}

  int SlotCount() const;
  ArtifactCode CodeAt(int slot) const;
  int UsesAt(int slot) const;
  std::optional<int> FirstSlotOf(ArtifactCode code) const;
  /// 0 when it is not held.
  int UsesOf(ArtifactCode code) const;

  /// One use stands for the artifact's own number of uses, here and in Replace.
  void Add(ArtifactCode code, int uses);
  /// These two answer whether the artifact was there.
  bool Replace(ArtifactCode before, ArtifactCode after, int uses);
  bool Remove(ArtifactCode code);
  /// Spends one use and answers those left; nothing when it is not held.
  std::optional<int> Spend(ArtifactCode code);
  void Clear();

 private:
  std::optional<int> LastSlotOf(ArtifactCode code) const;
  void Write(int slot, ArtifactCode code, int uses);
  void Enter(int slot, ArtifactCode code, int uses);
  void RemoveSlot(int slot);
  void DropFlagIfGone(ArtifactCode code);

  Store& store_;
};

}  // namespace tormalune
