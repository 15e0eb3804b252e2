#pragma once

#include <string_view>

// The four ways in which a battle is settled. Each ends in a message whose answer leads on.

namespace tormalune {

class Battle_Manager_Cntr;

/// The type of the retry offer, and the run's stored event while it is open: a run that is resumed with it is over.
inline constexpr std::string_view kRetryCode = "ReTry";

/// Experience, and gold or coins; then back to the map.
void SettleVictory(Battle_Manager_Cntr& battle);
/// Another unit than the leader has lost a duel; back to the map.
void SettleLostDuel(Battle_Manager_Cntr& battle);
/// Offers a retry while there are any left, and else ends the run.
void SettleFallenLeader(Battle_Manager_Cntr& battle);
/// Back to the lobby.
void SettleEndOfRun(Battle_Manager_Cntr& battle);

}  // namespace tormalune
