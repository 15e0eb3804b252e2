#pragma once

namespace tormalune {

class Assets;

/// The icons of the buffs that are not skills, and the battle clock's hourglass.
void AddBattleArt(Assets& assets);

}  // namespace tormalune
