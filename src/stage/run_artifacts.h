#pragma once

#include "stage/stage_concern.h"

namespace tormalune {

/// Changes to the artifact bag during a run: each shows on the bar, and what depends on the bag follows it.
/// Whoever adds an artifact asks Common::CheckMaxArtiCount first.
class RunArtifacts : public StageConcern {
 public:
  using StageConcern::StageConcern;

  /// One use stands for the artifact's own number of uses, here and in ChangeArtifact.
  void GetArtifact(ArtifactCode code, int UseCanCount = 1);
  /// Answers whether `Before` was held.
  bool ChangeArtifact(ArtifactCode Before, ArtifactCode After, int Count = 1);
  /// The bar is redrawn `DelayTime` seconds later.
  void RemoveArtifact(ArtifactCode ArtiCode, float DelayTime);
  /// Spends one use. Without `Remove_YN` the artifact stays in the bag after its last.
  void ArtifactCountMinus(ArtifactCode ArtiCode, bool Remove_YN = true);
  /// Whether it is held with a use left.
  bool CheckArtifactCount(ArtifactCode ArtiCode) const;

  /// Applies the held artifacts again: to the party, the floor and the walk budget.
  void CheckArtifact();

  /// What the pipes leave of a change of stress, whoever suffers it.
  float CheckStress(float Stress) const;

  /// The artifact's name in the legend colour, and under it its description.
  std::string NameAndDescription(ArtifactCode code) const;
  /// Its description in the legend colour.
  std::string ColoredDescription(ArtifactCode code) const;
};

}  // namespace tormalune
