#pragma once

#include <array>

#include "core/unit.h"

// The steps of Unit::LoadInfo, in their order.

namespace tormalune {

using WornSets = std::array<ArmorSetCode, kEquipmentSlotCount>;

/// Sets the stats that come from the unit's grade, its tribe and its being the leader.
void SetBaseStats(Unit& unit);
/// Returns the sets of the pieces, for AddSetEffects.
WornSets AddEquipment(Unit& unit, const Store& store);
void AddGradeBonus(Unit& unit);
void AddSetEffects(Unit& unit, const WornSets& worn_sets);
void AddCosmeticBonuses(Unit& unit, const Store& store);
void AddArtifactBonuses(Unit& unit, const Store& store);

}  // namespace tormalune
