#pragma once

// What the party's artifacts do at the two ends of a battle, and for a place in the formation.

namespace tormalune {

class Battle_Manager_Cntr;

void ApplyBattleStartArtifacts(Battle_Manager_Cntr& battle);
void ApplyVictoryArtifacts(Battle_Manager_Cntr& battle);
void ApplyFormationRings(Battle_Manager_Cntr& battle);

}  // namespace tormalune
