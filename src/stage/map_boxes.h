#pragma once

#include "map/cell_detail.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// Opening weapon and artifact boxes with their keys, and offering what they hold.
class MapBoxes : public StageConcern {
 public:
  explicit MapBoxes(Stage_Manager_Cntr& stage);

  /// The party has reached a box.
  void Meet(const BoxDetail& box);

  /// Makes a weapon of that grade, for the player to take or sell.
  void OpenWeaponBoxByGrade(int BoxGrade);
  /// Asks whether to take an artifact, under the line of `first_line_key` if there is one.
  void OfferArtifact(ArtifactCode code, std::string_view first_line_key = {});
  /// Offers again an artifact whose offer the game was left with.
  void OfferLeftArtifact();

 private:
  void MeetWeaponBox(const BoxDetail& box);
  void MeetArtifactBox(const BoxDetail& box);
  void OpenWeaponBox(int grade);
  void OpenArtifactBox();
  /// Ends the offer, whatever the answer, and gives what was offered.
  ArtifactCode AnswerOffer();

  ArtifactCode CurrentArtifactBoxCode = ArtifactCode::None;
};

}  // namespace tormalune
