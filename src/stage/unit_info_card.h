#pragma once

#include <optional>

#include "core/unit.h"
#include "stage/card_layouts.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// The card of a unit that is offered to the party: its illustration and its price.
class UnitInfoCard : public StageConcern {
 public:
  using StageConcern::StageConcern;

  void OpenUnitInfoDetail(const Unit& unit);
  void CloseUnitInfoDetail();
  /// Saves the unit under the first free number of the roster, if there is one, and closes the card.
  void GetUnit(Unit unit);

 private:
  void ClickUnitInfoBtn2() { CloseUnitInfoDetail(); }

  std::optional<UnitInfoLayout> layout_;
};

}  // namespace tormalune
