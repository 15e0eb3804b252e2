#pragma once

#include "map/event_code.h"
#include "platform/color.h"
#include "stage/box_keys.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// The events that need no screen: they act on the party where it stands.
class SpotEvents : public StageConcern {
 public:
  explicit SpotEvents(Stage_Manager_Cntr& stage);

  void Resolve(MapEventCode code);

 private:
  /// A notice over the figure, a sound and a remark, as a language key, a clip name and a text.
  void Announce(std::string_view notice_key, std::string_view clip, const std::string& saying);
  /// Whether the artifact is held; if so, it flashes on the bar and its name floats over the figure.
  bool ShowIfHeld(ArtifactCode code);
  /// The same without the name.
  bool FlashIfHeld(ArtifactCode code);

  void VisitWell();
  void HarvestGarden();
  void Eat(float hp_share, std::string_view clip, std::string_view saying_key);
  void Calm(float relief, std::string_view saying_key);
  void Pray();
  void ReadScroll();
  void DigRuin();
  void VisitTomb();
  void OfferCampFire();
  void CampFire();

  void FindGold();
  void FindSoulStones();
  void FindDiamonds();
  void FindCoin();
  void FindKey(BoxKeyType key);
  int RollDiamonds();
  void GainDiamonds(int count);
  /// The floor's number times `rate`, to the nearest integer.
  int DepthBonus(float rate) const;
};

}  // namespace tormalune
