#pragma once

#include "stage/stage_concern.h"

namespace tormalune {

/// Looking at the artifacts on the bar, and using those that can be used.
class ArtifactUse : public StageConcern {
 public:
  explicit ArtifactUse(Stage_Manager_Cntr& stage);

  /// A tap on a slot of the bar, from 1.
  void ClickArtifactIcon(int Artifact_No);
  /// A tap on picture 1 to 3 of an event's description.
  void ClickArtifactImgFromEventDesc(int ImgNo);

  /// Uses the artifact, or shows the party for the player to choose whom to use it on.
  void UseArtifact_Step_1(ArtifactCode code);
  /// Uses the artifact that waits for a target.
  void UseArtifact_Step_2(Unit_Cntr& unit);
  bool IsAiming() const { return Targetting_Artifact_Code != ArtifactCode::None; }
  void Cancel();

  /// Drinks the water bag empty, for more steps.
  void DrinkWaterBag();

 private:
  void Aim(ArtifactCode code);
  void Describe(ArtifactCode code);
  void ReportUse(ArtifactCode code, const std::string& outcome = {}, std::string_view color = "Green");
  void UseDangerPotion();
  void UseBloodBag();
  void OpenGoldPocket(int kills);
  void ApplyToUnit(ArtifactCode code, Unit_Cntr& unit);
  void GrantStageBuff(ArtifactCode code, Unit_Cntr& unit, float seconds);

  ArtifactCode Confirm_Use_Artifact_Code = ArtifactCode::None;
  ArtifactCode Targetting_Artifact_Code = ArtifactCode::None;
};

}  // namespace tormalune
