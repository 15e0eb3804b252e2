/*
 * Holds one side of the battle: its points in the world, the units in its formation slots, and its
 * side-wide buffs. A slot and the unit's own Position describe the same fact twice; Place sets
 * both, while Vacate empties only the slot. Most queries start from Units(), which lists the
 * filled slots in order and includes the dead that still stand in them.
 */
#include "battle/flow/battle_side.h"

#include "battle/unit/unit_cntr.h"
#include "platform/scene.h"

namespace tormalune {
namespace {

// The enemies' points, by position; the party's are their mirror image.
constexpr std::array<Vec2, 4> kPoints = {{{3.2f, -4.9f}, {7.9f, -4.2f}, {12.6f, -4.8f}, {32, -4.8f}}};
constexpr Vec2 kShotTarget{30, -1.5f};

std::size_t IndexOf(FormationPosition position) { return static_cast<std::size_t>(position); }

}  // namespace

BattleSide::BattleSide(Side side, Node& world_points)
    : side_(side), holder_(world_points.scene().world().Add(side == Side::Player ? "Team" : "EnemyTeam")) {
  const auto add_point = [&](const std::string& name, Vec2 at) {
    // The party's x is negated: the first point is at 3.2 for the enemies and at -3.2 for the
    // party.
    Node& point = world_points.Add(NamePrefix() + name);
    point.position = {side == Side::Player ? -at.x : at.x, at.y};
    return &point;
  };
  for (std::size_t i = 0; i < kPoints.size(); ++i) {
    points_[i] = add_point("Position_" + std::to_string(i + 1), kPoints[i]);
  }
  shot_target_ = add_point("ShotTarget", kShotTarget);
}

std::string BattleSide::NamePrefix() const { return side_ == Side::Player ? "Unit_" : "Enemy_"; }

std::string BattleSide::UnitName(int unit_no) const { return NamePrefix() + std::to_string(unit_no); }

Vec2 BattleSide::PointOf(FormationPosition position) const { return points_[IndexOf(position)]->position; }

Vec2 BattleSide::ShotTarget() const { return shot_target_->position; }

Unit_Cntr* BattleSide::At(FormationPosition slot) const {
  // Ready has a point in the world but no slot, so it must not be used as an index here.
  return slot == FormationPosition::Ready ? nullptr : slots_[IndexOf(slot)].get();
}

// Builds a new list on each call, so a caller may vacate slots while going through it, as
// SetAsideTempUnits does with At. The pointers do not own the units.
std::vector<Unit_Cntr*> BattleSide::Units() const {
  std::vector<Unit_Cntr*> units;
  units.reserve(slots_.size());
  for (const Ref<Unit_Cntr>& slot : slots_) {
    if (slot) units.push_back(slot.get());
  }
  return units;
}

std::vector<Unit_Cntr*> BattleSide::Neighbours(FormationPosition slot) const {
  if (slot == FormationPosition::Ready) return {};
  std::vector<Unit_Cntr*> units = Units();
  std::erase_if(units, [slot](const Unit_Cntr* unit) {
    // Positions one step apart are neighbours: the middle has front and back, the front only the
    // middle.
    return std::abs(static_cast<int>(unit->Position) - static_cast<int>(slot)) != 1;
  });
  return units;
}

// Searches the holder node by name, such as "Unit_3", and not the slots.
Unit_Cntr* BattleSide::FindUnit(int unit_no) const { return holder_.Find<Unit_Cntr>(UnitName(unit_no)); }

int BattleSide::CheckAliveCount() const {
  const auto living =
      std::ranges::count_if(slots_, [](const Ref<Unit_Cntr>& unit) { return unit && !unit->Die_Status; });
  // Reserves count as living, so an enemy side with one unit standing and two waiting gives 3.
  return static_cast<int>(living) + EnemyListCount;
}

void BattleSide::Place(Unit_Cntr& unit, FormationPosition slot) {
  // The checked access throws for a position without a slot. The slot the unit held before is not
  // emptied here; that is up to the caller.
  slots_.at(IndexOf(slot)) = unit;
  unit.Position = slot;
}

void BattleSide::Vacate(const Unit_Cntr& unit) {
  // Does nothing if another unit has taken the slot in the meantime, so that one is not thrown
  // out.
  if (At(unit.Position) == &unit) slots_[IndexOf(unit.Position)] = nullptr;
}

void BattleSide::CloseGaps() {
  for (std::size_t i = 0; i + 1 < slots_.size(); ++i) {
    // A dead unit is a gap on either side, but an empty slot is one only for the enemies. Going
    // from front to back lets a place freed by one step be filled in the next.
    const bool gap = slots_[i] ? slots_[i]->Die_Status : side_ == Side::Enemy;
    if (gap && slots_[i + 1]) slots_[i + 1]->Move(MoveDirection::Front);
  }
}

void BattleSide::TeamClassCheck() {
  class_units_.fill(0);
  for (const Unit_Cntr* unit : Units()) {
    // Zero stands for a class with no living unit. If two share a class, the one further back is
    // kept.
    if (!unit->Die_Status) class_units_[static_cast<std::size_t>(unit->Class)] = unit->UnitNo;
  }
}

void BattleSide::AddGlobalBuff(BuffCode code, int level) {
  // Keeps one entry per code, so a new level replaces the old one even if it is lower.
  RemoveGlobalBuff(code);
  global_buffs_.emplace_back(code, level);
}

void BattleSide::RemoveGlobalBuff(BuffCode code) {
  std::erase_if(global_buffs_, [code](const auto& buff) { return buff.first == code; });
}

std::optional<int> BattleSide::GlobalBuffLV(BuffCode code) const {
  for (const auto& [held, level] : global_buffs_) {
    if (held == code) return level;
  }
  // An empty result means the buff is not there, which a level of 0 would not tell.
  return std::nullopt;
}

}  // namespace tormalune
