#pragma once

#include <optional>

#include "battle/rules/fighter.h"
#include "content/skills.h"

namespace tormalune {

class Store;

/// A buff to lay on a unit.
struct BuffRequest {
  BuffCode code;
  int level = 0;
  float duration = kEndlessDuration;
  BuffColor color = BuffColor::Blue;
  float amount = 0;
};

/// The passive skills that the whole party shares while their owner lives.
bool IsTeamAura(BuffCode code);

/// The boon that a Shaman's floor gives to those who stand on it; `None` for any other buff.
Boon FloorBoonOf(BuffCode code);

/// The count of a buff once it has been laid. `held` is the buff that it renews, if any.
int BuffCountAfter(const BuffRequest& request, const Buff* held, const Store& store);

/// The stat that wards off an ailment; `None` for any other buff.
Stat ResistanceAgainst(BuffCode code);

/// How long a new buff lasts: resistance shortens an ailment, by half at 100.
float ResistedDuration(const UnitStats& stats, const BuffRequest& request);

/// The record's stats with the terms of the fighter's buffs. Terms are shares of the record's value, so they add up
/// and do not compound. `contract_upgrade` is the level of the side's upgraded demon contract, if it has one.
UnitStats BuffedStats(const UnitStats& record, const Fighter& fighter, std::optional<int> contract_upgrade);

}  // namespace tormalune
