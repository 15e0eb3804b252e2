#pragma once

#include "playtest/playtest.h"

// A sensible player. It may read the game's state as a player reads the screen, but it acts by taps alone.

namespace tormalune {

class Stage_Manager_Cntr;

/// The time between two looks at the screen: about as fast as a person taps.
inline constexpr float kGlanceSeconds = 0.25f;

/// Plays on from any screen until it has gone down that many more floors, starting again after each defeat.
/// Throws PlaytestFailure when it is stuck.
void PlayFloors(Playtest& game, int floors);

/// Does the one thing that the screen calls for, if any, and lets the time of a glance pass. True when that was a
/// visit to the lobby, from the hall to the dungeon's gate.
bool PlayTurn(Playtest& game);

/// Plays turns until a battle is under way, at most `most_turns` of them; whether one is.
bool PlayToABattle(Playtest& game, int most_turns);

/// Reads or answers the topmost popup; false when there is none.
bool AnswerPopup(Playtest& game);

/// Takes a step from a lobby screen towards the hall.
void LeaveScreen(Playtest& game);

// What it does on each kind of screen.
bool PlayLobby(Playtest& game);
void PlayMap(Playtest& game, Stage_Manager_Cntr& stage);
void PlayEvent(Playtest& game, Stage_Manager_Cntr& stage);
void PlayBattle(Playtest& game, Stage_Manager_Cntr& stage);

}  // namespace tormalune
